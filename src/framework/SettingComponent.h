#pragma once

#include <filesystem>

#include "framework/Json.h"
#include "framework/KeyValueStore.h"
#include "framework/Service.h"

namespace orv {

/// The save: named values and objects in memory, written to one file as a whole by Save and at shut-down.
class SettingComponent : public Service<SettingComponent>, public KeyValueStore {
public:
    /// While it is false nothing is written. It is true again at every launch and restart.
    static inline bool EnableSaveData = true;

    /// Throws when there is a file that cannot be read: it is never taken for an empty store.
    SettingComponent();

    const std::filesystem::path& FilePath() const { return m_file; }
    /// Answers whether the file was written. A failure is logged and leaves the old file.
    bool Save();

    /// None when the key is absent. An entry that is no T ends the application and leaves the file as it is.
    template <class T>
    std::optional<T> GetObject(std::string_view key) const {
        const std::string* json = GetJson(key);
        try {
            return json ? FromJson<std::optional<T>>(*json) : std::nullopt;
        } catch (const Error& problem) {
            RefuseEntry(key, problem.what());
        }
    }

    template <class T>
    void SetObject(std::string_view key, const T& object) {
        SetJson(key, ToJson(object));
    }

private:
    void ShutDownModule() override { Save(); }
    std::string Refusal(std::string_view reason) const;
    [[noreturn]] void RefuseEntry(std::string_view key, std::string_view reason) const;

    std::filesystem::path m_file;
};

}  // namespace orv
