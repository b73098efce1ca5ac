#include "engine/draw/TileCode.h"

#include <immintrin.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace orv::tile_code {
namespace {

// The first byte of each step, "before" being the pixel before and "above" the one a row up:
//   00iiiiii                    the pixel in slot i of the table of pixels seen lately
//   01rrggbb                    alpha as before; red, green and blue each 2 + (-2..1) from before
//   10gggggg rrrrbbbb           alpha as before; green 32 + (-32..31) from before, red and blue 8 + (-8..7) beyond
//                               green's step
//   1100nnnn                    before, n + 1 times (1..16)
//   1101nnnn nnnnnnnn           before, n + 17 times (17..4112)
//   1110gggg ggggrrrr rrbbbbbb  alpha as before; green any step from before, red and blue 32 + (-32..31) beyond it
//   11110000 r g b              alpha as before; red, green and blue as they are
//   11110001 a r g b            the pixel as it is
//   11110010 a 10gggggg rrrrbbbb  alpha as it is; red, green and blue as 10gggggg rrrrbbbb has them
//   11110011                    above
//   111101aa aa rrggbb          alpha 8 + (-8..7) from before; red, green and blue as 01rrggbb has them
//   111110aa aagggggg rrrrbbbb  alpha 8 + (-8..7) from before; red, green and blue as 10gggggg rrrrbbbb has them
//   11111100 a                  alpha as it is; red, green and blue as before
//   11111101 i                  the pixel in slot i of the larger table of pixels seen lately
// Steps wrap around within each channel. Each pixel but those of runs and of the first table goes into both tables, in
// the slot of its hash. Before the first pixel comes a pixel of zeros, and the tables hold zeros. Those of 111101,
// 111110 and 11111100 are for the edges of sprites, where alpha fades while the colour stays, or nearly.
constexpr std::uint8_t Small = 0x40, Step = 0x80, Run = 0xC0, LongRun = 0xD0, Wide = 0xE0, Rgb = 0xF0, Argb = 0xF1,
                       AlphaStep = 0xF2, Above = 0xF3, FadeSmall = 0xF4, FadeStep = 0xF8, Alpha = 0xFC, Far = 0xFD;
constexpr std::size_t ShortRun = 16;

using Table = std::array<std::uint32_t, 64>;
using Big = std::array<std::uint32_t, 256>;

inline std::size_t Slot(std::uint32_t pixel) { return (pixel * 0x9E3779B1u) >> 26; }
inline std::size_t FarSlot(std::uint32_t pixel) { return (pixel * 0x9E3779B1u) >> 24; }

inline std::uint8_t* PutRun(std::uint8_t* out, std::size_t run) {
    if (run <= ShortRun) {
        *out++ = std::uint8_t(Run | (run - 1));
    } else {
        run -= ShortRun + 1;
        *out++ = std::uint8_t(LongRun | run >> 8);
        *out++ = std::uint8_t(run);
    }
    return out;
}

/// The colour of `before` moved by a green step and red and blue ones beyond it; alpha is zero.
inline std::uint32_t Stepped(std::uint32_t before, std::uint32_t green, std::uint32_t red, std::uint32_t blue) {
    return (((before >> 16) + green + red) & 0xFF) << 16 | (((before >> 8) + green) & 0xFF) << 8 |
           ((before + green + blue) & 0xFF);
}

/// The colour of `before` moved as the six bits rrggbb say.
inline std::uint32_t SmallStepped(std::uint32_t before, std::uint32_t bits) {
    const std::uint32_t green = (bits >> 2 & 3) - 2u;
    return Stepped(before, green, (bits >> 4 & 3) - 2u - green, (bits & 3) - 2u - green);
}

/// The colour of `before` moved as the six bits gggggg and the byte rrrrbbbb say.
inline std::uint32_t GreenStepped(std::uint32_t before, std::uint32_t bits, std::uint32_t offsets) {
    return Stepped(before, (bits & 0x3F) - 32u, (offsets >> 4) - 8u, (offsets & 15) - 8u);
}

}  // namespace

