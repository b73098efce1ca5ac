#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orv {

/// A list of names that the settings store keeps as one text, joined by tabs.
struct LabelList {
    std::string SettingKey;
    /// The text also begins and ends with a tab.
    bool Fenced = false;

    /// Not empty, and without the tab that would split it in two.
    static bool IsValid(std::string_view label) { return !label.empty() && label.find('\t') == label.npos; }

    std::vector<std::string> All() const;
    bool Has(std::string_view label) const;
    /// False for a label that is invalid or listed already.
    bool Add(std::string_view label) const;
};

}  // namespace orv
