#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <tuple>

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

/// What `lay` leaves on `below`, eight pixels at a time where the processor can, and then four at a time.
std::pair<Pixels::Argb, Pixels::Argb> LaidBothWays(const Pixels& below, auto lay) {
    Pixels eights = below, fours = below;
    lay(Target{eights.argb.data(), below.width, below.height, below.width});
    LayFourAtATime(true);
    lay(Target{fours.argb.data(), below.width, below.height, below.width});
    LayFourAtATime(false);
    EXPECT_TRUE(EightsAtATime());
    return {std::move(eights.argb), std::move(fours.argb)};
}

int Channel(std::uint32_t pixel, int shift) { return static_cast<int>(pixel >> shift & 255); }

/// Within a step or two in each channel, as sampling between pixels allows.
bool Near(std::uint32_t shown, std::uint32_t expected) {
    for (int shift = 0; shift < 24; shift += 8) {
        if (std::abs(Channel(shown, shift) - Channel(expected, shift)) > 2) return false;
    }
    return true;
}

TEST(Blit, APictureMadeWithASizeIsClearAndOneMadeUnsetTakesItsSize) {
    for (const auto& [width, height] : {std::pair{3, 2}, {64, 64}, {300, 200}}) {
        // A block just let go, full of colour, is likely the one the next picture of its size is given.
        std::ranges::fill(Pixels(width, height).argb, 0xFFFFFFFF);
        const Pixels clear(width, height);
        EXPECT_TRUE(std::ranges::all_of(clear.argb, [](std::uint32_t pixel) { return pixel == 0; })) << width;
        const Pixels unset = Pixels::Unset(width, height);
        EXPECT_EQ(unset.width, width);
        EXPECT_EQ(unset.height, height);
        EXPECT_EQ(unset.argb.size(), std::size_t(width) * height);
    }
}

TEST(Blit, EveryOpacityBlendsAsItsShareOfEachChannelFourAtATimeAndOneByOne) {
    // The first row lays the row of opacities four at a time but for its tail; the second lays each pixel alone.
    Pixels picture(255, 1);
    for (int alpha = 0; alpha < 255; ++alpha) picture.argb[alpha] = std::uint32_t(alpha) << 24 | 0xF08010;
    Output output(257, 2, 0x204060);
    CopyPixels(output.target(), picture, {0, 0, 255, 1}, {1, 0, 255, 1}, {0, 0, 257, 2}, {});
    for (int alpha = 0; alpha < 255; ++alpha)
        CopyPixels(output.target(), picture, {alpha, 0, 1, 1}, {alpha + 1, 1, 1, 1}, {0, 0, 257, 2}, {});
    for (int alpha = 0; alpha < 255; ++alpha) {
        for (const auto& [shift, over, under] : {std::tuple{16, 0xF0, 0x20}, {8, 0x80, 0x40}, {0, 0x10, 0x60}}) {
            const double expected = (over * alpha + under * (255 - alpha)) / 255.0;
            EXPECT_NEAR(Channel(output.at(alpha + 1, 0), shift), expected, 0.5) << "opacity " << alpha;
        }
        EXPECT_EQ(output.at(alpha + 1, 1), output.at(alpha + 1, 0)) << "opacity " << alpha;
    }
    EXPECT_EQ(output.at(0, 0), 0x204060u);
    EXPECT_EQ(output.at(256, 0), 0x204060u);
}

