/*
 * Fills a map of names and values from tab-separated text, which GetString looks up. ReadData
 * gives ResourceComponent the work of reading and parsing, plus one callback for each outcome.
 */
#include "framework/ConfigComponent.h"

#include "engine/Assets.h"
#include "engine/Containers.h"
#include "framework/ResourceComponent.h"

namespace orv {

void ConfigComponent::ReadData(std::string assetName, UserData userData) {
    ResourceComponent::Instance().Load(
        [=, this] { Parse(Assets::Read(assetName)); },
        [=] { Fire(LoadConfigSuccessEventArgs::Create(userData, assetName)); },
        [=](const std::string& error) { Fire(LoadConfigFailureEventArgs::Create(userData, assetName, error)); });
}

std::string ConfigComponent::GetString(const std::string& name, std::string fallback) const {
    return ValueOr(m_values, name, std::move(fallback));
}

void ConfigComponent::Parse(std::string_view text) {
    for (const std::string_view line : Split(text, '\n')) {
        if (Trim(line).empty() || line.starts_with('#')) continue;
        const auto cells = Split(line, '\t');
        if (cells.size() != 4) Fail("The line '{0}' does not have four cells.", line);
        // The map grows over all loads, so a name already given by an earlier asset is refused
        // too. Values stored before the failing line stay.
        if (!m_values.emplace(cells[1], Trim(cells[3])).second) Fail("The name '{0}' is given twice.", cells[1]);
    }
}

}  // namespace orv
