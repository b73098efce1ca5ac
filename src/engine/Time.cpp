/*
 * Holds the game clock's one shared state and converts between instants, local calendar readings
 * and ISO text. ToLocal and ToIso take the device's time zone from Calendar; FromLocal goes the
 * other way through mktime, and ParseIso uses it for text without an offset. An override changes
 * what Now answers, not how a given instant is converted.
 */
#include "engine/Time.h"

#include <fmt/core.h>

#include <cstdio>
#include <ctime>

#include "engine/Format.h"

namespace orv {

Time::State Time::s_state;

namespace WallClock {
namespace {

using namespace std::chrono;

std::function<Instant()> s_override;

std::tm Calendar(Instant instant) {
    // Flooring keeps moments before 1970 right: -1 ms becomes second -1, which is 23:59:59 UTC,
    // where truncation would give second 0.
    const std::time_t time = floor<seconds>(instant).time_since_epoch().count();
    std::tm calendar{};
    localtime_r(&time, &calendar);
    return calendar;
}

}  // namespace

Instant Now() { return s_override ? s_override() : floor<milliseconds>(system_clock::now()); }

void Override(std::function<Instant()> source) { s_override = std::move(source); }

LocalTime ToLocal(Instant instant) {
    const std::tm t = Calendar(instant);
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

Instant FromLocal(const LocalTime& time) {
    // The negative tm_isdst makes mktime work out whether summer time applies at that reading.
    std::tm calendar{.tm_sec = time.Second,
                     .tm_min = time.Minute,
                     .tm_hour = time.Hour,
                     .tm_mday = time.Day,
                     .tm_mon = time.Month - 1,
                     .tm_year = time.Year - 1900,
                     .tm_isdst = -1};
    return Instant(seconds(std::mktime(&calendar)));
}

std::string ToIso(Instant instant) {
    // Old zones have offsets with seconds, which the text cannot hold: the clock is derived from the cut offset.
    const minutes offset(Calendar(instant).tm_gmtoff / 60);
    const sys_days day = floor<days>(instant + offset);
    const year_month_day date(day);
    const hh_mm_ss clock(instant + offset - day);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}{}{:02}:{:02}", int(date.year()),
                       unsigned(date.month()), unsigned(date.day()), clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count(), clock.subseconds().count(), offset.count() < 0 ? '-' : '+',
                       abs(offset).count() / 60, abs(offset).count() % 60);
}

std::optional<Instant> ParseIso(std::string_view text) {
    LocalTime t;
    int used = 0;
    // %n adds nothing to the count that sscanf returns, so six means that every field was read;
    // `used` then tells where the fraction or offset starts.
    if (std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &t.Year, &t.Month, &t.Day, &t.Hour,
                    &t.Minute, &t.Second, &used) != 6) {
        return std::nullopt;
    }
    const year_month_day date = year(t.Year) / t.Month / t.Day;
    // Nothing carries over here as it does in FromLocal: 31 February is refused, and the casts
    // turn negative fields into large numbers that fail the same test.
    if (!date.ok() || unsigned(t.Hour) > 23 || unsigned(t.Minute) > 59 || unsigned(t.Second) > 59) return std::nullopt;
    text.remove_prefix(used);

    milliseconds fraction{};
    if (text.starts_with('.')) {
        // Padding and then cutting leaves exactly three digits: ".5" gives 500 ms and ".1239"
        // gives 123 ms.
        const std::string_view digits = text.substr(1, text.find_first_not_of("0123456789", 1) - 1);
        fraction = milliseconds(ParseInt((std::string(digits) + "000").substr(0, 3)).value_or(0));
        text.remove_prefix(1 + digits.size());
    }
    if (text.empty()) return FromLocal(t) + fraction;

    // The fields are first taken as UTC and the offset is subtracted below: 12:00 at +08:00 is
    // 04:00 UTC.
    const Instant reading = sys_days(date) + hours(t.Hour) + minutes(t.Minute) + seconds(t.Second) + fraction;
    if (text == "Z") return reading;
    if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':') return std::nullopt;
    const auto hour = ParseInt(text.substr(1, 2)), minute = ParseInt(text.substr(4));
    if (!hour || !minute) return std::nullopt;
    return reading - minutes(*hour * 60 + *minute) * (text[0] == '-' ? -1 : 1);
}

}  // namespace WallClock
}  // namespace orv
