/*
 * Checks how marked-up text is turned into placed characters, and how glyphs are drawn and kept.
 * Two helpers flatten an arrangement into strings, one showing each letter's style and the other
 * the line breaks, so that expectations can be read as text. The glyph tests compare outlines with
 * a plain calculation for each pixel, and ask for the same glyphs again after many others.
 * Arrangement ids are compared for equality only, never with fixed values.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>

#include "engine/Format.h"
#include "engine/draw/Font.h"
#include "engine/draw/TextLayout.h"

namespace orv {
namespace {

using testing::ElementsAre;

/// Each letter with what the tags made of it: * bold, / italic, @ its size, # its colour.
std::vector<std::string> Letters(std::string_view text, bool rich = true) {
    std::vector<std::string> letters;
    for (const auto& character : TextLayout::Arrange(text, {.rich = rich}, TextLayout::Unbounded).characters) {
        // The cast keeps one byte of the code point, so this helper suits ASCII text only.
        std::string letter(1, static_cast<char>(character.codePoint));
        if (character.bold) letter += '*';
        if (character.italic) letter += '/';
        // Untagged text is arranged at size 20, so only a size that differs is written out.
        if (character.fontSize != 20) letter += Format("@{0}", character.fontSize);
        if (const auto color = character.color)
            letter +=
                fmt::format("#{:02x}{:02x}{:02x}", ToInt(color->r * 255), ToInt(color->g * 255), ToInt(color->b * 255));
        letters.push_back(letter);
    }
    return letters;
}

/// The lines that the text falls into at this width.
std::vector<std::u32string> Lines(std::string_view text, float width) {
    std::vector<std::u32string> lines;
    // No baseline is expected at -1, so the first character opens the first line; after that, each
    // change of pen height opens another.
    float lastBaseline = -1;
    for (const auto& character : TextLayout::Arrange(text, {}, width).characters) {
        if (character.pen.y != lastBaseline) lines.emplace_back();
        lastBaseline = character.pen.y;
        lines.back() += character.codePoint;
    }
    return lines;
}

TEST(TextLayoutTest, TagsNestAndCloseInOrder) {
    // Closing the inner colour brings the outer one back, not the default: g is red again after
    // the green f.
    EXPECT_THAT(Letters("a<b>b</b><i>c</i><size=40>d</size><color=#FF0000>e<color=#00ff00>f</color>g</color>h"),
                ElementsAre("a", "b*", "c/", "d@40", "e#ff0000", "f#00ff00", "g#ff0000", "h"));
    EXPECT_THAT(Letters("<b><i><size=30>x</size>y</b>z</i>"), ElementsAre("x*/@30", "y*/", "z/"));
    EXPECT_EQ(StripTags("<color=#123456>金币</color> <b>+5</b>"), "金币 +5");
}

TEST(TextLayoutTest, WhatIsNoTagStaysText) {
    EXPECT_THAT(Letters("<u>"), ElementsAre("<", "u", ">"));
    EXPECT_THAT(Letters("<color=red>"), ElementsAre("<", "c", "o", "l", "o", "r", "=", "r", "e", "d", ">"));
    // A size that is no number and a tag that is never finished both stay as letters, to the last
    // character.
    EXPECT_THAT(Letters("<size=big><b"), ElementsAre("<", "s", "i", "z", "e", "=", "b", "i", "g", ">", "<", "b"));
    EXPECT_THAT(Letters("<b>x", false), ElementsAre("<", "b", ">", "x"));
    // A stray closing tag closes nothing, and what follows is as it says.
    EXPECT_THAT(Letters("</b></i></size></color><b>x</b>y"), ElementsAre("x*", "y"));
}

TEST(TextLayoutTest, ChineseWrapsWithoutSpacesButKeepsPunctuationAndWordsTogether) {
    // Advances are per unit of font size, so times 20 this is one Chinese character's width in the
    // default style, and the widths below count in characters.
    const float glyph = Font::Advance(U'一', false) * 20;
    EXPECT_THAT(Lines("一二三四五六七八九十", glyph * 4), ElementsAre(U"一二三四", U"五六七八", U"九十"));
    // Nine characters would fit, but the comma would then begin the second line, so 九 moves down
    // with it.
    EXPECT_THAT(Lines("一二三四五六七八九，十", glyph * 9), ElementsAre(U"一二三四五六七八", U"九，十"));
    // The opening bracket would fit after 一 but may not end a line, so it goes down to stand
    // before 二.
    EXPECT_THAT(Lines("一（二三", glyph * 2.5f), ElementsAre(U"一", U"（二", U"三"));
    // The space stays at the end of the line it breaks, and the word moves down whole. A line
    // break is likewise kept as the last character of its line, so an empty line holds just that.
    EXPECT_THAT(Lines("一二 Orvanthe", glyph * 5), ElementsAre(U"一二 ", U"Orvanthe"));
    EXPECT_THAT(Lines("一\n\n二", glyph * 5), ElementsAre(U"一\n", U"\n", U"二"));
}

