#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace orv {

/// The whole file, or none with the reason in `error`, which is "file too large" past `mostBytes`.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::error_code& error,
                                         std::size_t mostBytes = std::string::npos);
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

/// Far more than anything that the game writes into its data folder: a late save is some 60 kB.
inline constexpr std::size_t MostDataFileBytes = 16 << 20;

/// A file that the game itself wrote, as ReadWholeFile, but only when it is a regular file of at most `mostBytes`.
/// Anything else, such as a pipe, a device or a link to one, is refused at once with the reason in `error`.
std::optional<std::string> ReadDataFile(const std::filesystem::path& file, std::error_code& error,
                                        std::size_t mostBytes = MostDataFileBytes);
std::optional<std::string> ReadDataFile(const std::filesystem::path& file);

/// Replaces the file, readable by its owner only, and makes its folder if need be. A kill or a failure at any moment
/// leaves the old content or the new, never a mixture.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& file, std::string_view content);
/// As WriteFileAtomically, but never replaces anything: when the name is taken, it fails with `file_exists` and
/// leaves what bears the name as it was.
[[nodiscard]] std::error_code WriteNewFileAtomically(const std::filesystem::path& file, std::string_view content);

/// `folder / relative`, or none when `relative` is absolute or would lead out of the folder.
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder, std::string_view relative);

/// Keeps other processes out of a folder for as long as it lives. A killed process leaves no stale lock.
class FolderLock {
public:
    /// Throws a message for the user when the folder is taken or cannot be made.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_descriptor;
};

}  // namespace orv
