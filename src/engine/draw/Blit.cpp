#include "engine/draw/Blit.h"

#include <emmintrin.h>
#include <immintrin.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>
#include <tuple>
#include <vector>

namespace orv {
namespace {

/// x / 255, rounded, for x up to 65535.
constexpr std::uint32_t Div255(std::uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

PixelRect Clipped(const Target& target, PixelRect rect, const PixelRect& clip) {
    const int left = std::max({rect.x, clip.x, 0}), top = std::max({rect.y, clip.y, 0});
    const int right = std::min({rect.x + rect.width, clip.x + clip.width, target.width});
    const int bottom = std::min({rect.y + rect.height, clip.y + clip.height, target.height});
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

/// The tint and opacity of a copy, applied to each pixel of the picture.
struct Modulation {
    std::uint32_t red, green, blue, alpha;
    bool none;

    explicit Modulation(std::uint32_t argb)
        : red(argb >> 16 & 255),
          green(argb >> 8 & 255),
          blue(argb & 255),
          alpha(argb >> 24),
          none((argb | 0xFF000000) == 0xFFFFFFFF && argb >> 24 == 255) {}

    std::uint32_t operator()(std::uint32_t pixel) const {
        if (none) return pixel;
        return Div255((pixel >> 24) * alpha) << 24 | Div255((pixel >> 16 & 255) * red) << 16 |
               Div255((pixel >> 8 & 255) * green) << 8 | Div255((pixel & 255) * blue);
    }

    /// The same for a row of pixels, eight or four at a time where it can: `into` may be `from`.
    void Row(std::uint32_t* into, const std::uint32_t* from, int count) const;

    /// Each channel's factor in 16 bits, for two pixels.
    __m128i Factors() const {
        const auto factor = [](std::uint32_t value) { return static_cast<short>(value); };
        return _mm_set_epi16(factor(alpha), factor(red), factor(green), factor(blue), factor(alpha), factor(red),
                             factor(green), factor(blue));
    }

    /// `Row` four at a time, and one by one for the last few.
    void Fours(std::uint32_t* into, const std::uint32_t* from, int count) const {
        int i = 0;
        // Each channel's product fits in 16 bits, and so does the rounding of it, as in `Div255`.
        const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
        const __m128i factors = Factors();
        const auto scale = [&](__m128i channels) {
            const __m128i product = _mm_add_epi16(_mm_mullo_epi16(channels, factors), half);
            return _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
        };
        for (; i + 4 <= count; i += 4) {
            const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
            const __m128i low = scale(_mm_unpacklo_epi8(pixels, zero)), high = scale(_mm_unpackhi_epi8(pixels, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(into + i), _mm_packus_epi16(low, high));
        }
        for (; i < count; ++i) into[i] = (*this)(from[i]);
    }
};

/// The lanes of eight pixels that lie within the first `count` of them.
[[gnu::target("avx2")]] inline __m256i FirstLanes(int count) {
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

/// x / 255, rounded, in each 16-bit channel, as `Div255` reckons it: for every 16 bits s, (s + (s >> 8)) >> 8 is
/// s * 257 >> 16.
[[gnu::target("avx2")]] inline __m256i Div255Eights(__m256i x) {
    return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

/// Each 16-bit channel times its factor in `factors`, over 255 rounded, as `Modulation::Row` scales it.
[[gnu::target("avx2")]] inline __m256i ScaleEights(__m256i channels, __m256i factors) {
    return Div255Eights(_mm256_mullo_epi16(channels, factors));
}

[[gnu::target("avx2")]] inline __m256i ModulatedEights(__m256i pixels, __m256i factors) {
    const __m256i zero = _mm256_setzero_si256();
    return _mm256_packus_epi16(ScaleEights(_mm256_unpacklo_epi8(pixels, zero), factors),
                               ScaleEights(_mm256_unpackhi_epi8(pixels, zero), factors));
}

/// `Modulation::Row` eight at a time, the last few among eight of which the rest are neither read nor written: each
/// channel by the same steps as four at a time.
[[gnu::target("avx2")]] void ModulateEights(std::uint32_t* into, const std::uint32_t* from, int count,
                                            __m128i factors) {
    const __m256i both = _mm256_broadcastsi128_si256(factors);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(into + i), ModulatedEights(pixels, both));
    }
    if (i == count) return;
    const __m256i lanes = FirstLanes(count - i);
    const __m256i pixels = _mm256_maskload_epi32(reinterpret_cast<const int*>(from + i), lanes);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(into + i), lanes, ModulatedEights(pixels, both));
}

void Modulation::Row(std::uint32_t* into, const std::uint32_t* from, int count) const {
    if (EightsAtATime()) return ModulateEights(into, from, count, Factors());
    Fours(into, from, count);
}

/// Two channels at once: red and blue, or (shifted down) alpha and green, each in 16 bits of its own.
constexpr std::uint32_t Pair = 0x00FF00FF;

/// x / 255, rounded, in each 16-bit half, for halves up to 65025.
constexpr std::uint32_t Div255Pairs(std::uint32_t x) {
    x += 0x00800080;
    return (x + (x >> 8 & Pair)) >> 8 & Pair;
}

/// Lays a straight-alpha pixel over an opaque one.
inline void Over(std::uint32_t& under, std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0) return;
    if (alpha == 255) {
        under = pixel;
        return;
    }
    const std::uint32_t rest = 255 - alpha;
    const std::uint32_t redBlue = Div255Pairs((pixel & Pair) * alpha + (under & Pair) * rest);
    const std::uint32_t green = Div255Pairs((pixel >> 8 & 0xFF) * alpha + (under >> 8 & 0xFF) * rest);
    under = 0xFF000000 | green << 8 | redBlue;
}

/// Each 16-bit channel of `from` laid over that of `to` by `alpha`, as `OverRow` does four at a time.
[[gnu::target("avx2")]] inline __m256i BlendEights(__m256i from, __m256i to, __m256i alpha) {
    const __m256i rest = _mm256_sub_epi16(_mm256_set1_epi16(255), alpha);
    return Div255Eights(_mm256_add_epi16(_mm256_mullo_epi16(from, alpha), _mm256_mullo_epi16(to, rest)));
}

/// Eight pixels laid over eight opaque ones by their alphas, made opaque: each four as four at a time lays them.
[[gnu::target("avx2")]] inline __m256i OverEight(__m256i from, __m256i was) {
    // Unpacking and packing keep to each half, so the pixels stay in their order. Each pixel's alpha is put beside
    // each of its channels in 16 bits, from the bytes as they are.
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lowAlphas = _mm256_setr_epi8(3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1, 3, -1, 3, -1, 3,
                                               -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1);
    const __m256i highAlphas = _mm256_add_epi8(lowAlphas, _mm256_set1_epi16(8));
    const __m256i low = BlendEights(_mm256_unpacklo_epi8(from, zero), _mm256_unpacklo_epi8(was, zero),
                                    _mm256_shuffle_epi8(from, lowAlphas));
    const __m256i high = BlendEights(_mm256_unpackhi_epi8(from, zero), _mm256_unpackhi_epi8(was, zero),
                                     _mm256_shuffle_epi8(from, highAlphas));
    return _mm256_or_si256(_mm256_packus_epi16(low, high), _mm256_set1_epi32(static_cast<int>(0xFF000000)));
}

/// `Over` for a row of pixels, eight at a time, on a processor that can, each first `tinted` by the channels of
/// `factors` as `Modulation::Row` tints it. Each four come out as they would four at a time, to the byte, where they
/// are not all laid alike, and the last few as they would one by one after them.
template <bool tinted>
[[gnu::target("avx2")]] void OverEights(std::uint32_t* under, const std::uint32_t* pixels, int count,
                                        __m128i factors = _mm_setzero_si128()) {
    int i = 0;
    const __m256i zero = _mm256_setzero_si256();
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000));
    const __m256i both = _mm256_broadcastsi128_si256(factors);
    for (; i + 8 <= count; i += 8) {
        __m256i from = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels + i));
        if constexpr (tinted) from = ModulatedEights(from, both);
        // Every alpha nothing, or every alpha whole.
        if (_mm256_testz_si256(from, opaque)) continue;
        __m256i* to = reinterpret_cast<__m256i*>(under + i);
        if (_mm256_testc_si256(from, opaque)) {
            _mm256_storeu_si256(to, from);
            continue;
        }
        const __m256i was = _mm256_loadu_si256(to);
        __m256i laid = OverEight(from, was);
        const auto clear =
            static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(from, opaque), zero)));
        // Four with nothing to lay are left as they were.
        if ((clear & 0xFFFF) == 0xFFFF) laid = _mm256_blend_epi32(laid, was, 0x0F);
        if (clear >> 16 == 0xFFFF) laid = _mm256_blend_epi32(laid, was, 0xF0);
        _mm256_storeu_si256(to, laid);
    }
    const int rest = count - i;
    if (rest == 0) return;
    // The last few among eight, of which the rest are neither read nor written: they read as clear.
    const __m256i lanes = FirstLanes(rest);
    __m256i from = _mm256_maskload_epi32(reinterpret_cast<const int*>(pixels + i), lanes);
    if constexpr (tinted) from = ModulatedEights(from, both);
    const __m256i clearLanes = _mm256_cmpeq_epi32(_mm256_srli_epi32(from, 24), zero);
    const auto clear = static_cast<std::uint32_t>(_mm256_movemask_epi8(clearLanes));
    if (clear == 0xFFFFFFFF) return;
    int* const to = reinterpret_cast<int*>(under + i);
    const __m256i laid = OverEight(from, _mm256_maskload_epi32(to, lanes));
    // One by one a clear pixel is left as it was; four at a time, a four with anything to lay is laid whole.
    __m256i lay = _mm256_andnot_si256(clearLanes, lanes);
    if (rest >= 4 && (clear & 0xFFFF) != 0xFFFF)
        lay = _mm256_or_si256(lay, _mm256_setr_epi32(-1, -1, -1, -1, 0, 0, 0, 0));
    _mm256_maskstore_epi32(to, lay, laid);
}