TEST(Blit, ATintScalesEachChannelByItsShareFourAtATimeOneByOneAndMirrored) {
    // Unblended, so that the output shows the tinted picture itself: each channel times the tint's, over 255, rounded.
    Pixels picture(255, 1);
    for (int i = 0; i < 255; ++i)
        picture.argb[i] = std::uint32_t(i) << 24 | std::uint32_t(255 - i) << 16 | std::uint32_t(i * 7 & 255) << 8 | 255;
    for (const std::uint32_t tint : {0xFFC08040u, 0x80FFFFFFu, 0x01FF0000u}) {
        const CopyStyle style{.color = tint, .blended = false};
        Output output(255, 3, 0x000000);
        CopyPixels(output.target(), picture, {0, 0, 255, 1}, {0, 0, 255, 1}, {0, 0, 255, 3}, style);
        for (int i = 0; i < 255; ++i)
            CopyPixels(output.target(), picture, {i, 0, 1, 1}, {i, 1, 1, 1}, {0, 0, 255, 3}, style);
        CopyPixels(output.target(), picture, {0, 0, 255, 1}, {0, 2, 255, 1}, {0, 0, 255, 3},
                   {.color = tint, .blended = false, .mirrored = true});
        for (int i = 0; i < 255; ++i) {
            for (const int shift : {16, 8, 0}) {
                const double expected = Channel(picture.argb[i], shift) * Channel(tint, shift) / 255.0;
                EXPECT_NEAR(Channel(output.at(i, 0), shift), expected, 0.5) << std::hex << tint << std::dec << " " << i;
            }
            EXPECT_EQ(output.at(i, 1), output.at(i, 0)) << std::hex << tint << std::dec << " " << i;
            EXPECT_EQ(output.at(254 - i, 2), output.at(i, 0)) << std::hex << tint << std::dec << " " << i;
        }
    }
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

/// A sprite of green pixels, some of them see-through, on a sheet that is magenta around it, laid on black: what
/// shows red or blue was read from beyond the sprite.
struct SpriteOnASheet {
    Pixels sheet{16, 14};
    PixelRect area;

    explicit SpriteOnASheet(PixelRect area) : area(area) {
        std::ranges::fill(sheet.argb, 0xFFFF00FF);
        for (int y = 0; y < area.height; ++y) {
            for (int x = 0; x < area.width; ++x)
                sheet.Row(area.y + y)[area.x + x] = std::uint32_t(255 - 40 * ((x + y) % 3)) << 24 | (0x60 + 0x18 * x)
                                                                                                        << 8;
        }
    }
};

struct Way {
    const char* name;
    PixelRect rect;
    CopyStyle style;
};

/// Every way the copy goes: as it is, and each of its paths for tinting, mirroring, stretching and turning.
const Way Ways[] = {
    {"as it is", {6, 7, 5, 3}, {}},
    {"mirrored", {6, 7, 5, 3}, {.mirrored = true}},
    {"tinted", {6, 7, 5, 3}, {.color = 0xC0FFA0FF}},
    {"unblended", {6, 7, 5, 3}, {.blended = false}},
    {"grown both ways", {5, 6, 11, 7}, {}},
    {"shrunk", {6, 7, 3, 2}, {}},
    {"only taller", {6, 5, 5, 9}, {}},
    {"taller and tinted", {6, 5, 5, 9}, {.color = 0xFF80FF80}},
    {"grown and mirrored", {5, 6, 11, 7}, {.mirrored = true}},
    {"turned", {6, 7, 9, 5}, {.degrees = 30, .center = {4.5f, 2.5f}}},
    {"turned a quarter and mirrored", {6, 7, 5, 3}, {.mirrored = true, .degrees = 90, .center = {2.5f, 1.5f}}},
    {"turned about a corner", {8, 8, 7, 4}, {.degrees = -135, .center = {0, 0}}},
};

Output Laid(const SpriteOnASheet& sprite, const Way& way, PixelRect clip = {0, 0, 24, 24}) {
    Output output(24, 24, 0x000000);
    CopyPixels(output.target(), sprite.sheet, sprite.area, way.rect, clip, way.style);
    return output;
}

TEST(Blit, EveryWayOfCopyingReadsOnlyTheSpriteEvenWhereItMeetsTheSheetsEdge) {
    // In the middle of the sheet, and at its bottom right corner, one pixel narrower than four at a time.
    for (const PixelRect area : {PixelRect{3, 4, 5, 3}, PixelRect{11, 11, 5, 3}}) {
        const SpriteOnASheet sprite(area);
        for (const Way& way : Ways) {
            const Output output = Laid(sprite, way);
            int green = 0;
            for (const std::uint32_t pixel : output.pixels.argb) {
                ASSERT_EQ(pixel & 0xFF00FF, 0u) << way.name << " at " << area.x;
                green += (pixel >> 8 & 255) > 0;
            }
            EXPECT_GT(green, 4) << way.name << " drew nothing";
        }
    }
}

TEST(Blit, ACopyCutByItsClipShowsWithinItWhatTheWholeCopyShowsThere) {
    const SpriteOnASheet sprite({3, 4, 5, 3});
    for (const PixelRect clip : {PixelRect{8, 8, 3, 4}, PixelRect{0, 9, 9, 2}, PixelRect{10, 0, 14, 24}}) {
        for (const Way& way : Ways) {
            const Output whole = Laid(sprite, way), cut = Laid(sprite, way, clip);
            for (int y = 0; y < 24; ++y) {
                for (int x = 0; x < 24; ++x) {
                    const bool within =
                        x >= clip.x && x < clip.x + clip.width && y >= clip.y && y < clip.y + clip.height;
                    // A turned copy steps along each row from where the row is cut, which may move a sample by a
                    // rounding's worth.
                    if (!within) {
                        ASSERT_EQ(cut.at(x, y), 0u) << way.name << " at " << x << "," << y;
                    } else if (way.style.degrees != 0) {
                        ASSERT_TRUE(Near(cut.at(x, y), whole.at(x, y))) << way.name << " at " << x << "," << y;
                    } else {
                        ASSERT_EQ(cut.at(x, y), whole.at(x, y)) << way.name << " at " << x << "," << y;
                    }
                }
            }
        }
    }
}

TEST(Blit, APictureStretchedOnceAndCopiedLaysTheSamePixelsAsAStretchedCopy) {
    // A sprite with every opacity and colour in a larger sheet, stretched across and up or down by odd ratios.
    Pixels sheet(40, 30);
    for (int y = 0; y < sheet.height; ++y) {
        for (int x = 0; x < sheet.width; ++x)
            sheet.Row(y)[x] =
                std::uint32_t(x * 37 + y * 11) % 256 << 24 | std::uint32_t(x * 6151 + y * 40503) % 0x1000000;
    }
    const PixelRect sprite{5, 3, 17, 13};
    // The last is stretched only up and down, as the sides of a picture in nine parts are.
    for (const auto& [width, height] : {std::pair{51, 13}, {9, 20}, {40, 7}, {17, 31}}) {
        const Pixels stretched = Stretched(sheet, sprite, width, height);
        for (const CopyStyle& style :
             {CopyStyle{}, CopyStyle{0x80FFB347}, CopyStyle{0xFF6080FF, true, true}, CopyStyle{0xFFFFFFFF, false}}) {
            for (const PixelRect& clip : {PixelRect{0, 0, 64, 32}, PixelRect{7, 4, 13, 9}}) {
                Output direct(64, 32, 0x204060), kept(64, 32, 0x204060);
                const PixelRect onto{3, 2, width, height};
                CopyPixels(direct.target(), sheet, sprite, onto, clip, style);
                CopyPixels(kept.target(), stretched, {0, 0, width, height}, onto, clip, style);
                // The output's top byte is not read.
                for (Output* output : {&direct, &kept}) {
                    for (std::uint32_t& pixel : output->pixels.argb) pixel &= 0xFFFFFF;
                }
                EXPECT_EQ(kept.pixels.argb, direct.pixels.argb)
                    << width << "x" << height << ", colour " << std::hex << style.color << ", mirrored "
                    << style.mirrored << ", blended " << style.blended << ", clip width " << std::dec << clip.width;
            }
        }
    }
}

TEST(Blit, APieceCutFromASheetIsStretchedToTheSamePixelsAsTheWholeSheetWouldBe) {
    // Far into a large sheet, where a sample's place in it has fewer bits after the point than in the piece.
    Pixels sheet(2048, 2048);
    for (int y = 0; y < sheet.height; ++y) {
        for (int x = 0; x < sheet.width; ++x)
            sheet.Row(y)[x] = 0xFF000000 | std::uint32_t(x * 6151 + y * 40503) % 0x1000000;
    }
    const PixelRect sprite{1531, 1777, 97, 89};
    Pixels piece(sprite.width, sprite.height);
    for (int y = 0; y < sprite.height; ++y) std::copy_n(sheet.Row(sprite.y + y) + sprite.x, sprite.width, piece.Row(y));
    const PixelRect whole{0, 0, sprite.width, sprite.height};
    for (const auto& [width, height] : {std::pair{37, 29}, {97, 41}, {150, 133}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        EXPECT_EQ(Stretched(piece, whole, width, height, sprite.x, sprite.y).argb,
                  Stretched(sheet, sprite, width, height).argb);
        for (const bool mirrored : {false, true}) {
            Output fromSheet(160, 140, 0x204060), fromPiece(160, 140, 0x204060);
            const PixelRect onto{2, 3, width, height}, clip{0, 0, 160, 140};
            CopyPixels(fromSheet.target(), sheet, sprite, onto, clip, {0xFFFFFFFF, false, mirrored});
            CopyPixels(fromPiece.target(), piece, whole, onto, clip,
                       {0xFFFFFFFF, false, mirrored, 0, {}, sprite.x, sprite.y});
            EXPECT_EQ(fromPiece.pixels.argb, fromSheet.pixels.argb) << "mirrored " << mirrored;
        }
    }
}

TEST(Blit, TheVisiblePartIsFoundAlikeEightAtATimeAndOneByOne) {
    // Two faint pixels in rows of each width, at each pair of places, with opaque ones just outside the part.
    for (const bool four : {false, true}) {
        LayFourAtATime(four);
        for (int width = 1; width <= 27; ++width) {
            for (int first = 0; first < width; ++first) {
                for (const int last : {first, (first + width) / 2, width - 1}) {
                    Pixels sheet(34, 5);
                    sheet.Row(2)[2] = sheet.Row(2)[3 + width] = sheet.Row(0)[3 + first] = 0xFF000000;
                    sheet.Row(2)[3 + first] = 0x01FFFFFF;
                    sheet.Row(3)[3 + last] = 0x01FFFFFF;
                    const PixelRect part = VisiblePart(sheet, {3, 1, width, 3});
                    const auto where = std::tuple{part.x, part.y, part.width, part.height};
                    ASSERT_EQ(where, std::tuple(3 + first, 2, last - first + 1, 2))
                        << width << " wide, " << first << " to " << last << (four ? ", four at a time" : "");
                }
            }
        }
    }
    LayFourAtATime(false);
}

TEST(Blit, ACopyLaidOnlyWithinEachRowsVisibleSpanLaysTheSamePixelsAsAWholeOne) {
    // A sprite in a cell of a sheet: rows wholly clear, rows clear only on one side, a row visible only at its two
    // ends, faint pixels where a row's span begins and ends and clear ones within it, over an output of many colours.
    Pixels sheet(50, 16);
    const PixelRect cell{4, 2, 37, 12};
    const auto pixel = [](int x, int y, std::uint32_t alpha) {
        return alpha << 24 | std::uint32_t(x * 6151 + y * 40503) % 0x1000000;
    };
    const std::pair<int, int> spans[] = {{0, 0},  {0, 37},  {0, 9},  {30, 37}, {5, 6}, {0, 0},
                                         {3, 34}, {17, 25}, {1, 36}, {36, 37}, {0, 1}, {12, 29}};
    for (int y = 0; y < cell.height; ++y) {
        const auto [first, end] = spans[y];
        for (int x = first; x < end; ++x) {
            const bool edge = x == first || x == end - 1;
            const std::uint32_t alpha = edge ? (y % 2 ? 0x01 : 0x40) : x % 5 == 2 ? 0 : (x * 41 + y * 13) % 256;
            sheet.Row(cell.y + y)[cell.x + x] = pixel(x, y, alpha);
        }
    }
    // A pixel outside the cell, which no span of it may reach.
    sheet.Row(1)[10] = sheet.Row(5)[3] = sheet.Row(7)[41] = 0xFFFFFFFF;
    std::vector<RowSpan> rows;
    const PixelRect part = VisibleRows(sheet, cell, rows), found = VisiblePart(sheet, cell);
    EXPECT_EQ(std::tuple(part.x, part.y, part.width, part.height),
              std::tuple(found.x, found.y, found.width, found.height));
    ASSERT_EQ(rows.size(), std::size(spans));
    for (int y = 0; y < cell.height; ++y)
        EXPECT_EQ(std::pair(int{rows[y].first}, int{rows[y].end}), spans[y]) << "row " << y;

    const PixelRect onto{6, 3, cell.width, cell.height};
    const PixelRect clips[] = {{0, 0, 52, 20}, {9, 0, 52, 20}, {0, 0, 20, 20},  {0, 6, 52, 20},
                               {0, 0, 52, 9},  {14, 5, 17, 4}, {40, 0, 12, 20}, {0, 0, 7, 20}};
    for (const bool four : {false, true}) {
        LayFourAtATime(four);
        for (const std::uint32_t color : {0xFFFFFFFFu, 0x80FFB347u, 0xFF6080FFu, 0x04FFFFFFu}) {
            for (const bool mirrored : {false, true}) {
                for (const PixelRect& clip : clips) {
                    Output whole(52, 20, 0), spanned(52, 20, 0);
                    for (Output* output : {&whole, &spanned}) {
                        for (int i = 0; i < 52 * 20; ++i) output->pixels.argb[i] = 0xFF000000 | pixel(i, 7, 0);
                    }
                    const CopyStyle style{.color = color, .mirrored = mirrored};
                    CopyPixels(whole.target(), sheet, cell, onto, clip, style);
                    CopyStyle withRows = style;
                    withRows.rows = rows.data();
                    CopyPixels(spanned.target(), sheet, cell, onto, clip, withRows);
                    ASSERT_EQ(spanned.pixels.argb, whole.pixels.argb)
                        << "colour " << std::hex << color << std::dec << ", mirrored " << mirrored << ", clip "
                        << clip.x << "," << clip.y << " " << clip.width << "x" << clip.height
                        << (four ? ", four at a time" : "");
                }
            }
        }
    }
    LayFourAtATime(false);

    // One pixel, clear or not.
    for (const std::uint32_t only : {0u, 0x01FFFFFFu, 0x80123456u}) {
        Pixels dot(1, 1);
        dot.argb[0] = only;
        std::vector<RowSpan> dotRows;
        VisibleRows(dot, {0, 0, 1, 1}, dotRows);
        ASSERT_EQ(dotRows.size(), 1u);
        EXPECT_EQ(dotRows[0].end - dotRows[0].first, only >> 24 ? 1 : 0);
        Output whole(3, 3, 0x204060), spanned(3, 3, 0x204060);
        CopyPixels(whole.target(), dot, {0, 0, 1, 1}, {1, 1, 1, 1}, {0, 0, 3, 3}, {});
        CopyPixels(spanned.target(), dot, {0, 0, 1, 1}, {1, 1, 1, 1}, {0, 0, 3, 3}, {.rows = dotRows.data()});
        EXPECT_EQ(spanned.pixels.argb, whole.pixels.argb) << std::hex << only;
    }
}

TEST(Blit, RowSpansReachTheLastPixelOfTheWidestPartTheyCanTellAndNoneAreMadeForAWiderOne) {
    // Each row visible from its fourth pixel to its very last, which a span must still reach.
    for (const int width : {65535, 65536}) {
        Pixels wide(width, 2);
        for (int y = 0; y < 2; ++y) wide.Row(y)[3] = wide.Row(y)[width - 1] = 0x80FF8040;
        std::vector<RowSpan> rows;
        const PixelRect part = VisibleRows(wide, {0, 0, width, 2}, rows);
        EXPECT_EQ(std::tuple(part.x, part.y, part.width, part.height), std::tuple(3, 0, width - 3, 2));
        if (width > UINT16_MAX) {
            EXPECT_TRUE(rows.empty());
            continue;
        }
        ASSERT_EQ(rows.size(), 2u);
        for (const RowSpan& span : rows) EXPECT_EQ(std::pair(int{span.first}, int{span.end}), std::pair(3, width));
        Output whole(width, 2, 0x102030), spanned(width, 2, 0x102030);
        CopyPixels(whole.target(), wide, {0, 0, width, 2}, {0, 0, width, 2}, {0, 0, width, 2}, {});
        CopyPixels(spanned.target(), wide, {0, 0, width, 2}, {0, 0, width, 2}, {0, 0, width, 2}, {.rows = rows.data()});
        EXPECT_NE(whole.at(width - 1, 1), 0x102030u);
        EXPECT_EQ(spanned.pixels.argb, whole.pixels.argb);
    }
}

TEST(Blit, ACopyChangesNothingBeyondWhereItsPictureIsVisible) {
    // A sprite in a cell of its own, in a sheet: an irregular shape, its faintest pixels at its edges, clear around.
    Pixels sheet(40, 30);
    const PixelRect cell{5, 3, 24, 20};
    for (int y = 6; y < 17; ++y) {
        for (int x = 9 + (y % 3); x < 21 - (y % 2); ++x) {
            const bool edge = y == 6 || y == 16 || x == 9 + (y % 3) || x == 20 - (y % 2);
            sheet.Row(y)[x] = (edge ? 0x01000000u : 0xC0000000u) | 0x30A0F0;
        }
    }
    const PixelRect visible = VisiblePart(sheet, cell);
    EXPECT_EQ(visible.x, 9);
    EXPECT_EQ(visible.y, 6);
    EXPECT_EQ(visible.width, 12);
    EXPECT_EQ(visible.height, 11);
    Pixels clear(8, 8);
    EXPECT_EQ(VisiblePart(clear, {0, 0, 8, 8}).width, 0);

    // Unscaled, stretched either way on each side, mirrored, tinted: nothing outside the reach changes, and the reach
    // is within the target.
    const struct {
        PixelRect rect;
        bool mirrored;
        std::uint32_t color;
    } copies[] = {
        {{7, 9, 24, 20}, false, 0xFFFFFFFF}, {{7, 9, 24, 20}, true, 0xFFFFFFFF},  {{3, 2, 61, 47}, false, 0xFFFFFFFF},
        {{3, 2, 61, 47}, true, 0x80FF8040},  {{11, 5, 13, 9}, false, 0xFFFFFFFF}, {{11, 5, 13, 9}, true, 0xFFFFFFFF},
        {{2, 4, 24, 53}, true, 0xFFFFFFFF},  {{6, 1, 70, 20}, false, 0xFFFFFFFF}, {{4, 4, 17, 37}, false, 0xC0FFFFFF},
    };
    for (const auto& copy : copies) {
        Output output(80, 60, 0x102030);
        CopyPixels(output.target(), sheet, cell, copy.rect, {0, 0, 80, 60},
                   {.color = copy.color, .mirrored = copy.mirrored});
        const PixelRect reach = VisibleReach(cell, visible, copy.rect, copy.mirrored);
        EXPECT_GE(reach.x, copy.rect.x);
        EXPECT_GE(reach.y, copy.rect.y);
        EXPECT_LE(reach.x + reach.width, copy.rect.x + copy.rect.width);
        EXPECT_LE(reach.y + reach.height, copy.rect.y + copy.rect.height);
        EXPECT_LT(std::int64_t{reach.width} * reach.height, std::int64_t{copy.rect.width} * copy.rect.height);
        int changed = 0, outside = 0;
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 80; ++x) {
                if (output.at(x, y) == 0x102030) continue;
                ++changed;
                outside += x < reach.x || y < reach.y || x >= reach.x + reach.width || y >= reach.y + reach.height;
            }
        }
        EXPECT_GT(changed, 0);
        EXPECT_EQ(outside, 0) << copy.rect.width << "x" << copy.rect.height << (copy.mirrored ? ", mirrored" : "");
    }
    EXPECT_EQ(VisibleReach({0, 0, 8, 8}, {}, {0, 0, 16, 16}, false).width, 0);
}

