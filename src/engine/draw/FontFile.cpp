/*
 * Gives SDL a read-only stream over a file, with a small cache of blocks between the stream and
 * the disk. The stream's callbacks reach their state through `data1`, which holds an object made
 * when the file is opened and deleted when the stream is closed. Small reads are copied out of
 * cached blocks, while large ones go straight to the file. Both move one shared position, which
 * seeking sets without touching the disk.
 */
#include "engine/draw/FontFile.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace orv {
namespace {

/// A glyph's offsets and outline lie within a block or two; glyphs drawn together mostly lie near each other.
constexpr std::int64_t BlockBytes = 16 << 10;
// Eight blocks of 16 KiB make 128 KiB for each open stream.
constexpr std::size_t KeptBlocks = 8;

// Owns the descriptor and closes it when destroyed, so a copy would close it twice.
class FontFile {
public:
    FontFile(int descriptor, std::int64_t size) : m_descriptor(descriptor), m_size(size) {}
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;
    ~FontFile() { close(m_descriptor); }

    std::int64_t Size() const { return m_size; }

    // Returns the new position, or -1 through `SDL_SetError` with the old one kept. A position
    // past the end is allowed.
    std::int64_t Seek(std::int64_t offset, int whence) {
        if (whence != RW_SEEK_SET && whence != RW_SEEK_CUR && whence != RW_SEEK_END) return SDL_SetError("Bad whence");
        const std::int64_t from = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? m_at : m_size;
        if (from + offset < 0) return SDL_SetError("Seek before the start of a font file");
        return m_at = from + offset;
    }

    std::size_t Read(unsigned char* into, std::size_t wanted) {
        // After a seek past the end `m_size - m_at` is negative; taking it as 0 keeps it from
        // turning into a huge unsigned count.
        const auto count =
            static_cast<std::int64_t>(std::min<std::uint64_t>(wanted, std::max<std::int64_t>(m_size - m_at, 0)));
        // A read of a block or more would push out several kept blocks, so it leaves them alone.
        if (count >= BlockBytes) {
            const std::int64_t got = ReadFile(into, m_at, count);
            m_at += got;
            return static_cast<std::size_t>(got);
        }
        std::int64_t done = 0;
        while (done < count) {
            // At position 40000 the block starts at 32768, so copying begins 7232 bytes in and a
            // full block gives at most 9152; the next round goes on in the block at 49152.
            const std::int64_t start = m_at / BlockBytes * BlockBytes;
            const Block* block = Kept(start);
            if (!block) break;
            const std::int64_t taken = std::min(count - done, block->length - (m_at - start));
            // A block can come back shorter than the size taken at opening promised; without this
            // the loop would not end.
            if (taken <= 0) break;
            std::memcpy(into + done, block->bytes + (m_at - start), static_cast<std::size_t>(taken));
            done += taken;
            m_at += taken;
        }
        return static_cast<std::size_t>(done);
    }

private:
    struct Block {
        // Real starts are multiples of the block size from 0 up, so -1 matches none.
        std::int64_t start = -1;
        std::int64_t length = 0;
        std::uint64_t lastUse = 0;
        unsigned char* bytes = nullptr;
    };

    /// As much of `count` bytes from `offset` as the file holds.
    std::int64_t ReadFile(unsigned char* into, std::int64_t offset, std::int64_t count) const {
        std::int64_t done = 0;
        while (done < count) {
            // `pread` may return less than asked for, hence the loop; it takes its own offset and
            // leaves the descriptor's alone.
            const ssize_t got = pread(m_descriptor, into + done, static_cast<std::size_t>(count - done), offset + done);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            done += got;
        }
        return done;
    }

    /// The block that starts at `start`, read in place of the one used longest ago if it is not kept.
    const Block* Kept(std::int64_t start) {
        Block* oldest = &m_blocks[0];
        for (Block& block : m_blocks) {
            if (block.start == start) {
                block.lastUse = ++m_uses;
                return &block;
            }
            if (block.lastUse < oldest->lastUse) oldest = &block;
        }
        // `m_bytes` is not resized after construction, so these pointers stay good.
        if (!oldest->bytes) oldest->bytes = m_bytes.data() + (oldest - m_blocks.data()) * BlockBytes;
        oldest->length = ReadFile(oldest->bytes, start, std::min(BlockBytes, m_size - start));
        // The old bytes may be overwritten even when the read fails, so the block must not still
        // be found under its old start.
        oldest->start = oldest->length > 0 ? start : -1;
        oldest->lastUse = ++m_uses;
        return oldest->length > 0 ? oldest : nullptr;
    }

    int m_descriptor;
    std::int64_t m_size;
    std::int64_t m_at = 0;
    std::array<Block, KeptBlocks> m_blocks;
    std::vector<unsigned char> m_bytes = std::vector<unsigned char>(KeptBlocks * BlockBytes);
    std::uint64_t m_uses = 0;
};

FontFile& Of(SDL_RWops* stream) { return *static_cast<FontFile*>(stream->hidden.unknown.data1); }

}  // namespace

SDL_RWops* ReadFontFile(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (descriptor < 0 || fstat(descriptor, &status) != 0) {
        // The message is made before `close`, which may change `errno`.
        SDL_SetError("Couldn't open %s: %s", file.c_str(), std::strerror(errno));
        if (descriptor >= 0) close(descriptor);
        return nullptr;
    }
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) {
        close(descriptor);
        return nullptr;
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = new FontFile(descriptor, status.st_size);
    stream->size = [](SDL_RWops* context) -> Sint64 { return Of(context).Size(); };
    stream->seek = [](SDL_RWops* context, Sint64 offset, int whence) -> Sint64 {
        return Of(context).Seek(offset, whence);
    };
    stream->read = [](SDL_RWops* context, void* into, std::size_t size, std::size_t count) -> std::size_t {
        if (size == 0 || count == 0) return 0;
        // The product is capped at the largest multiple of `size` that fits, as it could otherwise
        // wrap round to a small number.
        const std::size_t wanted = count > SIZE_MAX / size ? SIZE_MAX / size * size : size * count;
        return Of(context).Read(static_cast<unsigned char*>(into), wanted) / size;
    };
    stream->write = [](SDL_RWops*, const void*, std::size_t, std::size_t) -> std::size_t {
        SDL_SetError("A font file is only read");
        return 0;
    };
    stream->close = [](SDL_RWops* context) -> int {
        delete &Of(context);
        SDL_FreeRW(context);
        return 0;
    };
    return stream;
}

}  // namespace orv