/// `Over` for a row of pixels four at a time, and one by one for the last few.
void OverFours(std::uint32_t* under, const std::uint32_t* pixels, int count) {
    int i = 0;
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255), half = _mm_set1_epi16(128);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000));
    const auto blend = [&](__m128i from, __m128i to) {
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(from, 0xFF), 0xFF);
        __m128i sum = _mm_add_epi16(_mm_mullo_epi16(from, alpha), _mm_mullo_epi16(to, _mm_sub_epi16(full, alpha)));
        sum = _mm_add_epi16(sum, half);
        return _mm_srli_epi16(_mm_add_epi16(sum, _mm_srli_epi16(sum, 8)), 8);
    };
    for (; i + 4 <= count; i += 4) {
        const __m128i from = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
        const __m128i alphas = _mm_srli_epi32(from, 24);
        const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(alphas, zero));
        if (clear == 0xFFFF) continue;
        __m128i* to = reinterpret_cast<__m128i*>(under + i);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, _mm_set1_epi32(255))) == 0xFFFF) {
            _mm_storeu_si128(to, from);
            continue;
        }
        const __m128i was = _mm_loadu_si128(to);
        const __m128i low = blend(_mm_unpacklo_epi8(from, zero), _mm_unpacklo_epi8(was, zero));
        const __m128i high = blend(_mm_unpackhi_epi8(from, zero), _mm_unpackhi_epi8(was, zero));
        _mm_storeu_si128(to, _mm_or_si128(_mm_packus_epi16(low, high), opaque));
    }
    for (; i < count; ++i) Over(under[i], pixels[i]);
}

/// `Over` for a row of pixels, eight or four at a time where it can.
inline void OverRow(std::uint32_t* under, const std::uint32_t* pixels, int count) {
    if (EightsAtATime()) return OverEights<false>(under, pixels, count);
    OverFours(under, pixels, count);
}

/// One edge of a triangle along a row of pixels: a pixel at x is weighed `along - down * (x + 0.5 - fromX)` by it, and
/// lies inside where every weight is above 0, or at 0 on an edge that `owned` gives it.
struct EdgeOnRow {
    float along, down, fromX;
    bool owned;
};

/// The weights' sum of each corner's place in the picture, eight pixels at a time, in the order of one at a time.
[[gnu::target("avx2")]] inline __m256 WeighedSum(const __m256 (&weights)[3], const __m256 (&at)[3]) {
    return _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(weights[0], at[0]), _mm256_mul_ps(weights[1], at[1])),
                         _mm256_mul_ps(weights[2], at[2]));
}

/// A row of the triangle of `edges` from `first` to `last`, eight pixels at a time by the same steps, lane for lane, as
/// four at a time take, with what stays the same along the row worked out once: each pixel read from `picture` into
/// `read` where it lies from `first`, and in `outs` a bit for each that lies outside the triangle, eight to a byte,
/// those past `last` too.
[[gnu::target("avx2")]] void TriangleRowEights(const EdgeOnRow (&edges)[3], const float (&us)[3], const float (&vs)[3],
                                               float area, const Pixels& picture, int first, int last,
                                               std::uint32_t* read, std::uint8_t* outs) {
    const __m256 zero = _mm256_setzero_ps(), half = _mm256_set1_ps(0.5f), whole = _mm256_set1_ps(area);
    const __m256i steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256 along[3], down[3], fromX[3], acrossAt[3], downAt[3];
    for (int i = 0; i < 3; ++i) {
        along[i] = _mm256_set1_ps(edges[i].along), down[i] = _mm256_set1_ps(edges[i].down);
        fromX[i] = _mm256_set1_ps(edges[i].fromX);
        acrossAt[i] = _mm256_set1_ps(us[i]), downAt[i] = _mm256_set1_ps(vs[i]);
    }
    const __m256 across = _mm256_set1_ps(static_cast<float>(picture.width));
    const __m256 high = _mm256_set1_ps(static_cast<float>(picture.height));
    const __m256i nothing = _mm256_setzero_si256(), lastColumn = _mm256_set1_epi32(picture.width - 1),
                  lastLine = _mm256_set1_epi32(picture.height - 1), pitch = _mm256_set1_epi32(picture.width);
    const int* const pixels = reinterpret_cast<const int*>(picture.argb.data());
    for (int x = first; x <= last; x += 8) {
        const __m256 atX = _mm256_add_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x), steps)), half);
        __m256 weights[3];
        int out = last - x < 7 ? 0xFF << (last - x + 1) & 0xFF : 0;
        for (int i = 0; i < 3; ++i) {
            weights[i] = _mm256_sub_ps(along[i], _mm256_mul_ps(down[i], _mm256_sub_ps(atX, fromX[i])));
            const __m256 below = _mm256_cmp_ps(weights[i], zero, _CMP_LT_OQ);
            out |= _mm256_movemask_ps(
                edges[i].owned ? below : _mm256_or_ps(below, _mm256_cmp_ps(weights[i], zero, _CMP_EQ_OQ)));
        }
        outs[(x - first) / 8] = static_cast<std::uint8_t>(out);
        if (out == 0xFF) continue;
        const __m256i columns =
            _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_div_ps(WeighedSum(weights, acrossAt), whole), across));
        const __m256i lines =
            _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_div_ps(WeighedSum(weights, downAt), whole), high));
        const __m256i column = _mm256_min_epi32(_mm256_max_epi32(columns, nothing), lastColumn);
        const __m256i line = _mm256_min_epi32(_mm256_max_epi32(lines, nothing), lastLine);
        _mm256_storeu_si256(
            reinterpret_cast<__m256i*>(read + (x - first)),
            _mm256_i32gather_epi32(pixels, _mm256_add_epi32(_mm256_mullo_epi32(line, pitch), column), 4));
    }
}

void PutRow(std::uint32_t* under, const std::uint32_t* pixels, int count, bool blended) {
    if (blended) return OverRow(under, pixels, count);
    for (int i = 0; i < count; ++i) under[i] = pixels[i] | 0xFF000000;
}

/// `pixels` tinted by `modulate`, then laid as `PutRow` lays them: blended eight at a time, in one pass; otherwise
/// tinted into `room` first, which may be `pixels`.
void PutTintedRow(std::uint32_t* under, const std::uint32_t* pixels, int count, bool blended,
                  const Modulation& modulate, std::uint32_t* room) {
    if (modulate.none) return PutRow(under, pixels, count, blended);
    if (blended && EightsAtATime()) return OverEights<true>(under, pixels, count, modulate.Factors());
    modulate.Row(room, pixels, count);
    PutRow(under, room, count, blended);
}

/// The most pixels of a turned copy's part that are asked for from memory whole as it starts (256 KB): more would push
/// out of the caches what was asked for first before it comes to be read.
constexpr std::size_t WholeAhead = 64 * 1024;

/// Room for one row of pixels made before they are laid.
std::uint32_t* Line(int width) {
    thread_local std::vector<std::uint32_t> line;
    if (line.size() < static_cast<std::size_t>(width)) line.resize(static_cast<std::size_t>(width));
    return line.data();
}

/// Between two pixels, `weight` of 256 towards the second.
inline std::uint32_t Lerp(std::uint32_t first, std::uint32_t second, std::uint32_t weight) {
    if (weight == 0 || first == second) return first;
    const std::uint32_t rest = 256 - weight;
    const std::uint32_t redBlue = ((first & Pair) * rest + (second & Pair) * weight) >> 8 & Pair;
    const std::uint32_t alphaGreen = ((first >> 8 & Pair) * rest + (second >> 8 & Pair) * weight) & ~Pair;
    return alphaGreen | redBlue;
}

/// Each pixel `weight` of 256 of the way from `first` to `second`, four at a time.
void LerpRows(std::uint32_t* into, const std::uint32_t* first, const std::uint32_t* second, int count,
              std::uint32_t weight) {
    const __m128i zero = _mm_setzero_si128(), towards = _mm_set1_epi16(static_cast<short>(weight)),
                  away = _mm_set1_epi16(static_cast<short>(256 - weight));
    const auto mix = [&](__m128i from, __m128i to) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(from, away), _mm_mullo_epi16(to, towards)), 8);
    };
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(first + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(second + i));
        const __m128i low = mix(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));
        const __m128i high = mix(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(into + i), _mm_packus_epi16(low, high));
    }
    for (; i < count; ++i) into[i] = Lerp(first[i], second[i], weight);
}

/// The four pixels around a point of a picture, and its weights between them across and down.
struct Around {
    std::uint32_t texels[4];
    std::uint32_t across, down;
};