TEST(Blit, ABlendedRowLaysTheSamePixelsEightAtATimeAsFourAtATimeAndOneByOne) {
    if (!EightsAtATime()) GTEST_SKIP() << "the processor takes four at a time only";
    // Each width up to three eights and a few, from each place in a four, of pixels clear, opaque and between, in
    // fours of nothing and fours with some; laid over pixels that are not all opaque, so that a pixel left as it was
    // differs from one laid over with nothing.
    Pixels picture(31, 6), below(40, 6);
    const std::uint32_t alphas[] = {0, 255, 1, 128, 254, 77};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t alpha = (x / 4 + y) % 3 == 0 ? 0 : alphas[(x * 5 + y) % std::size(alphas)];
            picture.Row(y)[x] = alpha << 24 | (std::uint32_t(x) * 6151 + std::uint32_t(y) * 40503) % 0x1000000;
        }
    }
    for (std::size_t i = 0; i < below.argb.size(); ++i) below.argb[i] = std::uint32_t(i * 2654435761u);
    for (int width = 1; width <= 27; ++width) {
        for (int x = 0; x < 4; ++x) {
            const PixelRect source{x, 0, width, picture.height}, rect{x + 3, 0, width, picture.height};
            Pixels eights = below, fours = below;
            CopyPixels({eights.argb.data(), 40, 6, 40}, picture, source, rect, {0, 0, 40, 6}, {});
            LayFourAtATime(true);
            CopyPixels({fours.argb.data(), 40, 6, 40}, picture, source, rect, {0, 0, 40, 6}, {});
            LayFourAtATime(false);
            ASSERT_TRUE(EightsAtATime());
            ASSERT_EQ(eights.argb, fours.argb) << width << " wide from " << x;
        }
    }
}