TEST(TextLayoutTest, AnOutlineCoversEachPixelAsTheInkNearItWeighedByItsDistance) {
    // Glyphs narrower and wider than sixteen pixels, grown by reaches that take them past that.
    for (const auto& [codePoint, size, bold] :
         {std::tuple{U'未', 60, true}, {U'5', 23, true}, {U'8', 16, false}, {U'/', 11, false}, {U'W', 36, false}}) {
        const Font::Glyph& ink = Font::Rasterize(codePoint, size, bold, 0);
        // Outside the glyph there is no ink, so the search below may reach past its edges without
        // a check of its own.
        const auto inkAt = [&](int x, int y) {
            return x < 0 || y < 0 || x >= ink.width || y >= ink.height ? 0 : ink.coverage[y * ink.width + x];
        };
        for (const float radius : {0.5f, 1.f, 2.f, 2.5f, 3.5f, 4.5f}) {
            const Font::Glyph& grown = Font::Rasterize(codePoint, size, bold, radius);
            // A fraction of a pixel still needs a whole one on each side: a radius of 2.5 adds 3
            // to the left and 3 to the right, 6 to the width.
            const int reach = ToInt(std::ceil(radius));
            ASSERT_EQ(grown.width, ink.width + 2 * reach);
            ASSERT_EQ(grown.height, ink.height + 2 * reach);
            EXPECT_EQ(grown.left, ink.left - reach);
            int wrong = 0;
            for (int y = 0; y < grown.height; ++y) {
                for (int x = 0; x < grown.width; ++x) {
                    int most = 0;
                    for (int dy = -reach; dy <= reach; ++dy) {
                        for (int dx = -reach; dx <= reach; ++dx) {
                            // Ink counts in full up to the radius and fades to nothing over one
                            // pixel more. At radius 0.5, a neighbour at distance 1 weighs 256 *
                            // 0.5 = 128, so ink of 255 there gives 255 * 128 >> 8 = 127. Full
                            // weight is 256, not 255, so that the shift gives the ink back
                            // unchanged.
                            const int weight = ToInt(256 * Clamp01(radius + 1 - Vec2(dx, dy).Length()));
                            // The grown picture starts `reach` pixels further left and up, so that
                            // is taken off to get the ink's own coordinates. The strongest weighed
                            // ink wins; nothing is summed.
                            most = std::max(most, inkAt(x - reach - dx, y - reach - dy) * weight >> 8);
                        }
                    }
                    wrong += grown.coverage[y * grown.width + x] != most;
                }
            }
            EXPECT_EQ(wrong, 0) << size << " at " << radius;
        }
    }
}

TEST(TextLayoutTest, ArrangementsAlikeShareTheirIdAndAnyDifferenceInWhatIsLaidSetsThemApart) {
    const auto id = [](std::string_view text, TextStyle style = {}, float width = TextLayout::Unbounded,
                       float zoom = 1) { return TextLayout::Arrange(text, style, width, zoom).id; };
    EXPECT_EQ(id("12/340"), id("12/340"));
    EXPECT_EQ(id("<b>12</b>/340"), id("<b>12</b>/340"));
    // The width itself is not part of the id, only the placing that comes of it; the narrow width
    // below does change the id, as the text wraps there.
    EXPECT_EQ(id("12/340", {}, 500), id("12/340", {}, 800)) << "wrapped nowhere at either width";

    // Line height and alignment are tried on two lines of unequal length, where either one moves
    // characters.
    const std::vector<std::tuple<const char*, std::uint64_t, std::uint64_t>> apart = {
        {"a digit", id("12/340"), id("12/341")},
        {"two swapped", id("12/340"), id("21/340")},
        {"bold", id("12/340"), id("12/340", {.bold = true})},
        {"a bold tag", id("12/340"), id("<b>12</b>/340")},
        {"italic", id("12/340"), id("<i>12/340</i>")},
        {"a tag's colour", id("12/340"), id("12/<color=#ff0000>340</color>")},
        {"another colour", id("12/<color=#ff0000>340</color>"), id("12/<color=#ff0001>340</color>")},
        {"the font size", id("12/340"), id("12/340", {.fontSize = 21})},
        {"the zoom", id("12/340"), id("12/340", {}, TextLayout::Unbounded, 1.25f)},
        {"a size tag", id("12/340"), id("12/<size=21>340</size>")},
        {"where it wraps", id("12 340"), id("12 340", {}, 30)},
        {"the line height", id("1\n22"), id("1\n22", {.lineHeight = 1.5f})},
        {"the alignment", id("1\n22"), id("1\n22", {.align{{1, 0.5f}}})},
        {"a space more", id("12/340"), id("12/340 ")},
    };
    for (const auto& [what, a, b] : apart) EXPECT_NE(a, b) << what;
}

TEST(TextLayoutTest, AGlyphAskedForAgainAfterTheKeptGlyphsOverflowIsTheSameGlyph) {
    // The large glyphs between overflow what is kept, more than once, and each time all of it goes.
    const auto copy = [](const Font::Glyph& glyph) {
        // Copies the values out, as a glyph returned by reference may be gone once the kept ones
        // are dropped.
        return std::tuple(glyph.left, glyph.top, glyph.width, glyph.coverage);
    };
    const auto five = copy(Font::Rasterize(U'5', 23, true, 0)), outlined = copy(Font::Rasterize(U'5', 23, true, 1.5f));
    // Were the glyph empty, the comparisons below would hold without proving anything.
    EXPECT_GT(std::get<3>(five).size(), 0u);
    // Both small glyphs are asked for again after every large one, so wherever an overflow falls,
    // the very next request has to draw them anew. The outlined one is checked as well, as it is
    // asked for with a radius of its own.
    for (char32_t codePoint = U'一'; codePoint < U'一' + 400; ++codePoint) {
        Font::Rasterize(codePoint, 240, false, 0);
        ASSERT_EQ(copy(Font::Rasterize(U'5', 23, true, 0)), five) << static_cast<int>(codePoint);
        ASSERT_EQ(copy(Font::Rasterize(U'5', 23, true, 1.5f)), outlined) << static_cast<int>(codePoint);
    }
}

}  // namespace
}  // namespace orv