/// Each pixel between its four around, as `Lerp` across and then down would give it, two at a time.
void BilinearRow(std::uint32_t* into, const Around* around, int count) {
    const __m128i zero = _mm_setzero_si128(), whole = _mm_set1_epi16(256);
    const auto mix = [&](__m128i from, __m128i to, __m128i weights) {
        return _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(from, _mm_sub_epi16(whole, weights)), _mm_mullo_epi16(to, weights)), 8);
    };
    int i = 0;
    for (; i + 2 <= count; i += 2) {
        const Around &first = around[i], &second = around[i + 1];
        const __m128i one = _mm_loadu_si128(reinterpret_cast<const __m128i*>(first.texels));
        const __m128i two = _mm_loadu_si128(reinterpret_cast<const __m128i*>(second.texels));
        // Each of the four corners of both pixels, with their channels in 16 bits.
        const __m128i aboves = _mm_unpacklo_epi32(one, two), belows = _mm_unpackhi_epi32(one, two);
        const auto weights = [](std::uint32_t a, std::uint32_t b) {
            const __m128i both = _mm_cvtsi32_si128(static_cast<int>(a | b << 16));
            const __m128i pairs = _mm_unpacklo_epi16(both, both);
            return _mm_unpacklo_epi32(pairs, pairs);
        };
        const __m128i across = weights(first.across, second.across), down = weights(first.down, second.down);
        const __m128i top = mix(_mm_unpacklo_epi8(aboves, zero), _mm_unpackhi_epi8(aboves, zero), across);
        const __m128i bottom = mix(_mm_unpacklo_epi8(belows, zero), _mm_unpackhi_epi8(belows, zero), across);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(into + i), _mm_packus_epi16(mix(top, bottom, down), zero));
    }
    for (; i < count; ++i) {
        const Around& one = around[i];
        into[i] = Lerp(Lerp(one.texels[0], one.texels[1], one.across), Lerp(one.texels[2], one.texels[3], one.across),
                       one.down);
    }
}

/// The four pixels around the point past the pixel at (`x0`, `y0`), as `Sample` weighs them: outside `area` the
/// nearest inside with no opacity.
inline void Corners(const Pixels& picture, const PixelRect& area, int x0, int y0, std::uint32_t (&texels)[4]) {
    const int right = area.x + area.width - 1, bottom = area.y + area.height - 1;
    const auto keep = [](int at, int first, int last) { return at < first || at > last ? 0xFFFFFFu : ~0u; };
    const int left = std::clamp(x0, area.x, right), next = std::clamp(x0 + 1, area.x, right);
    const std::uint32_t* above = picture.Row(std::clamp(y0, area.y, bottom));
    const std::uint32_t* below = picture.Row(std::clamp(y0 + 1, area.y, bottom));
    const std::uint32_t keepLeft = keep(x0, area.x, right), keepNext = keep(x0 + 1, area.x, right);
    const std::uint32_t keepAbove = keep(y0, area.y, bottom), keepBelow = keep(y0 + 1, area.y, bottom);
    texels[0] = above[left] & keepLeft & keepAbove, texels[1] = above[next] & keepNext & keepAbove;
    texels[2] = below[left] & keepLeft & keepBelow, texels[3] = below[next] & keepNext & keepBelow;
}

/// `Sample` of the point `wx` and `wy` of 256 past the pixel at (`x0`, `y0`).
std::uint32_t SampleNear(const Pixels& picture, const PixelRect& area, int x0, int y0, std::uint32_t wx,
                         std::uint32_t wy) {
    std::uint32_t texels[4];
    Corners(picture, area, x0, y0, texels);
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t top = (texels[0] >> shift & 255) * (256 - wx) + (texels[1] >> shift & 255) * wx;
        const std::uint32_t low = (texels[2] >> shift & 255) * (256 - wx) + (texels[3] >> shift & 255) * wx;
        result |= ((top * (256 - wy) + low * wy + (1 << 15)) >> 16) << shift;
    }
    return result;
}

/// The picture at (x, y) in its pixels, each channel weighed between the four around it; outside `area` the
/// nearest colour inside with no opacity, so that edges fade out rather than darken.
std::uint32_t Sample(const Pixels& picture, const PixelRect& area, float x, float y) {
    const float fx = std::floor(x), fy = std::floor(y);
    return SampleNear(picture, area, static_cast<int>(fx), static_cast<int>(fy),
                      static_cast<std::uint32_t>((x - fx) * 256), static_cast<std::uint32_t>((y - fy) * 256));
}

/// `SampleNear`, its four channels weighed at once, on a processor that takes eight pixels at a time.
[[gnu::target("avx2")]] std::uint32_t SampleNearAtOnce(const Pixels& picture, const PixelRect& area, int x0, int y0,
                                                       std::uint32_t wx, std::uint32_t wy) {
    std::uint32_t texels[4];
    Corners(picture, area, x0, y0, texels);
    const __m128i corners = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels));
    // Each channel in 32 bits: weighed across, the sums fit in 16 bits, and weighed down in 25.
    const __m128i left = _mm_set1_epi32(static_cast<int>(256 - wx)), right = _mm_set1_epi32(static_cast<int>(wx));
    const __m128i top = _mm_add_epi32(_mm_mullo_epi32(_mm_cvtepu8_epi32(corners), left),
                                      _mm_mullo_epi32(_mm_cvtepu8_epi32(_mm_srli_si128(corners, 4)), right));
    const __m128i low = _mm_add_epi32(_mm_mullo_epi32(_mm_cvtepu8_epi32(_mm_srli_si128(corners, 8)), left),
                                      _mm_mullo_epi32(_mm_cvtepu8_epi32(_mm_srli_si128(corners, 12)), right));
    const __m128i weighed =
        _mm_srli_epi32(_mm_add_epi32(_mm_add_epi32(_mm_mullo_epi32(top, _mm_set1_epi32(static_cast<int>(256 - wy))),
                                                   _mm_mullo_epi32(low, _mm_set1_epi32(static_cast<int>(wy)))),
                                     _mm_set1_epi32(1 << 15)),
                       16);
    const __m128i words = _mm_packus_epi32(weighed, weighed);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
}

/// For each pixel of `picture` but those of its last column and line, whether any of the four from it, across and
/// down, is not wholly clear: a bit each, in the order of the pixels, 32 to a word from its lowest bit.
void ShownAround(const Pixels& picture, std::vector<std::uint32_t>& shows) {
    const int width = picture.width, height = picture.height;
    shows.assign((std::size_t(width) * height + 31) / 32, 0);
    for (int y = 0; y + 1 < height; ++y) {
        const std::uint32_t *upper = picture.Row(y), *lower = picture.Row(y + 1);
        const std::size_t row = std::size_t(y) * width;
        bool last = (upper[0] | lower[0]) >> 24 != 0;
        for (int x = 0; x + 1 < width; ++x) {
            const bool next = (upper[x + 1] | lower[x + 1]) >> 24 != 0;
            if (last || next) shows[(row + x) / 32] |= 1u << ((row + x) % 32);
            last = next;
        }
    }
}

/// `SampleNearAtOnce` for each of `edges` of eight pixels, from their columns, lines and weights across and down in
/// `at`, into `into`: kept apart from the eights weighed inside, which need none of its room. Answers a bit for each
/// of them that is not wholly clear.
[[gnu::target("avx2"), gnu::noinline]] int SampleEdges(const Pixels& from, const PixelRect& area,
                                                       const std::int32_t (&at)[4][8], int edges, std::uint32_t* into) {
    int shows = 0;
    for (; edges != 0; edges &= edges - 1) {
        const int j = std::countr_zero(static_cast<unsigned>(edges));
        into[j] = SampleNearAtOnce(from, area, at[0][j], at[1][j], static_cast<std::uint32_t>(at[2][j]),
                                   static_cast<std::uint32_t>(at[3][j]));
        if (into[j] >> 24 != 0) shows |= 1 << j;
    }
    return shows;
}

/// Each 16-bit channel `weights` of 256 of the way from `from` to `to`, as `BilinearRow` mixes them.
[[gnu::target("avx2")]] inline __m256i MixEights(__m256i from, __m256i to, __m256i weights) {
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(from, _mm256_sub_epi16(_mm256_set1_epi16(256), weights)),
                         _mm256_mullo_epi16(to, weights)),
        8);
}

/// The pairs of pixels of `pixels` from each of the four places in `at`, the first lowest.
[[gnu::target("avx2")]] inline __m256i FourPairs(const std::uint32_t* pixels, __m128i at) {
    return _mm256_i32gather_epi64(reinterpret_cast<const long long*>(pixels), at, 4);
}

/// The even pixels of each half of `first`, then those of `last`, half by half; `Odds` the odd ones.
[[gnu::target("avx2")]] inline __m256i Evens(__m256i first, __m256i last) {
    return _mm256_castps_si256(_mm256_shuffle_ps(_mm256_castsi256_ps(first), _mm256_castsi256_ps(last), 0x88));
}

[[gnu::target("avx2")]] inline __m256i Odds(__m256i first, __m256i last) {
    return _mm256_castps_si256(_mm256_shuffle_ps(_mm256_castsi256_ps(first), _mm256_castsi256_ps(last), 0xDD));
}

