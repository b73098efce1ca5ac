#include "services/providers/BoundedLog.h"

#include <fstream>

namespace orv {

void BoundedLog::Append(std::string_view text) const {
    text = text.substr(0, MaxBytes);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(m_file, error);
    // Only a regular file has a size: writing into a pipe in its place would wait for a reader.
    if (error && error != std::errc::no_such_file_or_directory) return;
    if (!error && size + text.size() > MaxBytes) std::filesystem::rename(m_file, m_file.string() + ".old", error);
    std::ofstream(m_file, std::ios::binary | std::ios::app) << text;
}

}  // namespace orv
