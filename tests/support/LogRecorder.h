#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace orv {

/// Keeps the lines logged during its life.
class LogRecorder {
public:
    /// Whether a line of any level holds the text.
    bool Has(std::string_view text) const {
        return std::ranges::any_of(m_lines, [&](const std::string& line) { return line.find(text) != line.npos; });
    }

    const std::vector<std::string>& Errors() const { return m_errors; }
    /// Forgets the error lines that hold the text, as expected ones, and answers how many there were.
    std::size_t TakeErrors(std::string_view text) {
        return std::erase_if(m_errors, [&](const std::string& line) { return line.find(text) != line.npos; });
    }

private:
    std::vector<std::string> m_lines, m_errors;
    LogListener m_listener{[this](LogLevel level, std::string_view line) {
        m_lines.emplace_back(line);
        if (level == LogLevel::Error) m_errors.emplace_back(line);
    }};
};

}  // namespace orv