/// For the eight pixels of a row of a turned copy from `falls`, where each falls in `from` (across and down, pixel by
/// pixel), whose whole is `area`: each weighed between the four around it, as `BilinearRow` weighs them, or as
/// `Sample` weighs it at the edge, into `into`. Answers a bit for each of the first `count` that falls on the picture
/// and is to be laid; the others are not laid. With `leaveClear`, eight that all come out wholly clear are not laid.
/// What the same pixels `ahead` of them in `from` lie beside is asked for from memory meanwhile. With `shows`, as
/// `ShownAround` finds it for `from`, which only a blended copy passes, those whose four around are all wholly clear
/// (at the edge, the nearest four inside, which hold those of its four that lie inside) come out wholly clear
/// unweighed.
[[gnu::target("avx2"), gnu::always_inline]] inline int TurnedEights(const Pixels& from, const PixelRect& area,
                                                                    const float* falls, int count, bool leaveClear,
                                                                    std::uint32_t* into, int ahead,
                                                                    const std::uint32_t* shows) {
    // The pairs taken apart lie in the order 0, 1, 4, 5 and 2, 3, 6, 7, and are put back in theirs.
    const __m256 first = _mm256_loadu_ps(falls), last = _mm256_loadu_ps(falls + 8);
    const __m256 us =
        _mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(_mm256_shuffle_ps(first, last, 0x88)), 0xD8));
    const __m256 vs =
        _mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(_mm256_shuffle_ps(first, last, 0xDD)), 0xD8));
    const int lastColumn = area.width - 1, lastLine = area.height - 1;
    const __m256 below = _mm256_set1_ps(-1);
    const __m256 out =
        _mm256_or_ps(_mm256_or_ps(_mm256_cmp_ps(us, below, _CMP_LE_OQ), _mm256_cmp_ps(vs, below, _CMP_LE_OQ)),
                     _mm256_or_ps(_mm256_cmp_ps(us, _mm256_set1_ps(static_cast<float>(lastColumn + 1)), _CMP_GE_OQ),
                                  _mm256_cmp_ps(vs, _mm256_set1_ps(static_cast<float>(lastLine + 1)), _CMP_GE_OQ)));
    const __m256i lanes = _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    const int on = ~_mm256_movemask_ps(out) & _mm256_movemask_ps(_mm256_castsi256_ps(lanes));
    if (on == 0) return 0;
    // Above -1, rounding towards zero is rounding down but for (-1, 0).
    const __m256 zero = _mm256_setzero_ps();
    const __m256i columns =
        _mm256_add_epi32(_mm256_cvttps_epi32(us), _mm256_castps_si256(_mm256_cmp_ps(us, zero, _CMP_LT_OQ)));
    const __m256i lines =
        _mm256_add_epi32(_mm256_cvttps_epi32(vs), _mm256_castps_si256(_mm256_cmp_ps(vs, zero, _CMP_LT_OQ)));
    const __m256i none = _mm256_set1_epi32(-1);
    const __m256i inside = _mm256_and_si256(
        _mm256_and_si256(_mm256_and_si256(_mm256_cmpgt_epi32(columns, none), _mm256_cmpgt_epi32(lines, none)),
                         _mm256_and_si256(_mm256_cmpgt_epi32(_mm256_set1_epi32(lastColumn), columns),
                                          _mm256_cmpgt_epi32(_mm256_set1_epi32(lastLine), lines))),
        lanes);
    // The four around each pixel, gathered two beside two where they lie in the picture. Those that are not inside read
    // the nearest place inside, and are weighed at the edge or not laid.
    // Those of the eight that are not wholly clear, as far as told.
    int showing = 0;
    const int insides = _mm256_movemask_ps(_mm256_castsi256_ps(inside));
    const __m256i nowhere = _mm256_setzero_si256();
    const __m256i column = _mm256_min_epi32(_mm256_max_epi32(columns, nowhere), _mm256_set1_epi32(lastColumn - 1));
    const __m256i line = _mm256_min_epi32(_mm256_max_epi32(lines, nowhere), _mm256_set1_epi32(lastLine - 1));
    const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(line, _mm256_set1_epi32(from.width)), column);
    // Those whose four around are all wholly clear, as `shows` tells in a bit of the word where each lies:
    // eight such are not laid, and where others of the eight are weighed, the four inside give them nothing too.
    const __m256i clear =
        shows ? _mm256_cmpeq_epi32(
                    _mm256_and_si256(_mm256_srlv_epi32(_mm256_i32gather_epi32(reinterpret_cast<const int*>(shows),
                                                                              _mm256_srli_epi32(at, 5), 4),
                                                       _mm256_and_si256(at, _mm256_set1_epi32(31))),
                                     _mm256_set1_epi32(1)),
                    nowhere)
              : nowhere;
    const int near = ~_mm256_movemask_ps(_mm256_castsi256_ps(clear)) & on;
    if (near == 0) return 0;
    const __m256 whole = _mm256_set1_ps(256);
    const __m256i across = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(us, _mm256_cvtepi32_ps(columns)), whole));
    const __m256i down = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(vs, _mm256_cvtepi32_ps(lines)), whole));
    if ((insides & near) == 0) _mm256_storeu_si256(reinterpret_cast<__m256i*>(into), nowhere);
    if ((insides & near) != 0) {
        // Where the row a few below reads next to these: asked for now, it has come from memory by then.
        const __m256i later =
            _mm256_min_epi32(_mm256_max_epi32(_mm256_add_epi32(at, _mm256_set1_epi32(ahead)), nowhere),
                             _mm256_set1_epi32(from.width * lastLine - 1));
        alignas(32) std::int32_t next[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(next), later);
        const std::uint32_t* const upper = from.argb.data();
        const std::uint32_t* const lower = upper + from.width;
#pragma GCC unroll 8
        for (const std::int32_t place : next) {
            _mm_prefetch(reinterpret_cast<const char*>(upper + place), _MM_HINT_T0);
            _mm_prefetch(reinterpret_cast<const char*>(lower + place), _MM_HINT_T0);
        }
        const __m128i firstAt = _mm256_castsi256_si128(at), lastAt = _mm256_extracti128_si256(at, 1);
        // Taken apart into the left and right of each pair, the pixels lie in the order 0, 1, 4, 5 and 2, 3, 6, 7; the
        // weights are put in that order too, and the pixels weighed back in theirs.
        const __m256i aboveFirst = FourPairs(upper, firstAt), aboveLast = FourPairs(upper, lastAt);
        const __m256i belowFirst = FourPairs(lower, firstAt), belowLast = FourPairs(lower, lastAt);
        const __m256i aboveLeft = Evens(aboveFirst, aboveLast), aboveRight = Odds(aboveFirst, aboveLast);
        const __m256i belowLeft = Evens(belowFirst, belowLast), belowRight = Odds(belowFirst, belowLast);
        const __m256i nothing = _mm256_setzero_si256();
        // Each channel in 16 bits, its pixel's weight beside it: unpacking keeps to each half, so the low halves hold
        // pixels 0, 1, 2 and 3, the high 4, 5, 6 and 7.
        const __m256i acrossPairs =
            _mm256_permute4x64_epi64(_mm256_or_si256(across, _mm256_slli_epi32(across, 16)), 0xD8);
        const __m256i downPairs = _mm256_permute4x64_epi64(_mm256_or_si256(down, _mm256_slli_epi32(down, 16)), 0xD8);
        const __m256i acrossLow = _mm256_unpacklo_epi32(acrossPairs, acrossPairs),
                      acrossHigh = _mm256_unpackhi_epi32(acrossPairs, acrossPairs);
        const __m256i low = MixEights(
            MixEights(_mm256_unpacklo_epi8(aboveLeft, nothing), _mm256_unpacklo_epi8(aboveRight, nothing), acrossLow),
            MixEights(_mm256_unpacklo_epi8(belowLeft, nothing), _mm256_unpacklo_epi8(belowRight, nothing), acrossLow),
            _mm256_unpacklo_epi32(downPairs, downPairs));
        const __m256i high = MixEights(
            MixEights(_mm256_unpackhi_epi8(aboveLeft, nothing), _mm256_unpackhi_epi8(aboveRight, nothing), acrossHigh),
            MixEights(_mm256_unpackhi_epi8(belowLeft, nothing), _mm256_unpackhi_epi8(belowRight, nothing), acrossHigh),
            _mm256_unpackhi_epi32(downPairs, downPairs));
        const __m256i weighed = _mm256_permute4x64_epi64(_mm256_packus_epi16(low, high), 0xD8);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(into), weighed);
        // Told from the weighed pixels as they are, rather than read again where some are written over at the edge.
        if (leaveClear)
            showing = ~_mm256_movemask_ps(_mm256_castsi256_ps(
                          _mm256_cmpeq_epi32(_mm256_srli_epi32(weighed, 24), _mm256_setzero_si256()))) &
                      insides;
    }
    // At the edge, each is weighed as `Sample` weighs it: where it falls was rounded down above as there.
    if (const int edges = on & ~insides & near; edges != 0) {
        alignas(32) std::int32_t falling[4][8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(falling[0]), columns);
        _mm256_store_si256(reinterpret_cast<__m256i*>(falling[1]), lines);
        _mm256_store_si256(reinterpret_cast<__m256i*>(falling[2]), across);
        _mm256_store_si256(reinterpret_cast<__m256i*>(falling[3]), down);
        showing |= SampleEdges(from, area, falling, edges, into);
    }
    if (!leaveClear) return on;
    return (on & showing) == 0 ? 0 : on;
}