void Encode(std::span<const std::uint32_t> pixels, std::size_t width, std::vector<std::uint8_t>& out) {
    const std::size_t start = out.size(), raw = pixels.size() * sizeof(std::uint32_t);
    // A pixel takes at most seven bytes, a run ended and a step; once past the size of the pixels themselves, they are
    // stored as they are.
    out.resize(start + raw + 16);
    std::uint8_t* at = out.data() + start;
    std::uint8_t* const end = at + raw;
    Table seen{};
    Big far{};
    std::uint32_t before = 0;
    std::size_t run = 0;
    for (std::size_t index = 0; index < pixels.size() && at < end; ++index) {
        const std::uint32_t pixel = pixels[index];
        if (pixel == before) {
            if (++run == LongestRun) at = PutRun(at, std::exchange(run, 0));
            continue;
        }
        if (run) at = PutRun(at, std::exchange(run, 0));
        std::uint32_t& slot = seen[Slot(pixel)];
        if (slot == pixel) {
            *at++ = std::uint8_t(Slot(pixel));
            before = pixel;
            continue;
        }
        slot = pixel;
        std::uint32_t& farSlot = far[FarSlot(pixel)];
        const bool inFar = farSlot == pixel;
        farSlot = pixel;
        if (index >= width && pixels[index - width] == pixel) {
            *at++ = Above;
            before = pixel;
            continue;
        }
        // Red and blue are stepped beyond green's step.
        const int alpha = std::int8_t((pixel >> 24) - (before >> 24)),
                  green = std::int8_t((pixel >> 8) - (before >> 8)),
                  red = std::int8_t((pixel >> 16) - (before >> 16) - green), blue = std::int8_t(pixel - before - green);
        const bool small = green >= -2 && green <= 1 && red + green >= -2 && red + green <= 1 && blue + green >= -2 &&
                           blue + green <= 1;
        const bool stepped = green >= -32 && green <= 31 && red >= -8 && red <= 7 && blue >= -8 && blue <= 7;
        const bool fade = alpha >= -8 && alpha <= 7;
        const std::uint8_t smallBits = std::uint8_t((red + green + 2) << 4 | (green + 2) << 2 | (blue + green + 2)),
                           offsets = std::uint8_t((red + 8) << 4 | (blue + 8));
        if (alpha == 0 && small) {
            *at++ = Small | smallBits;
        } else if (alpha == 0 && stepped) {
            *at++ = std::uint8_t(Step | (green + 32));
            *at++ = offsets;
        } else if (inFar && !(fade && small) && ((pixel ^ before) & 0xFFFFFF) != 0) {
            // Taken over any step of more than two bytes.
            *at++ = Far;
            *at++ = std::uint8_t(FarSlot(pixel));
        } else if (alpha == 0 && red >= -32 && red <= 31 && blue >= -32 && blue <= 31) {
            const std::uint32_t bits = std::uint32_t(green & 0xFF) << 12 | std::uint32_t(red + 32) << 6 | (blue + 32);
            *at++ = std::uint8_t(Wide | bits >> 16);
            *at++ = std::uint8_t(bits >> 8);
            *at++ = std::uint8_t(bits);
        } else if (alpha == 0) {
            *at++ = Rgb;
            for (int shift = 16; shift >= 0; shift -= 8) *at++ = std::uint8_t(pixel >> shift);
        } else if (fade && small) {
            *at++ = std::uint8_t(FadeSmall | (alpha + 8) >> 2);
            *at++ = std::uint8_t((alpha + 8) << 6 | smallBits);
        } else if (((pixel ^ before) & 0xFFFFFF) == 0) {
            *at++ = Alpha;
            *at++ = std::uint8_t(pixel >> 24);
        } else if (fade && stepped) {
            *at++ = std::uint8_t(FadeStep | (alpha + 8) >> 2);
            *at++ = std::uint8_t((alpha + 8) << 6 | (green + 32));
            *at++ = offsets;
        } else if (stepped) {
            *at++ = AlphaStep;
            *at++ = std::uint8_t(pixel >> 24);
            *at++ = std::uint8_t(Step | (green + 32));
            *at++ = offsets;
        } else {
            *at++ = Argb;
            for (int shift = 24; shift >= 0; shift -= 8) *at++ = std::uint8_t(pixel >> shift);
        }
        before = pixel;
    }
    if (run) at = PutRun(at, run);
    if (at >= end) {
        std::memcpy(out.data() + start, pixels.data(), raw);
        at = out.data() + start + raw;
    }
    out.resize(std::size_t(at - out.data()));
}

