/*
 * Files values under keys made of a day, a label and a kind, and lists those full keys in m_keys.
 * Setters write for today and list the key on the way; getters take any day and ask the list
 * before the store, so a value that was never listed comes back as none instead of a default.
 */
#include "shell/storage/DateDataComponent.h"

#include <fmt/format.h>

#include "common/MyGameEntry.h"
#include "engine/Binder.h"
#include "framework/SettingComponent.h"

namespace orv {
namespace {

// Midnight on day 5 of month 3 in year Y, with the label "Login" and the kind "Int", gives "Y/3/5
// 0:00:00LoginInt"; only minutes and seconds are padded. The time is part of the key, so a date
// with another hour finds nothing. Stored values depend on this exact form.
std::string KeyOf(const LocalTime& date, std::string_view label, std::string_view kind) {
    return fmt::format("{}/{}/{} {}:{:02}:{:02}{}{}", date.Year, date.Month, date.Day, date.Hour, date.Minute,
                       date.Second, label, kind);
}

}  // namespace

REGISTER_BEHAVIOUR(DateDataComponent);

LocalTime DateDataComponent::Today() {
    const LocalTime now = WallClock::ToLocal(WallClock::Now());
    // Only the date is filled in, so every call on the same day leads to the same key.
    return {now.Year, now.Month, now.Day};
}

std::optional<std::string> DateDataComponent::FindKey(const LocalTime& date, std::string_view label,
                                                      std::string_view kind) const {
    const std::string key = KeyOf(date, label, kind);
    return m_keys.Has(key) ? std::optional(key) : std::nullopt;
}

// Makes sure the key is listed and returns it. The result of Add is not needed: FindKey finds a
// new key and an old one alike, and gives none only if the key was refused.
std::optional<std::string> DateDataComponent::ListToday(std::string_view label, std::string_view kind) {
    // Read once for both steps; if midnight passed between two readings, the key looked up would
    // differ from the one added.
    const LocalTime today = Today();
    m_keys.Add(KeyOf(today, label, kind));
    return FindKey(today, label, kind);
}

void DateDataComponent::SetOrAddDateDataOnToday(std::string_view label, int data) {
    // For a refused label there is no key, and the value is dropped without a report. The other
    // overloads do the same.
    if (const auto key = ListToday(label, "Int")) MyGameEntry::Setting->SetInt(*key, data);
}

void DateDataComponent::SetOrAddDateDataOnToday(std::string_view label, float data) {
    if (const auto key = ListToday(label, "Float")) MyGameEntry::Setting->SetFloat(*key, data);
}

void DateDataComponent::SetOrAddDateDataOnToday(std::string_view label, bool data) {
    if (const auto key = ListToday(label, "Bool")) MyGameEntry::Setting->SetBool(*key, data);
}

void DateDataComponent::SetOrAddDateDataOnToday(std::string_view label, std::string_view data) {
    if (const auto key = ListToday(label, "String")) MyGameEntry::Setting->SetString(*key, data);
}

std::optional<int> DateDataComponent::GetIntDateDataByDateDay(std::string_view label, const LocalTime& date) const {
    const auto key = FindKey(date, label, "Int");
    // The kind is part of the key, so a float stored under this label on the same day is not found
    // here.
    return key ? std::optional(MyGameEntry::Setting->GetInt(*key)) : std::nullopt;
}

std::optional<float> DateDataComponent::GetFloatDateDataByDateDay(std::string_view label, const LocalTime& date) const {
    const auto key = FindKey(date, label, "Float");
    return key ? std::optional(MyGameEntry::Setting->GetFloat(*key)) : std::nullopt;
}

std::optional<bool> DateDataComponent::GetBoolDateDataByDateDay(std::string_view label, const LocalTime& date) const {
    const auto key = FindKey(date, label, "Bool");
    return key ? std::optional(MyGameEntry::Setting->GetBool(*key)) : std::nullopt;
}

std::optional<std::string> DateDataComponent::GetStringDateDataByDateDay(std::string_view label,
                                                                         const LocalTime& date) const {
    const auto key = FindKey(date, label, "String");
    return key ? std::optional(MyGameEntry::Setting->GetString(*key)) : std::nullopt;
}

// Reads the counter without raising it; the caller stores the new count with SetTodayCount, which
// uses the same "Int" key. Since the key is listed here, GetIntDateDataByDateDay gives a value for
// today from then on, even before a count is set. A refused label reads as 0.
int DateDataComponent::GetOrAddTodayCount(std::string_view label) {
    const auto key = ListToday(label, "Int");
    return key ? MyGameEntry::Setting->GetInt(*key) : 0;
}

}  // namespace orv
