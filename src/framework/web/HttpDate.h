#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

/// Reads the value of a Date header, such as "Sun, 06 Nov 1994 08:49:37 GMT", or one of its two older forms.
std::optional<std::chrono::sys_seconds> ParseHttpDate(std::string_view text);

std::string FormatHttpDate(std::chrono::sys_seconds time);

}  // namespace orv