TEST(Blit, UprightCopiesAndTrianglesLayTheSamePixelsEightAtATimeAsFourAtATime) {
    if (!EightsAtATime()) GTEST_SKIP() << "the processor takes four at a time only";
    // Every opacity, in runs of clear and of opaque too, laid over pixels that are not all opaque.
    Pixels picture(37, 9), below(48, 12);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const int at = y * picture.width + x;
            const std::uint32_t alpha = (x / 5 + y) % 4 == 0 ? 0 : (x / 7 + y) % 4 == 1 ? 255 : at * 7 % 256;
            picture.Row(y)[x] = alpha << 24 | (std::uint32_t(at) * 2654435761u >> 8);
        }
    }
    for (std::size_t i = 0; i < below.argb.size(); ++i)
        below.argb[i] = std::uint32_t(i * 40503u + 12345u) * 2654435761u;
    const auto both = [&](auto lay) { return LaidBothWays(below, lay); };
    const PixelRect whole{0, 0, 48, 12};
    for (const std::uint32_t color : {0xFFFFFFFFu, 0xFFC08040u, 0x80FFFFFFu, 0x01FF00FFu, 0xB3FFFFFFu}) {
        for (const bool blended : {true, false}) {
            for (const bool mirrored : {false, true}) {
                for (int width = 1; width <= 21; ++width) {
                    for (const int x : {0, 3, 6}) {
                        const CopyStyle style{.color = color, .blended = blended, .mirrored = mirrored};
                        const PixelRect source{x, 0, width, picture.height}, rect{x + 5, 1, width, picture.height};
                        // Whole, cut by a clip on both sides, and stretched across and down.
                        for (const auto& [to, clip] : {std::pair{rect, whole},
                                                       {rect, PixelRect{x + 6, 2, width - 2, 5}},
                                                       {PixelRect{2, 0, width + 9, 11}, whole}}) {
                            const auto [eights, fours] =
                                both([&](Target target) { CopyPixels(target, picture, source, to, clip, style); });
                            ASSERT_EQ(eights, fours) << std::hex << color << std::dec << (blended ? " blended" : "")
                                                     << (mirrored ? " mirrored" : "") << " " << width << " wide from "
                                                     << x << " onto " << to.width << "x" << to.height;
                        }
                    }
                }
            }
        }
        // A fill, and triangles whose rows begin and end at each place in an eight, reaching past the picture on each
        // side, where they read its nearest pixels.
        for (int width = 1; width <= 21; ++width) {
            const auto [filled, filledFours] = both([&](Target target) {
                FillPixels(target, {3, 2, width, 7}, whole, color);
            });
            ASSERT_EQ(filled, filledFours) << std::hex << color << std::dec << " " << width << " wide";
            const float left = 1.3f + width % 8 * 0.9f, right = left + static_cast<float>(width) * 1.7f;
            const BlitVertex corners[3] = {{{left, 0.4f}, {-0.1f, -0.05f}},
                                           {{right, 11.6f}, {1.2f, 1.1f}},
                                           {{left + 0.7f, 11.9f}, {-0.05f, 1.2f}}};
            for (int cut = 0; cut <= 9; ++cut) {
                // Whole, or cut short on the right at each place in an eight, and at the top and bottom.
                const PixelRect clip = cut == 9 ? whole : PixelRect{0, 1, static_cast<int>(left) + 3 + cut, 10};
                const auto [triangle, triangleFours] =
                    both([&](Target target) { CopyTriangle(target, picture, corners, clip, color); });
                ASSERT_EQ(triangle, triangleFours)
                    << std::hex << color << std::dec << " " << width << " wide, cut " << cut;
            }
        }
    }
}

