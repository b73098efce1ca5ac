#include <SDL2/SDL.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "engine/draw/FontFile.h"

namespace orv {
namespace {

struct Closed {
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};
using Stream = std::unique_ptr<SDL_RWops, Closed>;

class FontFileTest : public testing::Test {
protected:
    void SetUp() override {
        // Large enough for many blocks, and not a whole number of them, so that the last one is short.
        std::mt19937 random(7);
        m_bytes.resize((16 << 10) * 20 + 1234);
        for (char& byte : m_bytes) byte = static_cast<char>(random());
        std::ofstream(m_file, std::ios::binary).write(m_bytes.data(), static_cast<std::streamsize>(m_bytes.size()));
    }
    void TearDown() override { std::filesystem::remove(m_file); }

    /// What the stream reads of `count` bytes from `offset`.
    std::string ReadAt(SDL_RWops* stream, Sint64 offset, std::size_t count) {
        EXPECT_EQ(SDL_RWseek(stream, offset, RW_SEEK_SET), offset);
        std::string read(count, '\0');
        read.resize(SDL_RWread(stream, read.data(), 1, count));
        return read;
    }
    std::string Expected(std::size_t offset, std::size_t count) const {
        return offset >= m_bytes.size() ? "" : m_bytes.substr(offset, count);
    }

    std::filesystem::path m_file =
        std::filesystem::temp_directory_path() / ("font-file-test-" + std::to_string(getpid()));
    std::string m_bytes;
};

TEST_F(FontFileTest, ReadsWhatTheFileHoldsAcrossBlocksAndAtItsEnd) {
    const Stream stream(ReadFontFile(m_file));
    ASSERT_TRUE(stream);
    EXPECT_EQ(SDL_RWsize(stream.get()), static_cast<Sint64>(m_bytes.size()));
    const std::size_t block = 16 << 10, end = m_bytes.size();
    const struct {
        std::size_t offset, count;
    } reads[] = {
        {0, 4},                      // the first bytes
        {block - 3, 10},             // across two blocks
        {block * 3 + 5, block},      // a read as large as a block goes to the file
        {block * 2 - 1, block * 3},  // larger still, across several
        {end - 5, 100},              // short at the end
        {end, 10},                   // nothing after it
        {end + 50, 10},
        {0, end + 10},  // all of it at once
    };
    for (const auto& [offset, count] : reads)
        EXPECT_EQ(ReadAt(stream.get(), static_cast<Sint64>(offset), count), Expected(offset, count))
            << offset << " " << count;
}

TEST_F(FontFileTest, ReadsInAnyOrderAsTheFileDoesWhileBlocksComeAndGo) {
    const Stream stream(ReadFontFile(m_file));
    ASSERT_TRUE(stream);
    std::mt19937 random(11);
    for (int read = 0; read < 3000; ++read) {
        // Mostly near each other, as a font's glyphs are read, and now and then anywhere.
        const std::size_t offset = read % 7 == 0 ? random() % (m_bytes.size() + 100) : random() % (16 << 10) * 3;
        const std::size_t count = read % 50 == 0 ? random() % (40 << 10) : random() % 300;
        ASSERT_EQ(ReadAt(stream.get(), static_cast<Sint64>(offset), count), Expected(offset, count))
            << offset << " " << count;
    }
}

TEST_F(FontFileTest, SeeksFromWhereItIsAndFromTheEndAndNotBeforeTheStart) {
    const Stream stream(ReadFontFile(m_file));
    ASSERT_TRUE(stream);
    char four[4];
    ASSERT_EQ(SDL_RWread(stream.get(), four, 1, 4), 4u);
    EXPECT_EQ(SDL_RWtell(stream.get()), 4);
    EXPECT_EQ(SDL_RWseek(stream.get(), 10, RW_SEEK_CUR), 14);
    ASSERT_EQ(SDL_RWread(stream.get(), four, 2, 2), 2u);
    EXPECT_EQ(std::string(four, 4), m_bytes.substr(14, 4));
    EXPECT_EQ(SDL_RWseek(stream.get(), -4, RW_SEEK_END), static_cast<Sint64>(m_bytes.size() - 4));
    // Three objects of three bytes ask for more than the four left: the one whole one is read.
    char nine[9];
    EXPECT_EQ(SDL_RWread(stream.get(), nine, 3, 3), 1u);
    EXPECT_LT(SDL_RWseek(stream.get(), -1, RW_SEEK_SET), 0);
    EXPECT_EQ(SDL_RWwrite(stream.get(), four, 1, 4), 0u);
}

TEST_F(FontFileTest, AFileThatIsNotThereIsNoStream) {
    EXPECT_EQ(ReadFontFile(m_file.string() + "-missing"), nullptr);
    EXPECT_THAT(SDL_GetError(), testing::HasSubstr("-missing"));
}

}  // namespace
}  // namespace orv
