/*
 * Encodes generated tiles, decodes them again and compares the pixels, then feeds the decoder
 * damaged codes that it must refuse. A tile is described by its size and a formula, which Made
 * turns into the row-by-row pixels that Encode takes together with the width. The code itself does
 * not say how many pixels it stands for: Decode is told the coded count and the width, and the
 * span it writes to decides how much is wanted. That span may be shorter than the tile, and this
 * changes what Decode can notice.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "engine/draw/TileCode.h"

namespace orv {
namespace {

struct Case {
    std::string name;
    std::size_t width, height;
    std::function<std::uint32_t(std::size_t x, std::size_t y)> pixel;
};

// Row after row from the top, so the pixel at (x, y) lies at y * width + x, the order in which the
// tests hand tiles to the coder.
std::vector<std::uint32_t> Made(const Case& tile) {
    std::vector<std::uint32_t> pixels;
    for (std::size_t y = 0; y < tile.height; ++y)
        for (std::size_t x = 0; x < tile.width; ++x) pixels.push_back(tile.pixel(x, y));
    return pixels;
}

// Seeds a fresh generator from the position and takes its first number, so the noise is the same
// in each run and does not depend on the order of calls. Seeds differ within a tile as long as it
// is no wider than 4099.
std::uint32_t Noise(std::size_t x, std::size_t y) { return std::uint32_t(std::mt19937(std::uint32_t(y * 4099 + x))()); }

TEST(TileCodeTest, EveryTileComesBackAsItWasWhole) {
    const std::uint32_t longestRun = tile_code::LongestRun;
    // The one-row tiles are as wide as LongestRun or one or two pixels wider, so that runs end
    // just at the limit and just beyond it. In the last case 96 equal pixels are followed by a
    // white one, while the row number in the colour breaks runs at row ends too, which yields many
    // different lengths.
    const std::vector<Case> cases = {
        {"all clear", 64, 64, [](auto, auto) { return 0u; }},
        {"one colour", 64, 64, [](auto, auto) { return 0xFF336699u; }},
        {"clear but coloured", 64, 64, [](auto, auto) { return 0x00FF8040u; }},
        {"one pixel", 1, 1, [](auto, auto) { return 0x80123456u; }},
        {"one clear pixel", 1, 1, [](auto, auto) { return 0u; }},
        {"gradients", 64, 64,
         [](auto x, auto y) { return 0xFF000000u | std::uint32_t(x * 4) << 16 | std::uint32_t(y * 4) << 8 | 0x40; }},
        {"steps of every size and wrapping", 61, 37,
         [](auto x, auto y) {
             // Goes from 1 in the first row to 253 in the last. In row 1 it is 8: red goes 0, 8,
             // 16, green 0, 24, 48 and blue 255, 247, 239, each wrapping within its own byte.
             const std::uint32_t step = std::uint32_t(y * 7 + 1);
             return 0xFF000000u | (std::uint32_t(x * step) & 0xFF) << 16 | (std::uint32_t(x * step * 3) & 0xFF) << 8 |
                    (std::uint32_t(255 - x * step) & 0xFF);
         }},
        {"an edge fading out", 64, 64,
         [](auto x, auto y) {
             // The alpha wraps as well: at (16, 16) the product is 256 and the pixel is clear
             // again. The colour part stays below 0x01000000, so it does not spill into the alpha
             // it is joined with.
             return std::uint32_t(x * y) % 256 << 24 | std::uint32_t(0x806040 + x * 0x010101 + y * 0x000300);
         }},
        {"rows alike", 5, 64, [](auto x, auto) { return std::uint32_t(x * 2654435761u); }},
        {"a few colours over and over", 64, 63,
         [](auto x, auto y) {
             constexpr std::uint32_t colours[] = {0xFF102030, 0x00000000, 0x80FF00FF, 0xFFFFFFFF, 0x7F7F7F7F};
             // Neighbours in a row are three places apart in the list, so no two of them are
             // alike, yet the same five colours keep coming back.
             return colours[(x * 3 + y) % 5];
         }},
        {"random noise", 64, 64, Noise},
        {"noise, short and narrow", 13, 3, Noise},
        {"the longest run", longestRun, 1, [](auto, auto) { return 0xFFABCDEFu; }},
        {"the longest run and one over", longestRun + 2, 1, [](auto, auto) { return 0xFFABCDEFu; }},
        {"the longest run and one other", longestRun + 1, 1,
         [=](auto x, auto) { return x == longestRun ? 0xFF000001u : 0xFFABCDEFu; }},
        {"the longest run of zeros after one pixel", longestRun + 2, 1,
         [](auto x, auto) { return x == 0 ? 0xFF000001u : 0u; }},
        {"the longest run of zeros from the start, and one over", longestRun + 2, 1,
         [=](auto x, auto) { return x == longestRun + 1 ? 0x01000000u : 0u; }},
        {"a run of every length", 200, 20,
         [](auto x, auto y) { return (x + y * 200) % 97 < 96 ? 0xFF000000u | std::uint32_t(y) : 0xFFFFFFFFu; }},
    };
    for (const Case& tile : cases) {
        SCOPED_TRACE(tile.name);
        const std::vector<std::uint32_t> pixels = Made(tile);
        // Bytes that are there beforehand show that Encode adds to the end and leaves them alone;
        // what follows them is the tile's own code.
        std::vector<std::uint8_t> code = {1, 2, 3};
        tile_code::Encode(pixels, tile.width, code);
        // Stops here if the bytes are gone, since the iterator and the subtraction below would
        // otherwise leave the vector.
        ASSERT_GE(code.size(), 3u);
        EXPECT_THAT(std::vector(code.begin(), code.begin() + 3), testing::ElementsAre(1, 2, 3)) << "appended";
        const std::span<const std::uint8_t> own(code.data() + 3, code.size() - 3);
        EXPECT_LE(own.size(), pixels.size() * 4) << "never more than the pixels themselves";
        // A filler, so that a pixel which Decode leaves unwritten shows up as a difference.
        std::vector<std::uint32_t> back(pixels.size(), 0xDEADBEEF);
        ASSERT_TRUE(tile_code::Decode(own, pixels.size(), tile.width, back));
        EXPECT_TRUE(back == pixels);
        // Only the first rows, as a sprite in the top of a tile asks for: the rest is neither needed nor written.
        const std::size_t rows = (tile.height + 1) / 2, some = rows * tile.width;
        // The rows are rounded up, so a tile one row high is still asked for whole; of 37 rows 19
        // are wanted. The buffer keeps its full size, and the filler behind the wanted part must
        // survive.
        std::vector<std::uint32_t> top(pixels.size(), 0xDEADBEEF);
        // The count stays that of the whole tile even though fewer pixels are wanted: it describes
        // the code, not the request.
        ASSERT_TRUE(tile_code::Decode(own, pixels.size(), tile.width, std::span(top).first(some)));
        EXPECT_TRUE(std::equal(top.begin(), top.begin() + some, pixels.begin()));
        EXPECT_TRUE(
            std::all_of(top.begin() + some, top.end(), [](std::uint32_t pixel) { return pixel == 0xDEADBEEF; }));
    }
}

TEST(TileCodeTest, FlatAndClearTilesTakeAFewBytesAndNoiseIsKeptAsItIs) {
    std::vector<std::uint8_t> code;
    tile_code::Encode(std::vector<std::uint32_t>(64 * 64, 0xFF336699), 64, code);
    EXPECT_LE(code.size(), 8u);
    // Encode appends, so without this the size below would include the flat tile.
    code.clear();
    const std::vector<std::uint32_t> noise = Made({"", 64, 64, Noise});
    tile_code::Encode(noise, 64, code);
    // Four bytes a pixel, just as in memory. The sizes must agree before memcmp, which reads that
    // many bytes from both sides.
    ASSERT_EQ(code.size(), noise.size() * 4);
    EXPECT_EQ(std::memcmp(code.data(), noise.data(), code.size()), 0);
}

TEST(TileCodeTest, ACodeCutShortOrOfOtherPixelsIsRefused) {
    const Case edge{"", 64, 64, [](auto x, auto y) {
                        return std::uint32_t(x * y) % 256 << 24 | std::uint32_t(0x806040 + x * 0x010101 + y * 3);
                    }};
    const std::vector<std::uint32_t> pixels = Made(edge);
    std::vector<std::uint8_t> code;
    tile_code::Encode(pixels, 64, code);
    // Makes sure that this tile is really compressed and not kept as plain pixels, so that the
    // cuts below fall into coded steps.
    ASSERT_LT(code.size(), pixels.size() * 4);
    std::vector<std::uint32_t> back(pixels.size());
    // Nothing, a single byte, half, and all but the last byte: even the smallest loss must be
    // noticed.
    for (const std::size_t cut : {std::size_t{0}, std::size_t{1}, code.size() / 2, code.size() - 1})
        EXPECT_FALSE(tile_code::Decode(std::span(code).first(cut), pixels.size(), 64, back)) << cut;
    // More pixels asked for than were coded.
    back.resize(pixels.size() + 1);
    EXPECT_FALSE(tile_code::Decode(code, pixels.size(), 64, back));
    // Codes that stand for more than the pixels coded, or for pixels that were never there, read whole.
    std::vector<std::uint8_t> longer = code;
    // Adds a step after the 4096 pixels are complete. It is refused when the whole tile is wanted,
    // but goes unnoticed at the end of this test, where 64 pixels are enough.
    longer.push_back(0xC0);
    const struct {
        const char* name;
        std::vector<std::uint8_t> code;
        std::size_t coded, width;
    } wrong[] = {
        {"a step past the last pixel", longer, pixels.size(), 64},
        {"a run past the last pixel", {0x41, 0xC1}, 2, 2},
        {"a long run past the last pixel", {0x41, 0xD0, 0x00}, 17, 17},
        {"the pixel above, in the first row", {0x41, 0xF3}, 2, 2},
        {"the pixel above, in rows of nothing", {0x41, 0xF3}, 2, 0},
        {"no step of that kind", {0xFE}, 2, 2},
        {"a step of alpha without its colour", {0xF2, 0x80, 0x40, 0x88}, 2, 2},
    };
    for (const auto& [name, wrongCode, coded, width] : wrong) {
        // As large as the coded count, so that the decoder has to read to the end and cannot stop
        // before the faulty step.
        std::vector<std::uint32_t> whole(coded);
        EXPECT_FALSE(tile_code::Decode(wrongCode, coded, width, whole)) << name;
    }
    // The same steps stand for what they do where they end in time.
    std::vector<std::uint32_t> two(2);
    // The second code differs from the refused {0x41, 0xC1} only in its last byte, so that refusal
    // is about the length and not about the kind of step.
    EXPECT_TRUE(tile_code::Decode(std::vector<std::uint8_t>{0x41, 0x42}, 2, 2, two));
    EXPECT_TRUE(tile_code::Decode(std::vector<std::uint8_t>{0x41, 0xC0}, 2, 2, two));
    // A code read only in part cannot tell what comes after the pixels asked for.
    EXPECT_TRUE(tile_code::Decode(longer, pixels.size(), 64, std::span(back).first(64)));
}

}  // namespace
}  // namespace orv
