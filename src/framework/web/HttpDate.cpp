/*
 * Converts between HTTP's date texts and UTC seconds, independent of the user's locale.
 * ParseHttpDate cuts the text into words and tells the form by their number. The helpers answer
 * nullopt for a part that does not fit, and At passes that on, so malformed text gives nullopt
 * instead of an exception.
 */
#include "framework/web/HttpDate.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <locale>
#include <vector>

namespace orv {
namespace {

constexpr std::array<std::string_view, 7> Days = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<std::string_view, 7> LongDays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                      "Friday", "Saturday", "Sunday"};
constexpr std::array<std::string_view, 12> Months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::optional<int> Number(std::string_view text, std::size_t fewest, std::size_t most) {
    if (text.size() < fewest || text.size() > most) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "06x" would stop at the x with the value 6, so the end is compared too. from_chars also
    // accepts a minus sign, but none gets here, since ParseHttpDate splits at hyphens.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Counts from 1, as std::chrono::month does: "Nov" at index 10 gives 11.
std::optional<unsigned> MonthOf(std::string_view name) {
    for (std::size_t index = 0; index < Months.size(); ++index)
        if (Months[index] == name) return static_cast<unsigned>(index + 1);
    return std::nullopt;
}

// Recognizes the name only. Whether it suits the date is not checked.
bool IsDay(std::string_view name) {
    return std::ranges::find(Days, name) != Days.end() || std::ranges::find(LongDays, name) != LongDays.end();
}

/// "08:49:37", as seconds into the day.
std::optional<std::chrono::seconds> TimeOfDay(std::string_view text) {
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
    const auto hours = Number(text.substr(0, 2), 2, 2), minutes = Number(text.substr(3, 2), 2, 2),
               seconds = Number(text.substr(6, 2), 2, 2);
    // A leap second, such as "23:59:60", is refused.
    if (!hours || !minutes || !seconds || *hours > 23 || *minutes > 59 || *seconds > 59) return std::nullopt;
    // "08:49:37" gives 28,800 + 2,940 + 37 = 31,777 seconds.
    return std::chrono::hours(*hours) + std::chrono::minutes(*minutes) + std::chrono::seconds(*seconds);
}

// Takes optionals so that the caller can pass each part on untested.
std::optional<std::chrono::sys_seconds> At(std::optional<int> year, std::optional<unsigned> month,
                                           std::optional<int> day, std::optional<std::chrono::seconds> time) {
    if (!year || !month || !day || !time) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(*month),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    // Without this, 30 February would silently roll over into March.
    if (!date.ok()) return std::nullopt;
    return std::chrono::sys_days(date) + *time;
}

}  // namespace

std::optional<std::chrono::sys_seconds> ParseHttpDate(std::string_view text) {
    // The three forms that a server may send: "Sun, 06 Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT" and
    // "Sun Nov  6 08:49:37 1994".
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(" ,-", start), text.size());
        // Neighbouring separators enclose nothing and are skipped, so the two blanks in "Nov  6"
        // yield no empty word.
        if (end > start) words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // Splitting at hyphens gives the first two forms the same six words in the same order; they
    // differ in the day's name and the year's digits.
    if (words.size() == 6 && IsDay(words[0]) && words[5] == "GMT") {
        std::optional<int> year = Number(words[3], 4, 4);
        if (!year && words[3].size() == 2) {
            // Two digits, as the oldest form writes the year: 70 to 99 are of the last century.
            if (const auto shortYear = Number(words[3], 2, 2)) year = *shortYear + (*shortYear < 70 ? 2000 : 1900);
        }
        return At(year, MonthOf(words[2]), Number(words[1], 1, 2), TimeOfDay(words[4]));
    }
    // The third form puts the month before the day and the year last. It names no zone and is read
    // as UTC.
    if (words.size() == 5 && IsDay(words[0]))
        return At(Number(words[4], 4, 4), MonthOf(words[1]), Number(words[2], 1, 2), TimeOfDay(words[3]));
    return std::nullopt;
}

std::string FormatHttpDate(std::chrono::sys_seconds time) {
    const std::time_t seconds = time.time_since_epoch().count();
    // The classic locale keeps the day and month names English. Zero gives "Thu, 01 Jan 1970
    // 00:00:00 GMT".
    return fmt::format(std::locale::classic(), "{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(seconds));
}

}  // namespace orv
