#include "engine/draw/Pixels.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <memory>

namespace orv {
namespace {

constexpr int LongestSide = 8192;
/// A picture that is read only to be shown smaller is not read when its whole would take more than this.
constexpr std::uint64_t MostBytesToFit = 64 << 20;
/// Weights are fixed-point: those of one target pixel add up to this along each axis.
constexpr int WeightOne = 128;

struct Tap {
    int index;
    std::uint32_t weight;
};

/// Which source pixels make up each target pixel along one axis.
struct AxisFilter {
    std::vector<Tap> taps;
    std::vector<int> firstTap{0};

    /// Averages the covered area when shrinking, and blends the two nearest when enlarging.
    void AddSpan(float from, float to, int targetLength) {
        const float step = (to - from) / targetLength, reach = std::max(step, 1.f);
        const int first = static_cast<int>(from), last = std::max(first, static_cast<int>(std::ceil(to)) - 1);
        for (int i = 0; i < targetLength; ++i) {
            const float start = from + (i + 0.5f) * step - reach / 2;
            for (int pixel = static_cast<int>(std::floor(start)), given = 0; given < WeightOne; ++pixel) {
                const int covered = static_cast<int>(Clamp01((pixel + 1 - start) / reach) * WeightOne + 0.5f);
                if (covered > given) taps.push_back({Clamp(pixel, first, last), std::uint32_t(covered - given)});
                given = covered;
            }
            firstTap.push_back(static_cast<int>(taps.size()));
        }
    }

    AxisFilter(int start, int length, Vec2 sourceBorder, int targetLength, Vec2 targetBorder) {
        const float squeeze = std::min(1.f, targetLength / std::max(1.f, targetBorder.x + targetBorder.y));
        const int head = std::min(targetLength, ToInt(targetBorder.x * squeeze + 0.5f));
        const int tail = std::min(targetLength - head, ToInt(targetBorder.y * squeeze + 0.5f));
        const float end = start + length;
        AddSpan(start, start + sourceBorder.x, head);
        AddSpan(start + sourceBorder.x, end - sourceBorder.y, targetLength - head - tail);
        AddSpan(end - sourceBorder.y, end, tail);
        for (Tap& tap : taps) tap.index = Clamp(tap.index, start, start + length - 1);
    }
};

/// 0 beyond the end.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t number = 0;
    if (at + length > bytes.size()) return 0;
    for (const unsigned char byte : bytes.substr(at, length)) number = number << 8 | byte;
    return number;
}

/// The width and height that a PNG's or JPEG's header states; 0 for anything else.
std::pair<std::uint32_t, std::uint32_t> StatedSize(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return {BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
    if (!bytes.starts_with("\xFF\xD8")) return {0, 0};
    for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xFF;) {
        const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
        const bool isFrameHeader = marker >= 0xC0 && marker <= 0xC2, isPadding = marker == 0xFF;
        if (isFrameHeader) return {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        at += isPadding ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return {0, 0};
}

/// The longer side that the header states.
std::uint32_t StatedSide(std::string_view bytes) {
    const auto [width, height] = StatedSize(bytes);
    return std::max(width, height);
}

std::atomic<std::uint64_t> s_decodes{0};
thread_local std::uint64_t t_decodesHere = 0;

}  // namespace

std::uint64_t Pixels::DecodeCount() { return s_decodes.load(std::memory_order_relaxed); }

std::uint64_t Pixels::DecodeCountHere() { return t_decodesHere; }

std::optional<Pixels> Pixels::Decode(std::string_view bytes) {
    s_decodes.fetch_add(1, std::memory_order_relaxed);
    ++t_decodesHere;
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    // Before decoding, as a small download can unpack to gigabytes.
    if (const std::uint32_t side = StatedSide(bytes); side == 0 || side > LongestSide) return std::nullopt;
    const Surface read(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), ToInt(bytes.size())), 1), SDL_FreeSurface);
    if (!read || read->w > LongestSide || read->h > LongestSide) return std::nullopt;
    // The copy below writes every pixel, but for those of a colour key, as a picture with one clear colour is read
    // with: it passes over them, and they are to be clear.
    Pixels pixels = SDL_HasColorKey(read.get()) ? Pixels(read->w, read->h) : Pixels::Unset(read->w, read->h);
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(pixels.argb.data(), read->w, read->h, 32, read->w * 4,
                                                          SDL_PIXELFORMAT_ARGB8888),
                       SDL_FreeSurface);
    SDL_SetSurfaceBlendMode(read.get(), SDL_BLENDMODE_NONE);
    if (!view || SDL_BlitSurface(read.get(), nullptr, view.get(), nullptr) != 0) return std::nullopt;
    return pixels;
}

std::optional<Pixels> Pixels::Decode(std::string_view bytes, int mostWidth, int mostHeight) {
    // The whole is read before it is made smaller, and the decoder needs as much again for a moment.
    const auto [width, height] = StatedSize(bytes);
    if (std::uint64_t{width} * height * 4 > MostBytesToFit) return std::nullopt;
    std::optional<Pixels> whole = Decode(bytes);
    if (!whole || (whole->width <= mostWidth && whole->height <= mostHeight)) return whole;
    const float scale = std::min(float(mostWidth) / whole->width, float(mostHeight) / whole->height);
    Pixels fitted = Pixels::Unset(std::max(1, ToInt(whole->width * scale)), std::max(1, ToInt(whole->height * scale)));
    Resample(*whole, {0, 0, whole->width, whole->height}, {}, fitted, {});
    return fitted;
}

void Resample(const Pixels& source, PixelRect area, Insets from, Pixels& target, Insets to) {
    const AxisFilter across(area.x, area.width, {from.left, from.right}, target.width, {to.left, to.right});
    const AxisFilter down(area.y, area.height, {from.top, from.bottom}, target.height, {to.top, to.bottom});
    const Tap *columns = across.taps.data(), *rows = down.taps.data();
    const int *firstColumn = across.firstTap.data(), *firstRow = down.firstTap.data();
    const std::uint32_t* pixels = source.argb.data();
    for (int y = 0; y < target.height; ++y) {
        std::uint32_t* out = target.Row(y);
        for (int x = 0; x < target.width; ++x) {
            // Colours count by their alpha, or transparent neighbours would darken the edges.
            std::uint32_t a = 0, r = 0, g = 0, b = 0;
            for (const Tap* row = rows + firstRow[y]; row < rows + firstRow[y + 1]; ++row) {
                for (const Tap* column = columns + firstColumn[x]; column < columns + firstColumn[x + 1]; ++column) {
                    const std::uint32_t pixel = pixels[row->index * source.width + column->index];
                    const std::uint32_t weight = row->weight * column->weight * (pixel >> 24);
                    a += weight;
                    r += weight * (pixel >> 16 & 255);
                    g += weight * (pixel >> 8 & 255);
                    b += weight * (pixel & 255);
                }
            }
            out[x] = a ? a / (WeightOne * WeightOne) << 24 | r / a << 16 | g / a << 8 | b / a : 0;
        }
    }
}

std::uint32_t PackRgb(Color color) {
    const auto channel = [](float value) { return static_cast<std::uint32_t>(ToInt(Clamp01(value) * 255 + 0.5f)); };
    return channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

std::uint64_t NextPictureId() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace orv
