#pragma once

#include <filesystem>
#include <string_view>

namespace orv {

/// A file that is appended to and never fills the disk: when full it becomes "<name>.old" and starts again.
/// It writes no log lines, as log listeners use it, and loses what it cannot write.
class BoundedLog {
public:
    static constexpr std::uintmax_t MaxBytes = 256 << 10;

    explicit BoundedLog(std::filesystem::path file) : m_file(std::move(file)) {}

    const std::filesystem::path& File() const { return m_file; }
    void Append(std::string_view text) const;

private:
    std::filesystem::path m_file;
};

}  // namespace orv