TEST(Blit, ATurnedCopyLaysTheSamePixelsEightAtATimeAsFourAtATime) {
    if (!EightsAtATime()) GTEST_SKIP() << "the processor takes four at a time only";
    // Runs of clear, of opaque and of every opacity between, in a whole picture and in a piece of a larger sheet.
    Pixels sheet(53, 41);
    for (int y = 0; y < sheet.height; ++y) {
        for (int x = 0; x < sheet.width; ++x) {
            const std::uint32_t alpha = (x / 3 + y / 2) % 5 == 0 ? 0
                                        : (x / 4 + y) % 3 == 0   ? 255
                                                                 : (x * 29 + y * 7) % 256;
            sheet.Row(y)[x] = alpha << 24 | std::uint32_t(x * 6151 + y * 40503) % 0x1000000;
        }
    }
    const PixelRect whole{0, 0, sheet.width, sheet.height};
    const struct {
        PixelRect source, rect;
        CopyStyle style;
    } copies[] = {
        {whole, {9, 6, 53, 41}, {.degrees = 7.5, .center = {26.5f, 20.5f}}},
        {whole, {3, 11, 37, 29}, {.color = 0xC080FF40, .degrees = 200.3, .center = {18, 14}}},
        {{7, 5, 31, 27}, {20, 15, 23, 19}, {.mirrored = true, .degrees = -33, .center = {11.5f, 9.5f}}},
        {{7, 5, 31, 27}, {-9, 30, 61, 44}, {.blended = false, .degrees = 90, .center = {30, 22}}},
        {{40, 30, 13, 11}, {19, 18, 9, 7}, {.color = 0xFFFFFF80, .degrees = 135, .center = {4.5f, 3.5f}}},
        // Parts too thin to have pixels inside their edges, and one with only a pixel's worth inside.
        {{40, 30, 1, 5}, {20, 17, 3, 9}, {.degrees = 60, .center = {1.5f, 4.5f}}},
        {{10, 10, 2, 2}, {17, 16, 11, 11}, {.degrees = 17, .center = {5.5f, 5.5f}}},
        {{33, 20, 3, 2}, {15, 19, 13, 8}, {.mirrored = true, .degrees = -100, .center = {6.5f, 4}}},
    };
    // Unnamed, and named so that the part is kept, with what of it is clear found once.
    for (const std::uint64_t name : {0, 4243}) {
        for (const auto& copy : copies) {
            CopyStyle style = copy.style;
            style.picture = name;
            for (const PixelRect& clip : {PixelRect{0, 0, 77, 63}, PixelRect{13, 9, 29, 37}, PixelRect{22, 20, 3, 5}}) {
                Output eights(77, 63, 0x204060), fours(77, 63, 0x204060);
                CopyPixels(eights.target(), sheet, copy.source, copy.rect, clip, style);
                LayFourAtATime(true);
                CopyPixels(fours.target(), sheet, copy.source, copy.rect, clip, style);
                LayFourAtATime(false);
                ASSERT_TRUE(EightsAtATime());
                EXPECT_EQ(eights.pixels.argb, fours.pixels.argb)
                    << copy.style.degrees << " degrees, clip " << clip.x << "," << clip.y << " " << clip.width << "x"
                    << clip.height << ", picture " << name;
            }
        }
    }
}

