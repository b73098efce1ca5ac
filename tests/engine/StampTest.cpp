#include <gmock/gmock.h>

#include <random>

#include "engine/draw/Stamp.h"

namespace orv {
namespace {

/// A share `over` (0 to 255) of the ink laid on a pixel, as one sum per channel, rounded down.
std::uint32_t Over(std::uint32_t pixel, std::uint32_t rgb, std::uint32_t over) {
    if (over == 0) return pixel;
    const std::uint32_t under = (pixel >> 24) * (255 - over) / 255, alpha = over + under;
    std::uint32_t result = alpha << 24;
    for (int shift = 0; shift < 24; shift += 8)
        result |= ((rgb >> shift & 255) * over + (pixel >> shift & 255) * under) / alpha << shift;
    return result;
}

/// The glyph laid pixel by pixel, cut to the picture.
Pixels Expected(Pixels pixels, const Font::Glyph& glyph, int penX, int penY, float slant, Color color) {
    const std::uint32_t rgb = PackRgb(color);
    const auto opacity = static_cast<std::uint32_t>(std::floor(std::clamp(color.a, 0.f, 1.f) * 256 + 0.5f));
    for (int row = 0; row < glyph.height; ++row) {
        const int y = penY + glyph.top + row;
        const int left =
            penX + glyph.left - static_cast<int>(std::floor(static_cast<float>(glyph.top + row) * slant + 0.5f));
        for (int column = 0; column < glyph.width; ++column) {
            const int x = left + column;
            if (x < 0 || y < 0 || x >= pixels.width || y >= pixels.height) continue;
            std::uint32_t& pixel = pixels.Row(y)[x];
            pixel = Over(pixel, rgb, glyph.coverage[row * glyph.width + column] * opacity >> 8);
        }
    }
    return pixels;
}

Color Ink(std::uint32_t rgb, float alpha) {
    return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
            static_cast<float>(rgb & 255) / 255, alpha};
}

TEST(Stamp, EveryCoverageOverEveryAlphaSumsAsOnePixelAtATime) {
    // Row y holds alpha y under the glyph, whose column x covers x: every pair, eight at a time but for none.
    Font::Glyph glyph{0, 0, 256, 256};
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) glyph.coverage.push_back(static_cast<std::uint8_t>(x));
    }
    for (const auto& [ink, under] : {std::pair{0xFFFFFFu, 0xFFFFFFu},
                                     {0x000000u, 0xFFFFFFu},
                                     {0xFF0000u, 0x00FF80u},
                                     {0x123456u, 0xFEDCBAu},
                                     {0x808080u, 0x808080u}}) {
        Pixels pixels(256, 256);
        for (int y = 0; y < 256; ++y) std::ranges::fill_n(pixels.Row(y), 256, std::uint32_t(y) << 24 | under);
        const Pixels expected = Expected(pixels, glyph, 0, 0, 0, Ink(ink, 1));
        Stamp(pixels, glyph, 0, 0, 0, Ink(ink, 1));
        int wrong = 0;
        for (std::size_t i = 0; i < pixels.argb.size(); ++i) wrong += pixels.argb[i] != expected.argb[i];
        EXPECT_EQ(wrong, 0) << std::hex << ink << " over " << under;
    }
}

TEST(Stamp, AnyGlyphAnywhereLaysThePixelsOneAtATimeWouldAndNoOthers) {
    // Widths around eight, glyphs cut by every edge or at the picture's right edge, slanted, faint and solid, over
    // pixels of any colour or over a picture clear but for a few, as a text's is when its outline is laid: whatever
    // the glyph does not cover keeps its colour, even where eight are read at once.
    std::mt19937 random(7);
    const auto any = [&](int least, int most) { return std::uniform_int_distribution(least, most)(random); };
    int wrong = 0;
    for (int round = 0; round < 3000; ++round) {
        Pixels pixels(any(1, 40), any(1, 24));
        const int clearIn16 = any(0, 1) == 0 ? 4 : 15;
        for (std::uint32_t& pixel : pixels.argb)
            pixel = any(0, 15) < clearIn16 ? 0 : static_cast<std::uint32_t>(random());
        Font::Glyph glyph{any(-3, 2), any(-20, 0), any(1, 26), any(1, 20)};
        for (int i = 0; i < glyph.width * glyph.height; ++i)
            glyph.coverage.push_back(static_cast<std::uint8_t>(any(0, 2) == 0 ? 0 : any(0, 1) ? 255 : any(0, 255)));
        const int penX = any(-12, pixels.width + 4), penY = any(-6, pixels.height + 20);
        const float slant = any(0, 2) == 0 ? 0.2f : 0;
        const Color ink =
            Ink(static_cast<std::uint32_t>(random()) & 0xFFFFFF, any(0, 3) == 0 ? 1 : any(0, 255) / 255.f);
        const Pixels expected = Expected(pixels, glyph, penX, penY, slant, ink);
        Stamp(pixels, glyph, penX, penY, slant, ink);
        wrong += pixels.argb != expected.argb;
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace orv
