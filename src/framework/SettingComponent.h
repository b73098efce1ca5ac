#pragma once

#include <filesystem>
#include <map>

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

    /// Whether the text is a save in which every object that this run has asked for can be read.
    bool CanLoad(std::string_view text) const;

    /// None when the key is absent. An entry that is no T ends the application and leaves the file as it is.
    template <class T>
    std::optional<T> GetObject(std::string_view key) const {
        m_readers.emplace(key, [](const std::string& json) { FromJson<std::optional<T>>(json); });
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
    void ShutDownModule() override;
    std::string Refusal(std::string_view reason) const;
    [[noreturn]] void RefuseEntry(std::string_view key, std::string_view reason) const;

    std::filesystem::path m_file;
    /// By key: each throws for an entry that is not of the type that was asked for.
    mutable std::map<std::string, void (*)(const std::string& json)> m_readers;
};

}  // namespace orv
