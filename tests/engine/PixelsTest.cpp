#include <gmock/gmock.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/draw/Pixels.h"

namespace orv {
namespace {

void PutWord(std::string& to, std::uint32_t word) {
    for (int shift = 24; shift >= 0; shift -= 8) to.push_back(static_cast<char>(word >> shift));
}

void PutChunk(std::string& png, const char* type, const std::string& data) {
    PutWord(png, static_cast<std::uint32_t>(data.size()));
    const std::string typed = type + data;
    png += typed;
    PutWord(png, static_cast<std::uint32_t>(
                     crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

/// A PNG of `width` x `height` of colour type `type` (2 for RGB, 3 for a palette), whose rows are `row` each, with the
/// chunks given before its pixels.
std::string Png(int width, int height, int type, const std::string& row,
                const std::vector<std::pair<const char*, std::string>>& chunks) {
    std::string png = "\x89PNG\r\n\x1a\n", header;
    PutWord(header, static_cast<std::uint32_t>(width));
    PutWord(header, static_cast<std::uint32_t>(height));
    header += {8, static_cast<char>(type), 0, 0, 0};
    PutChunk(png, "IHDR", header);
    for (const auto& [chunkType, data] : chunks) PutChunk(png, chunkType, data);
    std::string rows;
    for (int y = 0; y < height; ++y) rows += '\0' + row;
    std::string packed(compressBound(static_cast<uLong>(rows.size())), '\0');
    uLongf size = static_cast<uLongf>(packed.size());
    EXPECT_EQ(compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
                       static_cast<uLong>(rows.size())),
              Z_OK);
    packed.resize(size);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", "");
    return png;
}

TEST(PixelsTest, APictureWithOneClearColourDecodesItClear) {
    // Such pictures are read with a colour key, whose pixels a copy passes over: they must come out clear, whatever
    // the memory they are given held before.
    constexpr int Side = 16;
    std::string palette(Side, '\0'), rgb;
    for (int x = 0; x < Side; ++x) {
        palette[std::size_t(x)] = static_cast<char>(x % 2);
        rgb += x % 2 ? std::string{'\xc8', '\x64', '\x32'} : std::string{'\x0a', '\x14', '\x1e'};
    }
    const struct {
        const char* name;
        std::string png;
    } cases[] = {
        {"a palette with one clear entry",
         Png(Side, Side, 3, palette, {{"PLTE", {'\x0a', '\x14', '\x1e', '\xc8', '\x64', '\x32'}}, {"tRNS", {'\0'}}})},
        {"colours with one clear", Png(Side, Side, 2, rgb, {{"tRNS", {'\0', '\x0a', '\0', '\x14', '\0', '\x1e'}}})},
    };
    for (const auto& [name, png] : cases) {
        SCOPED_TRACE(name);
        // A block of the same size just let go, full of colour, is likely the one the decoded pixels are given.
        std::ranges::fill(Pixels(Side, Side).argb, 0xFFFFFFFF);
        const std::optional<Pixels> decoded = Pixels::Decode(png);
        ASSERT_TRUE(decoded);
        ASSERT_EQ(decoded->width, Side);
        ASSERT_EQ(decoded->height, Side);
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) ASSERT_EQ(decoded->Row(y)[x], x % 2 ? 0xFFC86432u : 0u) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace orv