/// `TurnedEights` for the pixels of a row from `start` to `end`, weighed into `into` where they lie in the row: answers
/// how many runs of them are to be laid, each as where it starts and how many it has, in `runs`. What lies `ahead` of
/// them in `from` is asked for meanwhile; `shows` is as `TurnedEights` takes it.
[[gnu::target("avx2")]] int TurnedRuns(const Pixels& from, const PixelRect& area, const float* falls, int start,
                                       int end, bool leaveClear, std::uint32_t* into, int* runs, int ahead,
                                       const std::uint32_t* shows) {
    int made = 0, first = 0, count = 0;
    for (int i = start; i < end; i += 8) {
        const auto on =
            static_cast<unsigned>(TurnedEights(from, area, falls + 2 * i, end - i, leaveClear, into + i, ahead, shows));
        if (on == 0xFF) {
            if (count == 0) first = i;
            count += 8;
            continue;
        }
        // Run by run of the eight: those beyond the row are not laid.
        for (int j = 0; j < 8;) {
            const unsigned rest = on >> j;
            if (rest & 1) {
                const int run = std::countr_one(rest);
                if (count == 0) first = i + j;
                count += run, j += run;
            } else {
                if (count != 0) runs[made++] = first, runs[made++] = count, count = 0;
                j += rest == 0 ? 8 - j : std::countr_zero(rest);
            }
        }
    }
    if (count != 0) runs[made++] = first, runs[made++] = count;
    return made / 2;
}

/// Along each row of `count` pixels stepping by `step` (across or down), the pixels that can fall within (-1, `size`).
/// Each step adds to where the last fell, so each adds its own rounding; the reach is widened by more than all of them
/// can come to.
struct RowReach {
    double step, inverse, spread;
    int count, size;

    RowReach(float step, int count, int size)
        : step(step),
          inverse(1 / double(step)),
          spread(std::abs(double(step)) * count + size + 2),
          count(count),
          size(size) {}

    /// For a row from `at`: those from the first answered to the second.
    std::pair<int, int> operator()(float at) const {
        const double most = std::abs(double(at)) + spread;
        // Not a number, or too far to tell: every pixel is asked.
        if (!(most < 0x1p40)) return {0, count};
        const double slack = 1 + count * most * 0x1p-22;
        const double low = -1 - slack, high = size + slack;
        if (std::abs(step) < 0x1p-30) return at > low && at < high ? std::pair{0, count} : std::pair{0, 0};
        // Kept within the row before rounding towards zero, which then moves each bound outwards by more than a pixel.
        const double one = (low - at) * inverse, other = (high - at) * inverse;
        const double first = std::clamp(std::min(one, other), -1.0, count + 1.0);
        const double last = std::clamp(std::max(one, other), -1.0, count + 1.0);
        return {std::max(static_cast<int>(first) - 2, 0), std::min(static_cast<int>(last) + 3, count)};
    }
};

/// `source` of the picture stretched onto `rect`: for each row of `shown`, from the top, `lay(y, pixels, line)` with
/// the row's pixels before any tint, and a row of room of the same width. A stretched picture keeps its edges: samples
/// beyond them take the edge's own pixel. Where each column samples is the same on every row. Where the samples fall
/// is reckoned in the sheet that the picture was cut from at (`originX`, `originY`).
void StretchRows(const Pixels& picture, PixelRect source, PixelRect rect, PixelRect shown, bool mirrored, int originX,
                 int originY, auto lay) {
    const float scaleX = static_cast<float>(source.width) / rect.width;
    const float scaleY = static_cast<float>(source.height) / rect.height;
    struct Column {
        int first, second;
        std::uint32_t weight;
    };
    thread_local std::vector<Column> columns;
    columns.resize(static_cast<std::size_t>(shown.width));
    const int left = source.x + originX, top = source.y + originY;
    const int right = left + source.width - 1, bottom = top + source.height - 1;
    const auto split = [](float at, int low, int high, int origin, int& first, int& second, std::uint32_t& weight) {
        at = std::clamp(at, float(low), float(high));
        first = std::min(static_cast<int>(at), high);
        second = std::min(first + 1, high);
        weight = static_cast<std::uint32_t>((at - first) * 256);
        first -= origin, second -= origin;
    };
    for (int x = shown.x; x < shown.x + shown.width; ++x) {
        const int column = mirrored ? rect.width - 1 - (x - rect.x) : x - rect.x;
        Column& sample = columns[x - shown.x];
        split(left + (column + 0.5f) * scaleX - 0.5f, left, right, originX, sample.first, sample.second, sample.weight);
    }
    // A row of the picture stretched across, kept while the next target rows lie beside it too.
    struct Stretched {
        int line = -1;
        std::vector<std::uint32_t> pixels;
    };
    thread_local std::array<Stretched, 2> stretched;
    for (Stretched& kept : stretched) kept.line = -1;
    const auto across = [&](int line, int keep) -> const std::uint32_t* {
        for (const Stretched& kept : stretched) {
            if (kept.line == line) return kept.pixels.data();
        }
        Stretched& made = stretched[0].line == keep ? stretched[1] : stretched[0];
        made.line = line;
        made.pixels.resize(static_cast<std::size_t>(shown.width));
        const std::uint32_t* from = picture.Row(line);
        for (int i = 0; i < shown.width; ++i) {
            const Column& sample = columns[i];
            made.pixels[i] = Lerp(from[sample.first], from[sample.second], sample.weight);
        }
        return made.pixels.data();
    };
    for (int y = shown.y; y < shown.y + shown.height; ++y) {
        int upper = 0, lower = 0;
        std::uint32_t weight = 0;
        split(top + (y - rect.y + 0.5f) * scaleY - 0.5f, top, bottom, originY, upper, lower, weight);
        const std::uint32_t* above = across(upper, -1);
        const std::uint32_t* mixed = above;
        std::uint32_t* line = Line(shown.width);
        if (weight != 0) {
            LerpRows(line, above, across(lower, upper), shown.width, weight);
            mixed = line;
        }
        lay(y, mixed, line);
    }
}

}  // namespace

namespace {

bool CanTakeEights() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

/// Asked on any thread that lays pixels, at each row; a test may set it meanwhile.
std::atomic<bool> takeEights = CanTakeEights();

}  // namespace

bool EightsAtATime() { return takeEights.load(std::memory_order_relaxed); }

void LayFourAtATime(bool four) { takeEights.store(!four && CanTakeEights(), std::memory_order_relaxed); }

std::uint32_t Tinted(std::uint32_t pixel, std::uint32_t argb) { return Modulation(argb)(pixel); }

void FillPixels(Target target, PixelRect rect, PixelRect clip, std::uint32_t argb) {
    const PixelRect shown = Clipped(target, rect, clip);
    for (int y = shown.y; y < shown.y + shown.height; ++y) {
        std::uint32_t* row = target.pixels + std::size_t(y) * target.pitch;
        if (argb >> 24 == 255) {
            std::fill(row + shown.x, row + shown.x + shown.width, argb);
        } else {
            std::uint32_t* colour = Line(shown.width);
            std::fill(colour, colour + shown.width, argb);
            OverRow(row + shown.x, colour, shown.width);
        }
    }
}

