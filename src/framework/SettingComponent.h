#pragma once

#include <algorithm>
#include <filesystem>
#include <initializer_list>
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

    /// Whether the text is a save that holds the main entry and in which every object that this run has asked for can
    /// be read.
    bool CanLoad(std::string_view text) const;
    /// Beside the file, named after the device's time now, as in "Orvanthe.dat.20310310-120000".
    std::filesystem::path DatedCopyPath() const;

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

    /// The entry without which a save holds no game. It is none only for a new game, whose store holds none of the
    /// `companions` either. Held as null, or missing beside a companion, it ends the application as an entry that is no
    /// T does. A save that CanLoad accepts must hold it.
    template <class T>
    std::optional<T> GetMainObject(std::string_view key, std::initializer_list<std::string_view> companions) {
        m_mainKey = key;
        const bool isHeld = GetJson(key) != nullptr;
        std::optional<T> object = GetObject<T>(key);
        if (!object && isHeld) RefuseEntry(key, "it is empty");
        if (!object && std::ranges::any_of(companions, [&](std::string_view other) { return HasSetting(other); }))
            RefuseEntry(key, "it is missing");
        return object;
    }

    template <class T>
    void SetObject(std::string_view key, const T& object) {
        SetJson(key, ToJson(object));
    }

private:
    void ShutDownModule() override;
    std::string Refusal(std::string_view reason) const;
    /// The same for the player, in the game's language.
    std::string RefusalWords() const;
    [[noreturn]] void RefuseEntry(std::string_view key, std::string_view reason) const;

    std::filesystem::path m_file;
    std::string m_mainKey;
    /// By key: each throws for an entry that is not of the type that was asked for.
    mutable std::map<std::string, void (*)(const std::string& json)> m_readers;
};

}  // namespace orv