bool Decode(std::span<const std::uint8_t> code, std::size_t coded, std::size_t width, std::span<std::uint32_t> pixels) {
    if (pixels.size() > coded) return false;
    if (code.size() == coded * sizeof(std::uint32_t)) {
        std::memcpy(pixels.data(), code.data(), pixels.size_bytes());
        return true;
    }
    if (code.size() > coded * sizeof(std::uint32_t)) return false;
    const std::uint8_t* in = code.data();
    const std::uint8_t* const last = in + code.size();
    std::uint32_t* const first = pixels.data();
    std::uint32_t* out = first;
    std::uint32_t* const end = out + pixels.size();
    // Read whole, the code must end with the last pixel; read in part, what comes after is not looked at.
    const bool whole = pixels.size() == coded;
    Table seen{};
    Big far{};
    std::uint32_t pixel = 0;
    // How many bytes follow the first of each step of 1111xxxx.
    constexpr std::array<std::uint8_t, 16> follow = {3, 4, 3, 0, 1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 0, 0};
    while (out < end) {
        if (in == last) return false;
        const std::uint8_t op = *in++;
        const std::uint32_t alpha = pixel & 0xFF000000;
        if (op < Small) {
            pixel = seen[op];
            *out++ = pixel;
            continue;
        }
        if (op < Step) {
            pixel = alpha | SmallStepped(pixel, op);
        } else if (op < Run) {
            if (in == last) return false;
            pixel = alpha | GreenStepped(pixel, op, *in++);
        } else if (op < Wide) {
            std::size_t run = (op & 0x0F) + 1u;
            if (op >= LongRun) {
                if (in == last) return false;
                run = (std::size_t(op & 0x0F) << 8 | *in++) + ShortRun + 1;
            }
            if (run > std::size_t(end - out)) {
                if (whole) return false;
                run = std::size_t(end - out);
            }
            if (std::size_t(end - out) >= (run + 15) / 16 * 16) {
                // Sixteen at a time, past the run's end where there is room, for the steps after to write over: a
                // short run, as most are, has no loop to leave at a place hard to foresee.
                const __m128i four = _mm_set1_epi32(int(pixel));
                std::uint32_t* at = out;
                do {
                    for (int i = 0; i < 16; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(at + i), four);
                    at += 16;
                } while (at < out + run);
            } else {
                std::fill_n(out, run, pixel);
            }
            out += run;
            continue;
        } else if (op < Rgb) {
            if (last - in < 2) return false;
            const std::uint32_t bits = std::uint32_t(op & 0x0F) << 16 | std::uint32_t(in[0]) << 8 | in[1];
            in += 2;
            pixel = alpha | Stepped(pixel, std::uint32_t(std::int8_t(bits >> 12)), (bits >> 6 & 0x3F) - 32u,
                                    (bits & 0x3F) - 32u);
        } else {
            const std::uint8_t* const at = in;
            if (last - in < follow[op & 15]) return false;
            in += follow[op & 15];
            if (op == Rgb) {
                pixel = alpha | std::uint32_t(at[0]) << 16 | std::uint32_t(at[1]) << 8 | at[2];
            } else if (op == Argb) {
                pixel = std::uint32_t(at[0]) << 24 | std::uint32_t(at[1]) << 16 | std::uint32_t(at[2]) << 8 | at[3];
            } else if (op == AlphaStep) {
                if ((at[1] & 0xC0) != Step) return false;
                pixel = std::uint32_t(at[0]) << 24 | GreenStepped(pixel, at[1], at[2]);
            } else if (op == Above) {
                if (width == 0 || std::size_t(out - first) < width) return false;
                pixel = out[-std::ptrdiff_t(width)];
            } else if (op < FadeStep) {
                const std::uint32_t fade = ((op & 3u) << 2 | at[0] >> 6) - 8u;
                pixel = (alpha + (fade << 24)) | SmallStepped(pixel, at[0]);
            } else if (op < Alpha) {
                const std::uint32_t fade = ((op & 3u) << 2 | at[0] >> 6) - 8u;
                pixel = (alpha + (fade << 24)) | GreenStepped(pixel, at[0], at[1]);
            } else if (op == Alpha) {
                pixel = std::uint32_t(at[0]) << 24 | (pixel & 0xFFFFFF);
            } else if (op == Far) {
                pixel = far[at[0]];
            } else {
                return false;
            }
        }
        seen[Slot(pixel)] = pixel;
        far[FarSlot(pixel)] = pixel;
        *out++ = pixel;
    }
    return !whole || in == last;
}

}  // namespace orv::tile_code