TEST(Blit, TurnedCopiesLaySamePixelsEightAtATimeAsFourAtATimeAtEveryAngleSizeAndTint) {
    if (!EightsAtATime()) GTEST_SKIP() << "the processor takes four at a time only";
    // Rays from the middle out to the edges with clear between them and in the corners, and a round sign with a clear
    // margin around it: long runs of wholly clear pixels, inside the picture and at its edge.
    Pixels sheet(96, 48);
    for (int y = 0; y < sheet.height; ++y) {
        for (int x = 0; x < sheet.width; ++x) {
            const float dx = float(x % 48) - 23.5f, dy = float(y) - 23.5f;
            const float far = std::sqrt(dx * dx + dy * dy);
            std::uint32_t alpha = 0;
            if (x < 48) {
                const float turn = std::atan2(dy, dx) * 6;
                alpha = std::cos(turn) > 0.4f ? std::uint32_t(std::min(255.0f, 300 - far * 5)) : 0;
            } else if (far < 19) {
                alpha = far < 16 ? 255 : std::uint32_t((19 - far) * 80);
            }
            sheet.Row(y)[x] = alpha << 24 | (std::uint32_t(x) * 7919 + std::uint32_t(y) * 104729) % 0x1000000;
        }
    }
    const PixelRect rays{0, 0, 48, 48}, sign{48, 0, 48, 48};
    const double angles[] = {0.25, 3, 30, 45, 89.99, 90, 135, 180, 200.3, 270, 359.75, -100, 1000.5};
    const PixelRect rects[] = {{20, 24, 13, 13}, {14, 16, 29, 29}, {4, 9, 48, 48}, {-8, 2, 83, 61}};
    const std::uint32_t tints[] = {0xFFFFFFFF, 0xB3FFFFFF, 0xFF80C0FF, 0x40FF2010};
    int laid = 0;
    // Unnamed, and named so that each part is kept from one copy to the next, with what of it is clear found once.
    const std::uint64_t names[] = {0, 4242};
    for (const std::uint64_t name : names) {
        for (const PixelRect& source : {rays, sign}) {
            for (const double degrees : angles) {
                for (const PixelRect& rect : rects) {
                    for (const std::uint32_t color : tints) {
                        for (const int way : {0, 1, 2, 3}) {
                            const CopyStyle style{.color = color,
                                                  .blended = way != 3,
                                                  .mirrored = way % 2 == 1,
                                                  .degrees = degrees,
                                                  .center = {rect.width * 0.5f, rect.height * 0.5f},
                                                  .picture = name};
                            const PixelRect clip = way == 2 ? PixelRect{21, 17, 30, 26} : PixelRect{0, 0, 70, 64};
                            Output eights(70, 64, 0), fours(70, 64, 0);
                            for (std::size_t i = 0; i < eights.pixels.argb.size(); ++i)
                                eights.pixels.argb[i] = fours.pixels.argb[i] =
                                    0xFF000000 | std::uint32_t(i * 2654435761u);
                            const auto before = eights.pixels.argb;
                            CopyPixels(eights.target(), sheet, source, rect, clip, style);
                            LayFourAtATime(true);
                            CopyPixels(fours.target(), sheet, source, rect, clip, style);
                            LayFourAtATime(false);
                            ASSERT_TRUE(EightsAtATime());
                            ASSERT_EQ(eights.pixels.argb, fours.pixels.argb)
                                << (source.x == 0 ? "rays" : "sign") << " at " << degrees << " degrees onto "
                                << rect.width << "x" << rect.height << " tinted " << std::hex << color << std::dec
                                << ", way " << way << ", picture " << name;
                            laid += eights.pixels.argb != before;
                        }
                    }
                }
            }
        }
    }
    // Every copy lays something.
    EXPECT_EQ(laid, std::ssize(names) * 2 * std::ssize(angles) * std::ssize(rects) * std::ssize(tints) * 4);

    // Onto blue, where something must be laid.
    const auto onBlue = [&](int width, int height, PixelRect source, PixelRect rect, const CopyStyle& style) {
        const Output blue(width, height, 0x336699);
        auto laid = LaidBothWays(blue.pixels, [&](Target target) {
            CopyPixels(target, sheet, source, rect, {0, 0, width, height}, style);
        });
        EXPECT_NE(std::ranges::count(laid.first, 0xFF336699), std::ssize(laid.first));
        return laid;
    };
    // A long thin copy turned a little or a lot: each row has a short run somewhere far along it.
    const PixelRect strip{3, 22, 40, 3};
    for (const double degrees : {0.01, 0.7, 30.0, 89.5, 151.0}) {
        for (const PixelRect& rect : {PixelRect{30, 200, 1400, 3}, PixelRect{-300, 150, 1900, 2}}) {
            const CopyStyle style{.degrees = degrees, .center = {rect.width * 0.5f, 1.5f}};
            const auto [eights, fours] = onBlue(1500, 400, strip, rect, style);
            ASSERT_EQ(eights, fours) << degrees << " degrees onto " << rect.width;
        }
    }

    // The sign shrunk to a few pixels, so that each step along a row crosses many of its pixels, and stretched far
    // beyond the output each way, turned about a point on it.
    for (const double degrees : {0.001, 44.5, 90.0, 179.999, 270.01, -33.0}) {
        for (const PixelRect& rect : {PixelRect{30, 25, 1, 1}, PixelRect{33, 20, 3, 2}, PixelRect{10, 10, 5, 40},
                                      PixelRect{-2000, 30, 4010, 6}}) {
            for (const bool mirrored : {false, true}) {
                const CopyStyle style{
                    .mirrored = mirrored, .degrees = degrees, .center = {rect.width * 0.5f, rect.height * 0.5f}};
                const auto [eights, fours] = onBlue(70, 64, sign, rect, style);
                ASSERT_EQ(eights, fours) << degrees << " degrees onto " << rect.width << "x" << rect.height
                                         << ", mirrored " << mirrored;
            }
        }
    }
}