void CopyPixels(Target target, const Pixels& picture, PixelRect source, PixelRect rect, PixelRect clip,
                const CopyStyle& style) {
    if (source.width <= 0 || source.height <= 0 || rect.width <= 0 || rect.height <= 0) return;
    const Modulation modulate(style.color);
    const float scaleX = static_cast<float>(source.width) / rect.width;
    const float scaleY = static_cast<float>(source.height) / rect.height;

    if (style.degrees != 0) {
        // A turned copy reads its picture across rows: from a large sheet, each row lies on a page of its own, so the
        // part is copied out first. What turns is mostly turning in every frame, a part or two at once, so the parts
        // of the last few named pictures are kept and read again as they are.
        // Each keeps the room of the largest part it held, as a smaller one then a larger one turned in each frame
        // would have it cleared again every time.
        struct Part {
            std::uint64_t picture = 0, used = 0;
            PixelRect source;
            Pixels pixels;
            /// Whether any of the four pixels from each shows, as `ShownAround` finds it, once a blended copy asks.
            std::vector<std::uint32_t> shows;
            bool showsFound = false;
        };
        thread_local std::array<Part, 4> parts;
        thread_local std::uint64_t uses = 0;
        const auto same = [&](const Part& part) {
            return style.picture != 0 && part.picture == style.picture && part.source.x == source.x &&
                   part.source.y == source.y && part.source.width == source.width &&
                   part.source.height == source.height;
        };
        Part* part = std::ranges::find_if(parts, same);
        const bool kept = part != parts.end();
        if (!kept) {
            // One that holds nothing to be read again goes first, then the least lately read.
            part = std::ranges::min_element(parts, {}, [](const Part& kept) {
                return std::pair{kept.picture != 0, kept.used};
            });
            part->picture = style.picture, part->source = source;
            part->showsFound = false;
            Pixels& copied = part->pixels;
            copied.width = source.width, copied.height = source.height;
            if (const std::size_t size = std::size_t(source.width) * source.height; copied.argb.size() < size)
                copied.argb.resize(size);
            for (int y = 0; y < source.height; ++y)
                std::memcpy(copied.Row(y), picture.Row(source.y + y) + source.x, std::size_t(source.width) * 4);
        }
        part->used = ++uses;
        const Pixels& from = part->pixels;
        const PixelRect area{0, 0, source.width, source.height};
        const float radians = static_cast<float>(style.degrees) * std::numbers::pi_v<float> / 180;
        const float cos = std::cos(radians), sin = std::sin(radians);
        const Vec2 center = Vec2(rect.x, rect.y) + style.center;
        // The upright box around the turned rectangle.
        float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
        for (const Vec2 corner :
             {Vec2(rect.x, rect.y), Vec2(rect.x + rect.width, rect.y), Vec2(rect.x, rect.y + rect.height),
              Vec2(rect.x + rect.width, rect.y + rect.height)}) {
            const Vec2 offset = corner - center;
            const Vec2 turned = center + Vec2(offset.x * cos - offset.y * sin, offset.x * sin + offset.y * cos);
            left = std::min(left, turned.x), right = std::max(right, turned.x);
            top = std::min(top, turned.y), bottom = std::max(bottom, turned.y);
        }
        const int boxLeft = static_cast<int>(std::floor(left)), boxTop = static_cast<int>(std::floor(top));
        const PixelRect box{boxLeft, boxTop, static_cast<int>(std::ceil(right)) - boxLeft,
                            static_cast<int>(std::ceil(bottom)) - boxTop};
        const PixelRect shown = Clipped(target, box, clip);
        // Back from the output to the upright rectangle, and from there to the picture, one step along a row at a time.
        const float stepX = cos * scaleX * (style.mirrored ? -1 : 1), stepY = -sin * scaleY;
        const int lastColumn = area.width - 1, lastLine = area.height - 1;
        // The pixels of a row that the picture covers are read into a row of their own, then tinted and laid at once.
        // Each of them is first found as the four pixels around it, which are weighed together a row at a time.
        // Eight at a time, they are weighed where they lie in the row, with room for a last eight beyond it.
        const bool eights = EightsAtATime();
        // Blended, a pixel whose four around are all wholly clear comes out wholly clear and changes nothing: those of
        // a part kept to be read again are told apart once, a bit each (a byte each took more of the caches than it
        // spared), and not weighed.
        const std::uint32_t* aroundShown = nullptr;
        if (eights && style.blended && style.picture != 0 && from.width >= 2 && from.height >= 2) {
            if (!part->showsFound) {
                ShownAround(from, part->shows);
                part->showsFound = true;
            }
            aroundShown = part->shows.data();
        }
        std::uint32_t* const read = Line(shown.width + 8);
        thread_local std::vector<Around> arounds;
        if (arounds.size() < static_cast<std::size_t>(shown.width))
            arounds.resize(static_cast<std::size_t>(shown.width));
        Around* const around = arounds.data();
        // Where each pixel of a row falls in the picture, across and down pixel by pixel, with room for a last eight
        // beyond the row: eight at a time, for four rows.
        constexpr int together = 4;
        const std::size_t room = 2 * static_cast<std::size_t>(shown.width) + 16;
        thread_local std::vector<float> fallings;
        if (fallings.size() < together * room) fallings.resize(together * room);
        float* const falls = fallings.data();
        // Where each run laid from a row starts and how many it has: a run is followed by a pixel not laid.
        thread_local std::vector<int> runnings;
        if (runnings.size() < static_cast<std::size_t>(shown.width) + 2)
            runnings.resize(static_cast<std::size_t>(shown.width) + 2);
        int* const runs = runnings.data();
        // Blended, a wholly clear pixel is still clear when tinted, and laying it changes nothing: eight of them
        // together are left out, but not one alone, as the runs laid would be cut short.
        const RowReach acrossReach(stepX, shown.width, area.width), downReach(stepY, shown.width, area.height);
        // What turns in every frame has mostly left the caches since the last, and its rows are read across, each in
        // a few places that no reading ahead by the processor foresees. A part kept from before is asked for whole from
        // memory at once, with the bits that tell where it is clear, and as each row is weighed, what the row three
        // below will read, so that these reads overlap rather than wait one after the other.
        if (const std::size_t bytes = std::size_t(from.width) * from.height * 4; kept && bytes <= WholeAhead * 4) {
            const char* const first = reinterpret_cast<const char*>(from.argb.data());
#pragma GCC unroll 8
            for (std::size_t at = 0; at < bytes; at += 64) _mm_prefetch(first + at, _MM_HINT_T0);
            if (aroundShown) {
                const char* const bits = reinterpret_cast<const char*>(aroundShown);
                for (std::size_t at = 0; at < part->shows.size() * 4; at += 64) _mm_prefetch(bits + at, _MM_HINT_T0);
            }
        }
        constexpr double rowsAhead = 3;
        const double aheadDown = std::round(rowsAhead * cos * scaleY),
                     aheadAcross = std::round(rowsAhead * (style.mirrored ? -sin : sin) * scaleX);
        const double towards = aheadDown * from.width + aheadAcross;
        const int ahead =
            std::isfinite(towards)
                ? static_cast<int>(std::clamp(towards, -double(from.argb.size()), double(from.argb.size())))
                : 0;
        // Where the first pixel of row `y` falls in the picture, across and down pixel by pixel.
        const auto rowStart = [&](int y) {
            const Vec2 offset = Vec2(shown.x + 0.5f, y + 0.5f) - center;
            const float across = center.x + offset.x * cos + offset.y * sin - rect.x;
            const float down = center.y + offset.y * cos - offset.x * sin - rect.y;
            return std::pair{(style.mirrored ? rect.width - across : across) * scaleX - 0.5f, down * scaleY - 0.5f};
        };
        if (eights) {
            // Where each pixel falls is found a step at a time as before, for four rows at once, each row's sums in
            // lanes of their own: the same sums give the same results, and no row waits for the last one's to be done.
            float* const rowFalls[together] = {falls, falls + room, falls + 2 * room, falls + 3 * room};
            for (int top = shown.y; top < shown.y + shown.height; top += together) {
                const int rows = std::min(together, shown.y + shown.height - top);
                alignas(16) float starts[2 * together] = {};
                int starting[together] = {}, ending[together] = {}, most = 0;
                for (int k = 0; k < rows; ++k) {
                    const auto [u, v] = rowStart(top + k);
                    starts[2 * k] = u, starts[2 * k + 1] = v;
                    // Only the pixels that can fall on the picture are weighed.
                    const auto [acrossFrom, acrossTo] = acrossReach(u);
                    const auto [downFrom, downTo] = downReach(v);
                    starting[k] = std::max(acrossFrom, downFrom), ending[k] = std::min(acrossTo, downTo);
                    if (starting[k] < ending[k]) most = std::max(most, ending[k]);
                }
                __m128 upper = _mm_load_ps(starts), lower = _mm_load_ps(starts + 4);
                const __m128 step = _mm_setr_ps(stepX, stepY, stepX, stepY);
                for (int i = 0; i < most; ++i, upper = _mm_add_ps(upper, step), lower = _mm_add_ps(lower, step)) {
                    _mm_storel_pi(reinterpret_cast<__m64*>(rowFalls[0] + 2 * i), upper);
                    _mm_storeh_pi(reinterpret_cast<__m64*>(rowFalls[1] + 2 * i), upper);
                    _mm_storel_pi(reinterpret_cast<__m64*>(rowFalls[2] + 2 * i), lower);
                    _mm_storeh_pi(reinterpret_cast<__m64*>(rowFalls[3] + 2 * i), lower);
                }
                for (int k = 0; k < rows; ++k) {
                    if (starting[k] >= ending[k]) continue;
                    // Each run of pixels that falls on the picture is tinted and laid from where it lies in the row.
                    std::uint32_t* const row = target.pixels + std::size_t(top + k) * target.pitch + shown.x;
                    const int made = TurnedRuns(from, area, rowFalls[k], starting[k], ending[k], style.blended, read,
                                                runs, ahead, aroundShown);
                    for (int r = 0; r < made; ++r) {
                        std::uint32_t* const pixels = read + runs[2 * r];
                        PutTintedRow(row + runs[2 * r], pixels, runs[2 * r + 1], style.blended, modulate, pixels);
                    }
                }
            }
            return;
        }
        for (int y = shown.y; y < shown.y + shown.height; ++y) {
            std::uint32_t* row = target.pixels + std::size_t(y) * target.pitch;
            int first = 0, count = 0;
            const auto lay = [&] {
                if (count == 0) return;
                BilinearRow(read, around, count);
                if (!modulate.none) modulate.Row(read, read, count);
                PutRow(row + first, read, count, style.blended);
                count = 0;
            };
            const auto [u, v] = rowStart(y);
            // Where each pixel falls, a step at a time, across and down at once, then four at a time which pixels of
            // the picture lie around it.
            __m128 at = _mm_setr_ps(u, v, 0, 0);
            const __m128 step = _mm_setr_ps(stepX, stepY, 0, 0);
            for (int i = 0; i < shown.width; ++i, at = _mm_add_ps(at, step))
                _mm_storel_pi(reinterpret_cast<__m64*>(falls + 2 * i), at);
            for (int i = 0; i < shown.width; i += 4) {
                const __m128 firstTwo = _mm_loadu_ps(falls + 2 * i), lastTwo = _mm_loadu_ps(falls + 2 * i + 4);
                const __m128 us = _mm_shuffle_ps(firstTwo, lastTwo, 0x88), vs = _mm_shuffle_ps(firstTwo, lastTwo, 0xDD);
                const __m128 below = _mm_set1_ps(-1);
                const int out = _mm_movemask_ps(
                    _mm_or_ps(_mm_or_ps(_mm_cmple_ps(us, below), _mm_cmple_ps(vs, below)),
                              _mm_or_ps(_mm_cmpge_ps(us, _mm_set1_ps(static_cast<float>(lastColumn + 1))),
                                        _mm_cmpge_ps(vs, _mm_set1_ps(static_cast<float>(lastLine + 1))))));
                if (out == 0xF && i + 4 <= shown.width) {
                    lay();
                    continue;
                }
                // Above -1, rounding towards zero is rounding down but for (-1, 0).
                const __m128 zero = _mm_setzero_ps();
                const __m128i columns = _mm_add_epi32(_mm_cvttps_epi32(us), _mm_castps_si128(_mm_cmplt_ps(us, zero)));
                const __m128i lines = _mm_add_epi32(_mm_cvttps_epi32(vs), _mm_castps_si128(_mm_cmplt_ps(vs, zero)));
                const __m128i none = _mm_set1_epi32(-1);
                const int inside = _mm_movemask_ps(_mm_castsi128_ps(
                    _mm_and_si128(_mm_and_si128(_mm_cmpgt_epi32(columns, none), _mm_cmpgt_epi32(lines, none)),
                                  _mm_and_si128(_mm_cmplt_epi32(columns, _mm_set1_epi32(lastColumn)),
                                                _mm_cmplt_epi32(lines, _mm_set1_epi32(lastLine))))));
                const __m128 whole = _mm_set1_ps(256);
                alignas(16) std::int32_t column[4], line[4], wx[4], wy[4];
                _mm_store_si128(reinterpret_cast<__m128i*>(column), columns);
                _mm_store_si128(reinterpret_cast<__m128i*>(line), lines);
                _mm_store_si128(reinterpret_cast<__m128i*>(wx),
                                _mm_cvttps_epi32(_mm_mul_ps(_mm_sub_ps(us, _mm_cvtepi32_ps(columns)), whole)));
                _mm_store_si128(reinterpret_cast<__m128i*>(wy),
                                _mm_cvttps_epi32(_mm_mul_ps(_mm_sub_ps(vs, _mm_cvtepi32_ps(lines)), whole)));
                for (int j = 0; j < 4 && i + j < shown.width; ++j) {
                    if (out >> j & 1) {
                        lay();
                        continue;
                    }
                    if (count == 0) first = shown.x + i + j;
                    Around& corners = around[count++];
                    if (inside >> j & 1) {
                        const std::uint32_t* above = from.Row(line[j]) + column[j];
                        const std::uint32_t* under = above + from.width;
                        corners = {{above[0], above[1], under[0], under[1]},
                                   static_cast<std::uint32_t>(wx[j]),
                                   static_cast<std::uint32_t>(wy[j])};
                    } else {
                        // At the edge: weighed already, and kept as it is by weights of nothing.
                        const std::uint32_t pixel = Sample(from, area, falls[2 * (i + j)], falls[2 * (i + j) + 1]);
                        corners = {{pixel, pixel, pixel, pixel}, 0, 0};
                    }
                }
            }
            lay();
        }
        return;
    }

    const PixelRect shown = Clipped(target, rect, clip);
    if (shown.width <= 0 || shown.height <= 0) return;
    if (source.width == rect.width && source.height == rect.height) {
        // Blended, a wholly clear pixel changes nothing, tinted or not: only each row's visible span is laid.
        const RowSpan* const spans = style.blended ? style.rows : nullptr;
        const bool mirrored = style.mirrored;
        const int end = rect.x + rect.width;
        for (int y = shown.y; y < shown.y + shown.height; ++y) {
            std::uint32_t* row = target.pixels + std::size_t(y) * target.pitch;
            const std::uint32_t* from = picture.Row(source.y + y - rect.y) + source.x;
            int left = shown.x, right = shown.x + shown.width;
            if (spans) {
                const RowSpan span = spans[y - rect.y];
                left = std::max(left, mirrored ? end - span.end : rect.x + span.first);
                right = std::min(right, mirrored ? end - span.first : rect.x + span.end);
                if (left >= right) continue;
            }
            const int count = right - left;
            if (mirrored) {
                // Read backwards into a row of its own, which is then laid as an upright one is.
                std::uint32_t* line = Line(count);
                const std::uint32_t* last = from + (rect.width - 1 - (left - rect.x));
                int i = 0;
                for (; i + 4 <= count; i += 4) {
                    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(last - i - 3));
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(line + i), _mm_shuffle_epi32(four, 0x1B));
                }
                for (; i < count; ++i) line[i] = last[-i];
                PutTintedRow(row + left, line, count, style.blended, modulate, line);
            } else if (modulate.none && style.blended) {
                OverRow(row + left, from + (left - rect.x), count);
            } else if (modulate.none) {
                std::memcpy(row + left, from + (left - rect.x), std::size_t(count) * 4);
            } else {
                PutTintedRow(row + left, from + (left - rect.x), count, style.blended, modulate, Line(count));
            }
        }
        return;
    }
    if (source.width == rect.width && !style.mirrored && modulate.none) {
        // Stretched only up and down, as the sides of a framed panel are: each row lies between two of the picture.
        const int top = source.y + style.originY, bottom = top + source.height - 1;
        for (int y = shown.y; y < shown.y + shown.height; ++y) {
            std::uint32_t* row = target.pixels + std::size_t(y) * target.pitch + shown.x;
            const float at = std::clamp(top + (y - rect.y + 0.5f) * scaleY - 0.5f, float(top), float(bottom));
            const int upper = std::min(static_cast<int>(at), bottom), lower = std::min(upper + 1, bottom);
            const auto weight = static_cast<std::uint32_t>((at - upper) * 256);
            const std::uint32_t* above = picture.Row(upper - style.originY) + source.x + (shown.x - rect.x);
            if (weight == 0) {
                PutRow(row, above, shown.width, style.blended);
                continue;
            }
            const std::uint32_t* below = picture.Row(lower - style.originY) + source.x + (shown.x - rect.x);
            std::uint32_t* line = Line(shown.width);
            LerpRows(line, above, below, shown.width, weight);
            PutRow(row, line, shown.width, style.blended);
        }
        return;
    }
    StretchRows(picture, source, rect, shown, style.mirrored, style.originX, style.originY,
                [&](int y, const std::uint32_t* mixed, std::uint32_t* line) {
                    PutTintedRow(target.pixels + std::size_t(y) * target.pitch + shown.x, mixed, shown.width,
                                 style.blended, modulate, line);
                });
}

