#include "engine/draw/Stamp.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>

#include "engine/Math.h"

namespace orv {
namespace {

int Round(float value) { return ToInt(std::floor(value + 0.5f)); }

/// Lays `over` (0 to 255) of the ink `rgb` on a pixel. Over nothing, or wholly over, the sums come to the ink itself.
std::uint32_t Laid(std::uint32_t pixel, std::uint32_t rgb, std::uint32_t over) {
    const std::uint32_t under = (pixel >> 24) * (255 - over) / 255;
    if (under == 0) return over << 24 | rgb;
    std::uint32_t result = (over + under) << 24;
    for (int shift = 0; shift < 24; shift += 8)
        result |= ((rgb >> shift & 255) * over + (pixel >> shift & 255) * under) / (over + under) << shift;
    return result;
}

#if defined(__SSE2__)
/// Eight pixels at once, to the same sums as Laid: every product stays within 16 bits, x / 255 is x * 0x8081 >> 23
/// for any such x, and a quotient of whole numbers below 2^16 rounded to a float and cut lands on its whole number, as
/// the quotient is never nearer than 1/255 to the next whole number. Where nothing covers a pixel it is kept.
struct Eights {
    explicit Eights(std::uint32_t rgb, std::uint32_t opacity)
        : opacity(_mm_set1_epi16(static_cast<short>(opacity))),
          red(_mm_set1_epi16(static_cast<short>(rgb >> 16 & 255))),
          green(_mm_set1_epi16(static_cast<short>(rgb >> 8 & 255))),
          blue(_mm_set1_epi16(static_cast<short>(rgb & 255))),
          ink(_mm_set1_epi32(static_cast<int>(rgb))) {}

    /// `coverage` in the lower eight bytes.
    [[gnu::always_inline]] void Lay(std::uint32_t* line, __m128i coverage) const {
        const __m128i zero = _mm_setzero_si128();
        const __m128i over = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(coverage, zero), opacity), 8);
        const __m128i bare = _mm_cmpeq_epi16(over, zero);
        if (_mm_movemask_epi8(bare) == 0xFFFF) return;
        auto* at = reinterpret_cast<__m128i*>(line);
        const __m128i low = _mm_loadu_si128(at), high = _mm_loadu_si128(at + 1);
        const __m128i keepLow = _mm_unpacklo_epi16(bare, bare), keepHigh = _mm_unpackhi_epi16(bare, bare);
        const auto store = [&](__m128i blueGreen, __m128i redAlpha) {
            _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(keepLow, low),
                                              _mm_andnot_si128(keepLow, _mm_unpacklo_epi16(blueGreen, redAlpha))));
            _mm_storeu_si128(at + 1, _mm_or_si128(_mm_and_si128(keepHigh, high),
                                                  _mm_andnot_si128(keepHigh, _mm_unpackhi_epi16(blueGreen, redAlpha))));
        };
        const __m128i ownGreen = _mm_or_si128(blue, _mm_slli_epi16(green, 8));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(_mm_or_si128(low, high), 24), zero)) == 0xFFFF)
            // Over nothing at all, as an outline is laid first: the ink itself.
            return store(ownGreen, _mm_or_si128(red, _mm_slli_epi16(over, 8)));
        const __m128i byte = _mm_set1_epi32(255);
        const auto channel = [&](int shift) {
            return _mm_packs_epi32(_mm_and_si128(_mm_srli_epi32(low, shift), byte),
                                   _mm_and_si128(_mm_srli_epi32(high, shift), byte));
        };
        const __m128i divide255 = _mm_set1_epi16(static_cast<short>(0x8081));
        const __m128i under = _mm_srli_epi16(
            _mm_mulhi_epu16(_mm_mullo_epi16(channel(24), _mm_sub_epi16(_mm_set1_epi16(255), over)), divide255), 7);
        const __m128i sum = _mm_add_epi16(over, under);
        __m128i blueGreen, redAlpha;
        const __m128i rgbMask = _mm_set1_epi32(0xFFFFFF);
        const __m128i own = _mm_packs_epi32(_mm_cmpeq_epi32(_mm_and_si128(low, rgbMask), ink),
                                            _mm_cmpeq_epi32(_mm_and_si128(high, rgbMask), ink));
        if (_mm_movemask_epi8(_mm_or_si128(own, _mm_cmpeq_epi16(under, zero))) == 0xFFFF) {
            // Over nothing, wholly over, or over its own colour, as one letter's outline over the next's: the ink
            // itself, only covering more.
            blueGreen = ownGreen;
            redAlpha = _mm_or_si128(red, _mm_slli_epi16(sum, 8));
        } else {
            const __m128i mixed[3] = {_mm_add_epi16(_mm_mullo_epi16(blue, over), _mm_mullo_epi16(channel(0), under)),
                                      _mm_add_epi16(_mm_mullo_epi16(green, over), _mm_mullo_epi16(channel(8), under)),
                                      _mm_add_epi16(_mm_mullo_epi16(red, over), _mm_mullo_epi16(channel(16), under))};
            __m128i quotients[3];
            const __m128i opaque = _mm_set1_epi16(255);
            if (_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(sum, opaque), bare)) == 0xFFFF) {
                // Over ink that covers wholly, as a text's letters over their outline.
                for (int i = 0; i < 3; ++i) quotients[i] = _mm_srli_epi16(_mm_mulhi_epu16(mixed[i], divide255), 7);
            } else {
                const __m128i divisor = _mm_max_epi16(sum, _mm_set1_epi16(1));
                const __m128 divisorLow = _mm_cvtepi32_ps(_mm_unpacklo_epi16(divisor, zero));
                const __m128 divisorHigh = _mm_cvtepi32_ps(_mm_unpackhi_epi16(divisor, zero));
                for (int i = 0; i < 3; ++i) {
                    const __m128 low = _mm_cvtepi32_ps(_mm_unpacklo_epi16(mixed[i], zero));
                    const __m128 high = _mm_cvtepi32_ps(_mm_unpackhi_epi16(mixed[i], zero));
                    quotients[i] = _mm_packs_epi32(_mm_cvttps_epi32(_mm_div_ps(low, divisorLow)),
                                                   _mm_cvttps_epi32(_mm_div_ps(high, divisorHigh)));
                }
            }
            blueGreen = _mm_or_si128(quotients[0], _mm_slli_epi16(quotients[1], 8));
            redAlpha = _mm_or_si128(quotients[2], _mm_slli_epi16(sum, 8));
        }
        store(blueGreen, redAlpha);
    }

    __m128i opacity, red, green, blue, ink;
};
#endif

