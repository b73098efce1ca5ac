#pragma once

#include <map>
#include <string>

#include "framework/Component.h"

namespace orv {

struct LoadConfigSuccessEventArgs : Event<LoadConfigSuccessEventArgs> {
    std::string ConfigAssetName{};
};

struct LoadConfigFailureEventArgs : Event<LoadConfigFailureEventArgs> {
    std::string ConfigAssetName{};
    std::string ErrorMessage{};
};

/// Named values from configuration assets. A line is a comment ('#') or four cells between tabs: an empty one, the
/// name, a remark and the value.
class ConfigComponent : public Component<ConfigComponent> {
public:
    /// Answers later, with one of the two records above.
    void ReadData(std::string assetName, UserData userData = {});

    std::string GetString(const std::string& name, std::string fallback = {}) const;

private:
    void Parse(std::string_view text);

    std::map<std::string, std::string> m_values;
};

}  // namespace orv
