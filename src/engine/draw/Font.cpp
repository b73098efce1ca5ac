#include "engine/draw/Font.h"

#include <SDL_ttf.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/BuildSettings.h"
#include "engine/Error.h"
#include "engine/Math.h"
#include "engine/draw/FontFile.h"

namespace orv::Font {
namespace {

constexpr int SimplifiedFace = 2, TraditionalFace = 3;
/// Advances are measured once at this size and scaled, so that lines break alike in every window.
constexpr int MeasuringSize = 1000;
constexpr std::size_t MostGlyphBytes = 12 << 20;

class Face {
public:
    Face(const char* file, int index) : m_font(nullptr, TTF_CloseFont) {
        if (TTF_WasInit() || TTF_Init() == 0) {
            if (SDL_RWops* source = ReadFontFile(file)) m_font.reset(TTF_OpenFontIndexRW(source, 1, m_size, index));
        }
        if (!m_font) Fail("The font '{0}' cannot be opened: {1}", file, TTF_GetError());
        TTF_SetFontHinting(m_font.get(), TTF_HINTING_LIGHT);
    }

    TTF_Font* AtSize(int size) {
        if (std::exchange(m_size, size) != size) TTF_SetFontSize(m_font.get(), size);
        return m_font.get();
    }

    /// The first 128 characters' advances lie in one table, where the digits and letters of the texts that a fight
    /// arranges anew at each change find them in a line or two of memory; negative is not yet measured. The rest are
    /// in the map.
    std::array<float, 128> asciiAdvances = Unmeasured();
    std::unordered_map<char32_t, float> advances;

private:
    static std::array<float, 128> Unmeasured() {
        std::array<float, 128> advances;
        advances.fill(-1);
        return advances;
    }

    std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> m_font;
    int m_size = MeasuringSize;
};

struct Typeface {
    explicit Typeface(int index) : regular(BuildSettings::RegularFont, index), bold(BuildSettings::BoldFont, index) {}

    Face regular, bold;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::size_t glyphBytes = 0;
    /// The glyph last asked for under each of a few keys, so that the letters of a text seldom reach the map.
    struct Recent {
        std::uint64_t key = ~std::uint64_t{0};
        const Glyph* glyph = nullptr;
    };
    std::array<Recent, 512> recent;

    static std::size_t RecentSlot(std::uint64_t key) { return (key * 0x9E3779B97F4A7C15) >> 55; }
};

int s_faceIndex = SimplifiedFace;
std::unique_ptr<Typeface> s_typeface;

Face& GetFace(bool bold) {
    Open();
    return bold ? s_typeface->bold : s_typeface->regular;
}

Glyph Render(TTF_Font* font, char32_t codePoint) {
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        TTF_RenderGlyph32_Blended(font, codePoint, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(font, codePoint, &minX, nullptr, nullptr, &maxY, nullptr);
    Glyph glyph{std::min(minX, 0), -std::max(TTF_FontAscent(font), maxY), surface->w, surface->h};
    glyph.coverage.reserve(surface->w * surface->h);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const std::uint32_t*>(surface->pixels) + y * surface->pitch / 4;
        for (int x = 0; x < surface->w; ++x) glyph.coverage.push_back(row[x] >> 24);
    }
    // The rows of nothing above and below the ink would only be walked over, here and wherever it is laid.
    const auto bare = [&](int y) {
        const auto row = glyph.coverage.begin() + std::ptrdiff_t(y) * glyph.width;
        return std::all_of(row, row + glyph.width, [](std::uint8_t c) { return c == 0; });
    };
    int top = 0, bottom = glyph.height;
    while (top < bottom && bare(top)) ++top;
    while (bottom > top && bare(bottom - 1)) --bottom;
    glyph.coverage.erase(glyph.coverage.begin() + std::ptrdiff_t(bottom) * glyph.width, glyph.coverage.end());
    glyph.coverage.erase(glyph.coverage.begin(), glyph.coverage.begin() + std::ptrdiff_t(top) * glyph.width);
    glyph.top += top;
    glyph.height = bottom - top;
    return glyph;
}

/// Sweeps a soft disc over the glyph: each pixel of the grown glyph is the most, over the points of the disc, of the
/// ink that far away weighed by how near the point is (a weight of at most 256). Weighing keeps the order of what it
/// weighs, so the points of one weight are weighed once, for the most ink among them.
Glyph Grow(const Glyph& glyph, float radius) {
    const int reach = ToInt(std::ceil(radius));
    Glyph grown{glyph.left - reach, glyph.top - reach, glyph.width + 2 * reach, glyph.height + 2 * reach};
    grown.coverage.resize(std::size_t(grown.width) * grown.height);
    if (glyph.width <= 0 || glyph.height <= 0) return grown;

    // The ink with room of nothing round it, so that a grown row is read sixteen at a time from any point of the disc
    // with no test of the edges: grown pixel (x, y) reaches columns x to x + 2 * reach and rows y to y + 2 * reach.
    constexpr int Lane = 16;
    const int across = (grown.width + Lane - 1) / Lane * Lane, padded = across + 2 * reach;
    std::vector<std::uint8_t> ink(std::size_t(padded) * (glyph.height + 4 * reach));
    for (int y = 0; y < glyph.height; ++y)
        std::copy_n(glyph.coverage.data() + std::size_t(y) * glyph.width, glyph.width,
                    ink.data() + std::size_t(y + 2 * reach) * padded + 2 * reach);

    // Where each point of the disc lies from the middle, grouped by weight, the heaviest first.
    std::vector<std::pair<int, std::ptrdiff_t>> points;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            if (const int weight = ToInt(256 * Clamp01(radius + 1 - Vec2(dx, dy).Length())); weight > 0)
                points.emplace_back(weight, -std::ptrdiff_t(dy) * padded - dx);
        }
    }
    std::ranges::sort(points, std::greater{});
    std::vector<std::uint8_t> row(across);
    for (int y = 0; y < grown.height; ++y) {
        const std::uint8_t* middle = ink.data() + std::size_t(y + reach) * padded + reach;
        for (int x = 0; x < across; x += Lane) {
#if defined(__SSE2__)
            const __m128i zero = _mm_setzero_si128();
            __m128i most = zero;
            for (std::size_t first = 0, end = 0; first < points.size(); first = end) {
                const int weight = points[first].first;
                __m128i inked = zero;
                for (end = first; end < points.size() && points[end].first == weight; ++end)
                    inked = _mm_max_epu8(
                        inked, _mm_loadu_si128(reinterpret_cast<const __m128i*>(middle + x + points[end].second)));
                if (weight < 256) {
                    const __m128i factor = _mm_set1_epi16(static_cast<short>(weight));
                    const __m128i low = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(inked, zero), factor), 8);
                    const __m128i high = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(inked, zero), factor), 8);
                    inked = _mm_packus_epi16(low, high);
                }
                most = _mm_max_epu8(most, inked);
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row.data() + x), most);
#else
            for (int lane = 0; lane < Lane; ++lane) {
                int most = 0;
                for (const auto& [weight, offset] : points)
                    most = std::max(most, middle[x + lane + offset] * weight >> 8);
                row[x + lane] = static_cast<std::uint8_t>(most);
            }
