#pragma once

#include <filesystem>

#include "framework/Component.h"
#include "framework/KeyValueStore.h"

namespace orv {

/// A few values that belong to this machine, not to the save: they are neither uploaded nor restored.
/// Every change is written at once. `Preferences::Instance()` finds it.
class Preferences : public Component<Preferences>, private KeyValueStore {
public:
    Preferences();

    using KeyValueStore::GetInt;
    using KeyValueStore::GetString;
    using KeyValueStore::HasSetting;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);

private:
    void Save() const;

    std::filesystem::path m_file;
};

}  // namespace orv
