#include <gmock/gmock.h>

#include <cmath>

#include "engine/draw/Blit.h"

namespace orv {
namespace {

/// An opaque output of one colour, to lay pictures on.
struct Output {
    Pixels pixels;

    Output(int width, int height, std::uint32_t rgb) : pixels(width, height) {
        std::ranges::fill(pixels.argb, 0xFF000000 | rgb);
    }
    Target target() { return {pixels.argb.data(), pixels.width, pixels.height, pixels.width}; }
    std::uint32_t at(int x, int y) const { return pixels.Row(y)[x] & 0xFFFFFF; }
};

int Channel(std::uint32_t pixel, int shift) { return static_cast<int>(pixel >> shift & 255); }

/// Within a step or two in each channel, as sampling between pixels allows.
bool Near(std::uint32_t shown, std::uint32_t expected) {
    for (int shift = 0; shift < 24; shift += 8) {
        if (std::abs(Channel(shown, shift) - Channel(expected, shift)) > 2) return false;
    }
    return true;
}

TEST(Blit, EveryOpacityBlendsAsItsShareOfEachChannelWhateverItsPlaceInTheRow) {
    // Rows of 256 so that each opacity is laid both four at a time and one by one (the row's tail).
    Pixels picture(255, 1);
    for (int alpha = 0; alpha < 255; ++alpha) picture.argb[alpha] = std::uint32_t(alpha) << 24 | 0xF08010;
    Output output(257, 1, 0x204060);
    CopyPixels(output.target(), picture, {0, 0, 255, 1}, {1, 0, 255, 1}, {0, 0, 257, 1}, {});
    for (int alpha = 0; alpha < 255; ++alpha) {
        for (const auto& [shift, over, under] : {std::tuple{16, 0xF0, 0x20}, {8, 0x80, 0x40}, {0, 0x10, 0x60}}) {
            const double expected = (over * alpha + under * (255 - alpha)) / 255.0;
            EXPECT_NEAR(Channel(output.at(alpha + 1, 0), shift), expected, 0.5) << "opacity " << alpha;
        }
    }
    EXPECT_EQ(output.at(0, 0), 0x204060u);
    EXPECT_EQ(output.at(256, 0), 0x204060u);
}

TEST(Blit, ACopyIsTintedMirroredTurnedAndKeptToItsClip) {
    // Four opaque columns: red, green, blue, white.
    Pixels picture(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x)
            picture.Row(y)[x] = std::array<std::uint32_t, 4>{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF}[x];
    }
    const auto copy = [&](CopyStyle style, PixelRect clip = {0, 0, 8, 8}) {
        Output output(8, 8, 0x000000);
        CopyPixels(output.target(), picture, {0, 0, 4, 4}, {2, 2, 4, 4}, clip, style);
        return output;
    };
    const Output mirrored = copy({.mirrored = true});
    EXPECT_EQ(mirrored.at(2, 3), 0xFFFFFFu);
    EXPECT_EQ(mirrored.at(5, 3), 0xFF0000u);

    const Output tinted = copy({.color = 0x80FF8000});
    EXPECT_NEAR(Channel(tinted.at(5, 2), 16), 128, 1);  // white, half seen, tinted orange
    EXPECT_NEAR(Channel(tinted.at(5, 2), 8), 64, 1);
    EXPECT_EQ(Channel(tinted.at(5, 2), 0), 0);

    // A quarter turn clockwise about the middle: the red column becomes the top row.
    const Output turned = copy({.degrees = 90, .center = {2, 2}});
    for (int x = 2; x < 6; ++x) {
        EXPECT_TRUE(Near(turned.at(x, 2), 0xFF0000)) << x;
        EXPECT_TRUE(Near(turned.at(x, 5), 0xFFFFFF)) << x;
    }
    EXPECT_TRUE(Near(turned.at(1, 2), 0));

    const Output clipped = copy({}, {3, 0, 2, 8});
    EXPECT_EQ(clipped.at(2, 3), 0u);
    EXPECT_EQ(clipped.at(3, 3), 0x00FF00u);
    EXPECT_EQ(clipped.at(5, 3), 0u);
}

TEST(Blit, AStretchedCopyMovesSmoothlyFromRowToRowAndKeepsItsEdges) {
    Pixels picture(2, 2);
    picture.argb = {0xFF000000, 0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF};
    // Both ways and only up and down, which are laid apart.
    for (const int width : {2, 6}) {
        Output output(6, 8, 0x808080);
        CopyPixels(output.target(), picture, {0, 0, 2, 2}, {0, 0, width, 8}, {0, 0, 6, 8}, {});
        EXPECT_EQ(output.at(0, 0), 0u) << width;
        EXPECT_EQ(output.at(width - 1, 7), 0xFFFFFFu) << width;
        for (int y = 1; y < 8; ++y) EXPECT_GE(Channel(output.at(0, y), 8), Channel(output.at(0, y - 1), 8)) << width;
        EXPECT_GT(Channel(output.at(0, 3), 8), 0) << width;
        EXPECT_LT(Channel(output.at(0, 4), 8), 255) << width;
    }
}

}  // namespace
}  // namespace orv