Pixels Stretched(const Pixels& picture, PixelRect source, int width, int height, int originX, int originY) {
    if (source.width <= 0 || source.height <= 0 || width <= 0 || height <= 0) return Pixels(width, height);
    // Every row is written.
    Pixels stretched = Pixels::Unset(width, height);
    const PixelRect whole{0, 0, width, height};
    StretchRows(
        picture, source, whole, whole, false, originX, originY,
        [&](int y, const std::uint32_t* mixed, std::uint32_t*) { std::copy(mixed, mixed + width, stretched.Row(y)); });
    return stretched;
}

namespace {

/// A bit for each of the eight pixels from `row` that is not wholly clear.
[[gnu::target("avx2")]] inline unsigned ShownEight(const std::uint32_t* row) {
    const __m256i alphas = _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row)),
                                            _mm256_set1_epi32(static_cast<int>(0xFF000000)));
    return ~static_cast<unsigned>(
               _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(alphas, _mm256_setzero_si256())))) &
           0xFF;
}

/// The first pixel of a row that is not wholly clear, or `width`: eight at a time, then one by one.
[[gnu::target("avx2")]] int FirstShown(const std::uint32_t* row, int width) {
    int i = 0;
    for (; i + 8 <= width; i += 8) {
        if (const unsigned shown = ShownEight(row + i); shown != 0) return i + std::countr_zero(shown);
    }
    while (i < width && row[i] >> 24 == 0) ++i;
    return i;
}

/// The last pixel of a row that is not wholly clear, in a row that has one: eight at a time from its end.
[[gnu::target("avx2")]] int LastShown(const std::uint32_t* row, int width) {
    int end = width;
    for (; end >= 8; end -= 8) {
        if (const unsigned shown = ShownEight(row + end - 8); shown != 0)
            return end - 1 - std::countl_zero(shown << 24);
    }
    int last = end - 1;
    while (row[last] >> 24 == 0) --last;
    return last;
}

/// Calls `found` with each row of `source` that is not wholly clear, and its first and last pixels that are not.
void ForEachShownRow(const Pixels& picture, PixelRect source, auto found) {
    const bool eights = EightsAtATime();
    for (int y = 0; y < source.height; ++y) {
        const std::uint32_t* row = picture.Row(source.y + y) + source.x;
        int first = 0;
        if (eights) {
            first = FirstShown(row, source.width);
        } else {
            while (first < source.width && row[first] >> 24 == 0) ++first;
        }
        if (first == source.width) continue;
        int last = source.width - 1;
        if (eights) {
            last = LastShown(row, source.width);
        } else {
            while (row[last] >> 24 == 0) --last;
        }
        found(y, first, last);
    }
}

/// The visible part of `source`, and where each of its rows is visible into `rows` unless that is none.
PixelRect FindVisible(const Pixels& picture, PixelRect source, std::vector<RowSpan>* rows) {
    int left = source.width, right = 0, top = source.height, bottom = 0;
    ForEachShownRow(picture, source, [&](int y, int first, int last) {
        left = std::min(left, first), right = std::max(right, last + 1);
        top = std::min(top, y), bottom = y + 1;
        if (rows) (*rows)[y] = {static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(last + 1)};
    });
    if (left >= right) return {};
    return {source.x + left, source.y + top, right - left, bottom - top};
}

}  // namespace