#if defined(__SSE2__)
/// Eight bytes from `bytes`, of which the first `count` are 255 and the rest none.
constexpr std::uint8_t Leading[16] = {255, 255, 255, 255, 255, 255, 255, 255};

__m128i Load8(const std::uint8_t* bytes) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes)); }
#endif

/// `count` pixels of a row from `line` on; `room` of them (at least `count`) may be read and written back unchanged,
/// and `readable` of the coverage (at least `count`) may be read.
[[gnu::always_inline]] inline void StampRow(std::uint32_t* line, const std::uint8_t* coverage, int count, int room,
                                            std::ptrdiff_t readable, std::uint32_t rgb, std::uint32_t opacity,
                                            [[maybe_unused]] const auto& eights) {
    int x = 0;
#if defined(__SSE2__)
    for (; x + 8 <= count; x += 8) eights.Lay(line + x, Load8(coverage + x));
    // The last few, with nothing after them, where the row goes on far enough.
    if (x < count && x + 8 <= room) {
        const int rest = count - x;
        if (x + 8 <= readable) {
            eights.Lay(line + x, _mm_and_si128(Load8(coverage + x), Load8(Leading + 8 - rest)));
        } else {
            std::uint8_t last[8] = {};
            std::copy(coverage + x, coverage + count, last);
            eights.Lay(line + x, Load8(last));
        }
        return;
    }
#else
    (void)room, (void)readable;
#endif
    for (; x < count; ++x) {
        if (const std::uint32_t over = coverage[x] * opacity >> 8; over != 0) line[x] = Laid(line[x], rgb, over);
    }
}

}  // namespace

void Stamp(Pixels& pixels, const Font::Glyph& glyph, int penX, int penY, float slant, Color color) {
    const std::uint32_t rgb = PackRgb(color), opacity = Round(Clamp01(color.a) * 256);
#if defined(__SSE2__)
    const Eights eights(rgb, opacity);
#else
    const int eights = 0;
#endif
    const int top = penY + glyph.top;
    const int rows = std::min(glyph.height, pixels.height - top);
    const std::ptrdiff_t coverage = static_cast<std::ptrdiff_t>(glyph.coverage.size());
    for (int row = std::max(0, -top); row < rows; ++row) {
        const int left = penX + glyph.left - (slant != 0 ? Round((glyph.top + row) * slant) : 0);
        const int first = std::max(0, -left), end = std::min(glyph.width, pixels.width - left);
        if (first >= end) continue;
        const std::ptrdiff_t from = std::ptrdiff_t(row) * glyph.width + first;
        StampRow(pixels.Row(top + row) + left + first, glyph.coverage.data() + from, end - first,
                 pixels.width - left - first, coverage - from, rgb, opacity, eights);
    }
}

}  // namespace orv
