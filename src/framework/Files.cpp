/*
 * Reads and writes whole files through POSIX descriptors and locks a folder against other
 * processes. Both readers end in ReadAll, and both atomic writers share WriteAndName, differing
 * only in the step that gives the flushed temporary file its final name. File operations report
 * failures as error codes, while FolderLock throws from its constructor.
 */
#include "framework/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "engine/Assets.h"
#include "engine/Error.h"

namespace orv {
namespace {

// Has to be called before anything else can change errno. In a return statement it runs before the
// destructors, so closing a descriptor on the way out can not disturb it.
std::error_code LastError() { return {errno, std::generic_category()}; }

class NotRegularCategory : public std::error_category {
    const char* name() const noexcept override { return "file"; }
    std::string message(int) const override { return "it is no regular file"; }
};

// The category is static because an error_code only refers to it. The value is 1 because 0 would
// read as success.
std::error_code NotRegular() {
    static const NotRegularCategory category;
    return {1, category};
}

class OpenFile {
public:
    // The mode 0600 counts only when O_CREAT makes a new file. O_CLOEXEC keeps the descriptor from
    // programs started later.
    OpenFile(const std::filesystem::path& file, int flags)
        : m_descriptor(open(file.c_str(), flags | O_CLOEXEC, 0600)) {}
    ~OpenFile() {
        if (m_descriptor >= 0) close(m_descriptor);
    }
    // A copy would close the same descriptor a second time.
    OpenFile(const OpenFile&) = delete;
    operator int() const { return m_descriptor; }

private:
    int m_descriptor;
};

std::error_code WriteAndFlush(const std::filesystem::path& file, std::string_view content) {
    // O_TRUNC drops what an interrupted write may have left, and O_NOFOLLOW makes the open fail
    // when the last part of the path is a symbolic link.
    const OpenFile out(file, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    if (out < 0) return LastError();
    // One write may take only part of the content: if 4 of 10 bytes go out, the next turn sends
    // the remaining 6. An interrupted call wrote nothing and is repeated.
    while (!content.empty()) {
        const ssize_t written = write(out, content.data(), content.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) content.remove_prefix(written);
    }
    // The content has to be on disk before the file gets its final name, or a power cut could
    // leave that name on incomplete content.
    return fsync(out) == 0 ? std::error_code() : LastError();
}

// A failed open arrives as a negative descriptor, skips the loop and is reported from errno.
std::optional<std::string> ReadAll(int in, std::error_code& error, std::size_t mostBytes) {
    std::string content;
    char block[16384];
    while (in >= 0) {
        const ssize_t count = read(in, block, sizeof block);
        if (count == 0) return content;
        if (count < 0 && errno != EINTR) break;
        if (count > 0) content.append(block, count);
        // Checked after each block, so content of exactly `mostBytes` passes and at most one block
        // beyond the limit is held.
        if (content.size() > mostBytes) {
            error = std::make_error_code(std::errc::file_too_large);
            return std::nullopt;
        }
    }
    error = LastError();
    return std::nullopt;
}

/// Writes the content beside the file and gives it the file's name by `name(temporary, file)`. The temporary file is
/// gone afterwards, whatever happened.
template <class Name>
std::error_code WriteAndName(const std::filesystem::path& file, std::string_view content, const Name& name) {
    // A bare name such as "save.json" has an empty parent path and stands in the current folder;
    // its temporary file is "save.json.tmp".
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const std::filesystem::path temporary = fmt::format("{}.tmp", file.string());
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) error = WriteAndFlush(temporary, content);
    if (!error) error = name(temporary, file);
    // After a rename nothing is left under this name and the call does nothing. After a link it
    // removes the extra name, and after a failure the partial file.
    unlink(temporary.c_str());
    if (error) return error;
    // The new name survives a power cut only once the folder is on disk too.
    fsync(OpenFile(folder, O_RDONLY | O_DIRECTORY));
    return {};
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::error_code& error,
                                         std::size_t mostBytes) {
    error.clear();
    return ReadAll(OpenFile(file, O_RDONLY), error, mostBytes);
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::error_code ignored;
    return ReadWholeFile(file, ignored);
}

std::optional<std::string> ReadDataFile(const std::filesystem::path& file, std::error_code& error,
                                        std::size_t mostBytes) {
    error.clear();
    // Opening a pipe to read would wait for a writer; without blocking it returns at once, and is refused below.
    const OpenFile in(file, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    struct stat status {};
    // The status is asked of the open descriptor, so it describes the very file that is read
    // below, even if the path is given to another one meanwhile.
    if (in < 0 || fstat(in, &status) != 0) {
        error = LastError();
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        error = NotRegular();
        return std::nullopt;
    }
    // Refuses a large file before reading any of it. ReadAll applies the limit again, as the file
    // may grow after this check.
    if (static_cast<std::uintmax_t>(status.st_size) > mostBytes) {
        error = std::make_error_code(std::errc::file_too_large);
        return std::nullopt;
    }
    return ReadAll(in, error, mostBytes);
}

std::optional<std::string> ReadDataFile(const std::filesystem::path& file) {
    std::error_code ignored;
    return ReadDataFile(file, ignored);
}

std::error_code WriteFileAtomically(const std::filesystem::path& file, std::string_view content) {
    return WriteAndName(file, content, [](const std::filesystem::path& temporary, const std::filesystem::path& name) {
        std::error_code error;
        std::filesystem::rename(temporary, name, error);
        return error;
    });
}

std::error_code WriteNewFileAtomically(const std::filesystem::path& file, std::string_view content) {
    // A second name for the written file is made only where none stands, in one step.
    return WriteAndName(file, content, [](const std::filesystem::path& temporary, const std::filesystem::path& name) {
        // A taken name gives EEXIST, which compares equal to `std::errc::file_exists`.
        return link(temporary.c_str(), name.c_str()) == 0 ? std::error_code() : LastError();
    });
}

std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder, std::string_view relative) {
    // An empty `relative` stands for the folder itself and skips the check.
    if (!relative.empty() && !IsConfinedName(relative)) return std::nullopt;
    return folder / relative;
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    m_descriptor = error ? -1 : open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_descriptor < 0) {
        throw std::runtime_error(fmt::format("The data folder '{}' can not be used: {}.", folder.string(),
                                             (error ? error : LastError()).message()));
    }
    if (flock(m_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when a constructor throws, so the descriptor is closed by
        // hand.
        close(m_descriptor);
        throw PlayerError(
            fmt::format("Another copy of the game is already running on the data folder '{}'.", folder.string()),
            fmt::format("游戏已经开着了。同一个存档文件夹一次只能由一个游戏使用。\n\n文件夹：{}", folder.string()));
    }
}

// Closing the descriptor gives up the lock, as the system also does when the process ends.
FolderLock::~FolderLock() { close(m_descriptor); }

}  // namespace orv
