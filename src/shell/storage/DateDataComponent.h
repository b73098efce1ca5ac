#pragma once

#include <optional>

#include "engine/Time.h"
#include "framework/Component.h"
#include "shell/storage/LabelList.h"

namespace orv {

/// Values that belong to one calendar day, for the script's counters of things done today. They reach the disk with
/// the next save of the settings store. A label with a tab is refused.
class DateDataComponent : public Component<DateDataComponent> {
public:
    /// Today at midnight. A getter finds a value only when given its day's midnight.
    static LocalTime Today();

    // Kept though nothing calls it: hands out ids in turn.
    std::uint64_t GenericID() { return m_id++; }

    // Kept though nothing calls them: the label list's own queries and add; setting a value adds its label.
    std::vector<std::string> GetAllDateDataLabel() const { return m_keys.All(); }
    bool HasDateDataLabel(std::string_view label) const { return m_keys.Has(label); }
    bool AddDateDataLabel(std::string_view label) { return m_keys.Add(label); }

    void SetOrAddDateDataOnToday(std::string_view label, int data);
    void SetOrAddDateDataOnToday(std::string_view label, float data);
    void SetOrAddDateDataOnToday(std::string_view label, bool data);
    void SetOrAddDateDataOnToday(std::string_view label, std::string_view data);
    void SetOrAddDateDataOnToday(std::string_view label, const char* data) {
        SetOrAddDateDataOnToday(label, std::string_view(data));
    }

    std::optional<int> GetIntDateDataByDateDay(std::string_view label, const LocalTime& date) const;
    std::optional<float> GetFloatDateDataByDateDay(std::string_view label, const LocalTime& date) const;
    std::optional<bool> GetBoolDateDataByDateDay(std::string_view label, const LocalTime& date) const;
    std::optional<std::string> GetStringDateDataByDateDay(std::string_view label, const LocalTime& date) const;

    // Kept though only the tests call the two that follow: a day's counter, to count and to set.
    int GetOrAddTodayCount(std::string_view label);
    void SetTodayCount(std::string_view label, int count) { SetOrAddDateDataOnToday(label, count); }

private:
    /// The settings key of a value, or none when it is not listed.
    std::optional<std::string> FindKey(const LocalTime& date, std::string_view label, std::string_view kind) const;
    std::optional<std::string> ListToday(std::string_view label, std::string_view kind);

    LabelList m_keys{.SettingKey = "AllDateData", .Fenced = true};
    std::uint64_t m_id = 0;
};

}  // namespace orv