PixelRect VisiblePart(const Pixels& picture, PixelRect source) { return FindVisible(picture, source, nullptr); }

PixelRect VisibleRows(const Pixels& picture, PixelRect source, std::vector<RowSpan>& rows) {
    rows.clear();
    if (source.width <= 0 || source.height <= 0) return {};
    if (source.width > UINT16_MAX) return FindVisible(picture, source, nullptr);
    rows.resize(static_cast<std::size_t>(source.height));
    return FindVisible(picture, source, &rows);
}

PixelRect VisibleReach(PixelRect source, PixelRect visible, PixelRect rect, bool mirrored) {
    if (visible.width <= 0 || visible.height <= 0) return {};
    // Along one side, from the part's first and last visible pixels (past them), to the target's.
    const auto reach = [](int first, int end, int from, int to, int& low, int& high) {
        if (from == to) {
            low = first, high = end;
            return;
        }
        // A target pixel weighs the two pixels around where it falls, (i + 0.5) * from / to - 0.5 clamped to the
        // part: it lays something only where one of them is visible. A pixel more on each side covers the rounding.
        const double scale = static_cast<double>(from) / to;
        low = std::max(0, static_cast<int>(std::floor((first - 2) / scale)) - 1);
        high = std::min(to, static_cast<int>(std::ceil((end + 1) / scale)) + 1);
    };
    int left = 0, right = 0, top = 0, bottom = 0;
    reach(visible.x - source.x, visible.x - source.x + visible.width, source.width, rect.width, left, right);
    reach(visible.y - source.y, visible.y - source.y + visible.height, source.height, rect.height, top, bottom);
    if (mirrored) std::tie(left, right) = std::pair(rect.width - right, rect.width - left);
    if (left >= right || top >= bottom) return {};
    return {rect.x + left, rect.y + top, right - left, bottom - top};
}

void CopyTriangle(Target target, const Pixels& picture, const BlitVertex (&corners)[3], PixelRect clip,
                  std::uint32_t color) {
    const BlitVertex* a = &corners[0];
    const BlitVertex* b = &corners[1];
    const BlitVertex* c = &corners[2];
    const auto cross = [](Vec2 from, Vec2 to, Vec2 at) {
        return (to.x - from.x) * (at.y - from.y) - (to.y - from.y) * (at.x - from.x);
    };
    float area = cross(a->position, b->position, c->position);
    if (area == 0) return;
    if (area < 0) {
        std::swap(b, c);
        area = -area;
    }
    // A pixel on an edge that two triangles share belongs to one of them: to the one for which it is a top or a left
    // edge.
    const auto owns = [](Vec2 from, Vec2 to) { return (from.y == to.y && to.x < from.x) || to.y < from.y; };
    const bool ownsA = owns(b->position, c->position), ownsB = owns(c->position, a->position),
               ownsC = owns(a->position, b->position);
    const float left = std::min({a->position.x, b->position.x, c->position.x});
    const float right = std::max({a->position.x, b->position.x, c->position.x});
    const float top = std::min({a->position.y, b->position.y, c->position.y});
    const float bottom = std::max({a->position.y, b->position.y, c->position.y});
    const int boxLeft = static_cast<int>(std::floor(left)), boxTop = static_cast<int>(std::floor(top));
    const PixelRect box{boxLeft, boxTop, static_cast<int>(std::ceil(right)) - boxLeft + 1,
                        static_cast<int>(std::ceil(bottom)) - boxTop + 1};
    const PixelRect shown = Clipped(target, box, clip);
    const Modulation modulate(color);
    const int lastX = picture.width - 1, lastY = picture.height - 1;
    const bool eights = EightsAtATime();
    const float us[3] = {a->uv.x, b->uv.x, c->uv.x}, vs[3] = {a->uv.y, b->uv.y, c->uv.y};
    const float width = static_cast<float>(picture.width), height = static_cast<float>(picture.height);
    const float farthest = std::max(std::abs(shown.x - left), std::abs(shown.x + shown.width - left)) + (right - left);
    // The pixels of a row that the triangle covers are read into a row of their own, then tinted and laid at once:
    // one by one each run from the start of the row, eight at a time where it lies in the row, with room for a last
    // eight beyond it.
    std::uint32_t* const read = Line(shown.width + 8);
    thread_local std::vector<std::uint8_t> outsides;
    if (outsides.size() < static_cast<std::size_t>(shown.width) / 8 + 1)
        outsides.resize(static_cast<std::size_t>(shown.width) / 8 + 1);
    std::uint8_t* const outs = outsides.data();
    for (int y = shown.y; y < shown.y + shown.height; ++y) {
        std::uint32_t* row = target.pixels + std::size_t(y) * target.pitch;
        int start = 0, count = 0, first = shown.x, last = shown.x + shown.width - 1;
        const auto lay = [&] {
            if (count == 0) return;
            std::uint32_t* const pixels = eights ? read + (start - first) : read;
            PutTintedRow(row + start, pixels, count, true, modulate, pixels);
            count = 0;
        };
        // Where on the row each edge lets pixels in, found in doubles and widened by more than the floats below can
        // err, so that the test of each pixel decides as it would over the whole row.
        for (const auto& [from, to] :
             {std::pair{b->position, c->position}, {c->position, a->position}, {a->position, b->position}}) {
            const double across = to.x - from.x, down = to.y - from.y, above = y + 0.5 - from.y;
            if (std::abs(down) < 1) continue;
            const double edge = from.x + across * above / down - 0.5;
            const double slack = 2 + 4e-6 * (std::abs(across * above) + std::abs(down) * farthest) / std::abs(down);
            if (down > 0) {
                last = std::min<double>(last, std::floor(edge + slack));
            } else {
                first = std::max<double>(first, std::ceil(edge - slack));
            }
        }
        // Four pixels at a time, or eight where the processor can, each weight worked out by the same steps as
        // `cross` takes, so that every test and every pixel read comes out as it would one at a time.
        const float atY = y + 0.5f;
        const auto edge = [&](Vec2 from, Vec2 to, bool owned) {
            return EdgeOnRow{(to.x - from.x) * (atY - from.y), to.y - from.y, from.x, owned};
        };
        const EdgeOnRow edges[3] = {edge(b->position, c->position, ownsA), edge(c->position, a->position, ownsB),
                                    edge(a->position, b->position, ownsC)};
        const auto take = [&](int x, int out, const std::int32_t* columns, const std::int32_t* lines, int lanes) {
            for (int i = 0; i < lanes && x + i <= last; ++i) {
                if (out >> i & 1) {
                    lay();
                    continue;
                }
                if (count == 0) start = x + i;
                read[count++] = picture.Row(std::clamp(lines[i], 0, lastY))[std::clamp(columns[i], 0, lastX)];
            }
        };
        if (eights) {
            TriangleRowEights(edges, us, vs, area, picture, first, last, read, outs);
            for (int x = first; x <= last; x += 8) {
                const int out = outs[(x - first) / 8];
                if (out == 0) {
                    if (count == 0) start = x;
                    count += 8;
                    continue;
                }
                for (int i = 0; i < 8 && x + i <= last; ++i) {
                    if (out >> i & 1) {
                        lay();
                    } else if (count++ == 0) {
                        start = x + i;
                    }
                }
            }
            lay();
            continue;
        }
        const auto weights = [&](const EdgeOnRow& on, __m128 atX) {
            return _mm_sub_ps(_mm_set1_ps(on.along),
                              _mm_mul_ps(_mm_set1_ps(on.down), _mm_sub_ps(atX, _mm_set1_ps(on.fromX))));
        };
        const auto outside = [](__m128 weight, bool owned) {
            const __m128 zero = _mm_setzero_ps();
            const __m128 out = _mm_cmplt_ps(weight, zero);
            return _mm_movemask_ps(owned ? out : _mm_or_ps(out, _mm_cmpeq_ps(weight, zero)));
        };
        const __m128 across = _mm_set1_ps(width), down = _mm_set1_ps(height), whole = _mm_set1_ps(area);
        for (int x = first; x <= last; x += 4) {
            const __m128 atX = _mm_add_ps(_mm_cvtepi32_ps(_mm_setr_epi32(x, x + 1, x + 2, x + 3)), _mm_set1_ps(0.5f));
            const __m128 wa = weights(edges[0], atX), wb = weights(edges[1], atX), wc = weights(edges[2], atX);
            const int out = outside(wa, ownsA) | outside(wb, ownsB) | outside(wc, ownsC);
            const auto blend = [&](const float(&at)[3]) {
                return _mm_div_ps(
                    _mm_add_ps(_mm_add_ps(_mm_mul_ps(wa, _mm_set1_ps(at[0])), _mm_mul_ps(wb, _mm_set1_ps(at[1]))),
                               _mm_mul_ps(wc, _mm_set1_ps(at[2]))),
                    whole);
            };
            alignas(16) std::int32_t columns[4], lines[4];
            _mm_store_si128(reinterpret_cast<__m128i*>(columns), _mm_cvttps_epi32(_mm_mul_ps(blend(us), across)));
            _mm_store_si128(reinterpret_cast<__m128i*>(lines), _mm_cvttps_epi32(_mm_mul_ps(blend(vs), down)));
            take(x, out, columns, lines, 4);
        }
        lay();
    }
}

}  // namespace orv
