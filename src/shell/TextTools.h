// Dates, addresses and JSON as text.
#pragma once

#include <string>

#include "engine/Time.h"
#include "framework/Json.h"
#include "framework/web/WebMessage.h"

namespace orv {

// Kept though nothing calls the date parts of today and the address escapes: the text tools offer each whole.
/// Parts of a date by the device's calendar, without leading zeros.
namespace DateTool {

inline std::string GetYear(Instant date) { return ToText(WallClock::ToLocal(date).Year); }
inline std::string GetMonth(Instant date) { return ToText(WallClock::ToLocal(date).Month); }
inline std::string GetDay(Instant date) { return ToText(WallClock::ToLocal(date).Day); }
inline std::string GetTodyYear() { return GetYear(WallClock::Now()); }
inline std::string GetTodyMonth() { return GetMonth(WallClock::Now()); }
inline std::string GetTodyDay() { return GetDay(WallClock::Now()); }

/// Such as "2031/3/10".
inline std::string GetTodayYearMonthDay() {
    const LocalTime today = WallClock::ToLocal(WallClock::Now());
    return Format("{0}/{1}/{2}", today.Year, today.Month, today.Day);
}

}  // namespace DateTool

namespace WebUtility {

inline std::string EscapeString(std::string_view text) { return PercentEncode(text); }
inline std::string UnescapeString(std::string_view text) { return PercentDecode(text); }

}  // namespace WebUtility

/// A JSON converter as a type, for code that takes one as a parameter. Text that does not fit throws.
struct JsonTextHelper {
    static std::string ToJson(const auto& object) { return orv::ToJson(object); }
    template <class T>
    static T ToObject(std::string_view json) {
        return FromJson<T>(json);
    }
    /// Reads as the type of `object`, and into it.
    static void ToObject(auto& object, std::string_view json) { object = FromJson(json, object); }
};

/// A converter that reads only into a type that is named.
struct AltJsonTextHelper : JsonTextHelper {
    using JsonTextHelper::ToObject;
    static void ToObject(auto&, std::string_view) { Fail("ToObject(Type objectType, string json)"); }
};

}  // namespace orv
