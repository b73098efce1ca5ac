#include "framework/web/HttpDate.h"

#include <curl/curl.h>
#include <fmt/chrono.h>

#include <locale>

namespace orv {

std::optional<std::chrono::sys_seconds> ParseHttpDate(std::string_view text) {
    // libcurl would take a date without a time of day as midnight.
    if (text.find(':') == std::string_view::npos) return std::nullopt;
    const std::time_t seconds = curl_getdate(std::string(text).c_str(), nullptr);
    if (seconds < 0) return std::nullopt;
    return std::chrono::sys_seconds(std::chrono::seconds(seconds));
}

std::string FormatHttpDate(std::chrono::sys_seconds time) {
    const std::time_t seconds = time.time_since_epoch().count();
    return fmt::format(std::locale::classic(), "{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(seconds));
}

}  // namespace orv