#endif
        }
        std::copy_n(row.data(), grown.width, grown.coverage.data() + std::size_t(y) * grown.width);
    }
    return grown;
}

}  // namespace

void Open() {
    if (!s_typeface) s_typeface = std::make_unique<Typeface>(s_faceIndex);
}

void SetTraditional(bool traditional) {
    const int index = traditional ? TraditionalFace : SimplifiedFace;
    if (std::exchange(s_faceIndex, index) != index) s_typeface.reset();
}

bool Traditional() { return s_faceIndex == TraditionalFace; }

bool HasGlyph(char32_t codePoint) { return TTF_GlyphIsProvided32(GetFace(false).AtSize(MeasuringSize), codePoint); }

float Advance(char32_t codePoint, bool bold) {
    Face& face = GetFace(bold);
    const auto measure = [&] {
        int advance = 0;
        TTF_GlyphMetrics32(face.AtSize(MeasuringSize), codePoint, nullptr, nullptr, nullptr, nullptr, &advance);
        return static_cast<float>(advance) / MeasuringSize;
    };
    if (codePoint < face.asciiAdvances.size()) {
        float& advance = face.asciiAdvances[codePoint];
        if (advance < 0) advance = measure();
        return advance;
    }
    const auto [entry, isNew] = face.advances.try_emplace(codePoint);
    if (isNew) entry->second = measure();
    return entry->second;
}

const Glyph& Rasterize(char32_t codePoint, int pixelSize, bool bold, float outline) {
    Face& face = GetFace(bold);
    const std::uint64_t halfPixels = Clamp(ToInt(outline * 2 + 0.5f), 0, 255);
    const std::uint64_t key = codePoint | std::uint64_t(pixelSize) << 32 | halfPixels << 48 | std::uint64_t{bold} << 56;
    Typeface::Recent& recent = s_typeface->recent[Typeface::RecentSlot(key)];
    if (recent.key == key) return *recent.glyph;
    auto& glyphs = s_typeface->glyphs;
    if (const auto known = glyphs.find(key); known != glyphs.end()) {
        recent = {key, &known->second};
        return known->second;
    }

    Glyph glyph = halfPixels ? Grow(Rasterize(codePoint, pixelSize, bold, 0), halfPixels / 2.f)
                             : Render(face.AtSize(pixelSize), codePoint);
    // Only resizing the window again and again gets this far.
    if ((s_typeface->glyphBytes += glyph.coverage.size()) > MostGlyphBytes) {
        glyphs.clear();
        s_typeface->recent.fill({});
        s_typeface->glyphBytes = 0;
    }
    Glyph& kept = glyphs[key] = std::move(glyph);
    s_typeface->recent[Typeface::RecentSlot(key)] = {key, &kept};
    return kept;
}

}  // namespace orv::Font