TEST(Blit, ACopyTurnedByNoNumberOfDegreesLaysNothing) {
    Pixels sheet(24, 20);
    std::ranges::fill(sheet.argb, 0xFFC08040);
    const Output blue(40, 30, 0x336699);
    for (const double degrees : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        // A named part twice, the second time kept from the first.
        for (int time = 0; time < 2; ++time) {
            const auto [eights, fours] = LaidBothWays(blue.pixels, [&](Target target) {
                CopyPixels(target, sheet, {0, 0, 24, 20}, {5, 4, 30, 22}, {0, 0, 40, 30},
                           {.degrees = degrees, .center = {15, 11}, .picture = 77});
            });
            EXPECT_EQ(eights, blue.pixels.argb) << degrees;
            EXPECT_EQ(fours, blue.pixels.argb) << degrees;
        }
    }
}

TEST(Blit, TurnedCopiesOfNamedPicturesAreLaidAsUnnamedOnesAreWhicheverWereLaidBefore) {
    Pixels sheet(40, 30);
    const auto paint = [&](std::uint32_t seed) {
        for (int y = 0; y < sheet.height; ++y) {
            for (int x = 0; x < sheet.width; ++x) {
                const std::uint32_t alpha = (x + y) % 7 == 0 ? 0 : (x * 13 + y * 5 + seed) % 256;
                sheet.Row(y)[x] = alpha << 24 | (std::uint32_t(x) * 6151 + std::uint32_t(y) * 40503 + seed) % 0x1000000;
            }
        }
    };
    // Six parts of one picture, more than are kept, some of them the same place in a different size; then the same
    // pixels changed in place under a new name.
    const PixelRect sources[] = {{0, 0, 40, 30},  {3, 4, 17, 11}, {3, 4, 17, 12},
                                 {20, 9, 13, 21}, {5, 2, 9, 9},   {30, 0, 10, 8}};
    const auto lay = [&](Output& output, PixelRect source, std::uint64_t name, double degrees) {
        CopyPixels(output.target(), sheet, source, {6, 5, 31, 23}, {0, 0, 45, 35},
                   {.color = 0xE0FFC080, .degrees = degrees, .center = {15.5f, 11.5f}, .picture = name});
    };
    // Each part again while it is kept, and the last parts kept first under the new name.
    const int order[] = {0, 1, 0, 2, 1, 3, 2, 4, 3, 5, 4, 0, 5, 5};
    paint(0);
    for (const std::uint64_t name : {7, 8}) {
        if (name == 8) paint(91);
        for (int step = 0; step < static_cast<int>(std::size(order)); ++step) {
            const int part = name == 7 ? order[step] : order[std::size(order) - 1 - step];
            const double degrees = 11.5 + 23 * step;
            Output named(45, 35, 0x204060), unnamed(45, 35, 0x204060);
            lay(named, sources[part], name, degrees);
            // An unnamed copy takes no part that was kept from any other.
            lay(unnamed, sources[part], 0, degrees);
            ASSERT_EQ(named.pixels.argb, unnamed.pixels.argb) << "picture " << name << ", step " << step;
        }
    }
}

