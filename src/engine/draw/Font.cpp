#include "engine/draw/Font.h"

#include <SDL_ttf.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>

#include "engine/BuildSettings.h"
#include "engine/Error.h"
#include "engine/Math.h"

namespace orv::Font {
namespace {

constexpr int SimplifiedFace = 2, TraditionalFace = 3;
/// Advances are measured once at this size and scaled, so that lines break alike in every window.
constexpr int MeasuringSize = 1000;
constexpr std::size_t MostGlyphBytes = 12 << 20;

class Face {
public:
    Face(const char* file, int index) : m_font(nullptr, TTF_CloseFont) {
        if (TTF_WasInit() || TTF_Init() == 0) m_font.reset(TTF_OpenFontIndex(file, m_size, index));
        if (!m_font) Fail("The font '{0}' cannot be opened: {1}", file, TTF_GetError());
        TTF_SetFontHinting(m_font.get(), TTF_HINTING_LIGHT);
    }

    TTF_Font* AtSize(int size) {
        if (std::exchange(m_size, size) != size) TTF_SetFontSize(m_font.get(), size);
        return m_font.get();
    }

    std::unordered_map<char32_t, float> advances;

private:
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
    std::array<Recent, 64> recent;

    static std::size_t RecentSlot(std::uint64_t key) { return (key * 0x9E3779B97F4A7C15) >> 58; }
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

/// Each of `to` becomes the larger of itself and the same of `from` weighed by `weight` (at most 256), sixteen at a
/// time where the processor can.
void SweepRow(const std::uint8_t* from, std::uint8_t* to, int count, int weight) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i factor = _mm_set1_epi16(static_cast<short>(weight)), zero = _mm_setzero_si128();
    for (; x + 16 <= count; x += 16) {
        const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        const __m128i low = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(source, zero), factor), 8);
        const __m128i high = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(source, zero), factor), 8);
        auto* target = reinterpret_cast<__m128i*>(to + x);
        _mm_storeu_si128(target, _mm_max_epu8(_mm_loadu_si128(target), _mm_packus_epi16(low, high)));
    }
#endif
    for (; x < count; ++x) to[x] = std::max(to[x], static_cast<std::uint8_t>(from[x] * weight >> 8));
}

/// Sweeps a soft disc over the glyph.
Glyph Grow(const Glyph& glyph, float radius) {
    const int reach = ToInt(std::ceil(radius));
    Glyph grown{glyph.left - reach, glyph.top - reach, glyph.width + 2 * reach, glyph.height + 2 * reach};
    grown.coverage.resize(grown.width * grown.height);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const int weight = ToInt(256 * Clamp01(radius + 1 - Vec2(dx, dy).Length()));
            for (int y = 0; weight && y < glyph.height; ++y) {
                const std::uint8_t* from = glyph.coverage.data() + y * glyph.width;
                SweepRow(from, grown.coverage.data() + (y + reach + dy) * grown.width + reach + dx, glyph.width,
                         weight);
            }
        }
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
    const auto [entry, isNew] = face.advances.try_emplace(codePoint);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(face.AtSize(MeasuringSize), codePoint, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / MeasuringSize;
    }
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