TEST(Blit, AMirroredCopyIsTheCopyTurnedOverFromLeftToRight) {
    const SpriteOnASheet sprite({3, 4, 5, 3});
    for (const PixelRect rect : {PixelRect{6, 7, 5, 3}, PixelRect{5, 6, 11, 7}}) {
        const Output plain = Laid(sprite, {"plain", rect, {}}),
                     mirrored = Laid(sprite, {"mirrored", rect, {.mirrored = true}});
        for (int y = rect.y; y < rect.y + rect.height; ++y) {
            for (int x = rect.x; x < rect.x + rect.width; ++x)
                ASSERT_EQ(mirrored.at(x, y), plain.at(2 * rect.x + rect.width - 1 - x, y)) << x << "," << y;
        }
    }
}

TEST(Blit, AFanOfTrianglesLaysEachPixelOfItsSquareOnceWhereverItsCentreAndCornersFall) {
    // Half opaque white over black: a pixel laid twice shows lighter, one left out black.
    Pixels picture(1, 1);
    picture.argb[0] = 0x80FFFFFF;
    const std::uint32_t once = [&] {
        Output output(1, 1, 0x000000);
        CopyPixels(output.target(), picture, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}, {});
        return output.at(0, 0);
    }();
    for (const float offset : {0.f, 0.25f, 0.5f, 0.73f}) {
        for (const Vec2 centre : {Vec2{40, 40}, Vec2{13.3f, 61.9f}, Vec2{70.5f, 10.5f}}) {
            // The square from (5, 5) to (75, 75), shifted by the offset, its rim walked through a few points per side.
            const float low = 5 + offset, high = 75 + offset;
            const std::vector<Vec2> rim{{low, low},   {40.1f, low}, {high, low},  {high, 33.3f},
                                        {high, high}, {low, high},  {low, 52.6f}, {low, low}};
            Output output(80, 80, 0x000000);
            for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
                const BlitVertex corners[3] = {{centre, {}}, {rim[i], {}}, {rim[i + 1], {}}};
                CopyTriangle(output.target(), picture, corners, {0, 0, 80, 80}, 0xFFFFFFFF);
            }
            for (int y = 0; y < 80; ++y) {
                for (int x = 0; x < 80; ++x) {
                    // A centre on the square's own edge belongs to it or to its neighbour, as the edge faces.
                    const auto within = [&](float at) { return at > low && at < high; };
                    const auto beyond = [&](float at) { return at < low || at > high; };
                    const std::uint32_t shown = output.at(x, y);
                    ASSERT_TRUE(shown == 0 || shown == once) << x << "," << y << " laid twice, offset " << offset;
                    if (within(x + 0.5f) && within(y + 0.5f)) {
                        ASSERT_EQ(shown, once) << x << "," << y << " left out, offset " << offset;
                    }
                    if (beyond(x + 0.5f) || beyond(y + 0.5f)) {
                        ASSERT_EQ(shown, 0u) << x << "," << y << " outside, offset " << offset;
                    }
                }
            }
        }
    }
}

TEST(Blit, ATriangleOfASpriteReadsOnlyTheSpriteAndKeepsToItsClip) {
    for (const PixelRect area : {PixelRect{3, 4, 5, 3}, PixelRect{11, 11, 5, 3}}) {
        const SpriteOnASheet sprite(area);
        const auto uv = [&](float x, float y) {
            return Vec2{(area.x + x * area.width) / sprite.sheet.width,
                        (area.y + y * area.height) / sprite.sheet.height};
        };
        // The sprite laid on 10x6 pixels at (4, 5) as two triangles, the second with corners that fall between pixels.
        const BlitVertex first[3] = {{{4, 5}, uv(0, 0)}, {{14, 5}, uv(1, 0)}, {{14, 11}, uv(1, 1)}};
        const BlitVertex second[3] = {{{4.3f, 5.4f}, uv(0, 0)}, {{13.7f, 10.6f}, uv(1, 1)}, {{4.3f, 10.6f}, uv(0, 1)}};
        const auto laid = [&](PixelRect clip) {
            Output output(24, 24, 0x000000);
            CopyTriangle(output.target(), sprite.sheet, first, clip, 0xFFFFFFFF);
            CopyTriangle(output.target(), sprite.sheet, second, clip, 0xFFFFFFFF);
            return output;
        };
        const Output whole = laid({0, 0, 24, 24}), cut = laid({7, 0, 3, 24});
        int green = 0;
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) {
                ASSERT_EQ(whole.at(x, y) & 0xFF00FF, 0u) << x << "," << y;
                green += (whole.at(x, y) >> 8 & 255) > 0;
                ASSERT_EQ(cut.at(x, y), x >= 7 && x < 10 ? whole.at(x, y) : 0u) << x << "," << y;
            }
        }
        EXPECT_GT(green, 40);
    }
}

}  // namespace
}  // namespace orv
