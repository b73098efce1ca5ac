#pragma once

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>

#include "framework/Files.h"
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

    /// The largest save that is written: the launch reads no larger file.
    static constexpr std::size_t MostSaveBytes = MostDataFileBytes;
    /// The largest that a restored archive may be once this run has written its objects again, so that play and the
    /// bounded lists still have room to add to it before a save reaches MostSaveBytes.
    static constexpr std::size_t MostRestoredBytes = MostSaveBytes - (4 << 20);

    const std::filesystem::path& FilePath() const { return m_file; }
    /// Answers whether the file was written. A failure is logged and leaves the old file, and so does a save larger
    /// than MostSaveBytes, which IsTooLarge then tells apart.
    bool Save();
    /// Whether the last Save was refused for its size.
    bool IsTooLarge() const { return m_tooLarge; }

    /// Whether the text is a save that holds the main entry, with at least one member that this game knows, in which
    /// every object that this run has asked for can be read, and which is no larger than MostDataFileBytes as it
    /// stands nor than MostRestoredBytes once those objects are written again.
    bool CanLoad(std::string_view text) const;
    /// Writes the content beside the file, named after the device's time now, as in "Orvanthe.dat.20310310-120000".
    /// A copy never replaces another: when that name is taken, "-2", "-3" and so on follow it. Answers the copy's
    /// name, or none with the reason in `error`.
    std::optional<std::filesystem::path> KeepDatedCopy(std::string_view content, std::error_code& error) const;
    /// Whether the launch read a file; a new game has none.
    bool WasRead() const { return m_asRead.has_value(); }
    /// Keeps the file, byte for byte as the launch read it, as a dated copy. Once a launch: a later call answers the
    /// first copy. None with the reason in `error` when it cannot be written, or when nothing was read.
    std::optional<std::filesystem::path> KeepCopyAsRead(std::error_code& error);

    /// None when the key is absent. An entry that is no T ends the application and leaves the file as it is.
    template <class T>
    std::optional<T> GetObject(std::string_view key) const {
        m_readers.emplace(key, [](const std::string& json) { return ToJson(FromJson<std::optional<T>>(json)); });
        const std::string* json = GetJson(key);
        try {
            return json ? FromJson<std::optional<T>>(*json) : std::nullopt;
        } catch (const Error& problem) {
            RefuseEntry(key, problem.what());
        }
    }

    /// The entry without which a save holds no game. It is none only for a new game, whose store holds none of the
    /// `companions` either. Held as null, missing beside a companion, or holding no member of T that is not null (as
    /// `{}`, or a game of another make), it ends the application as an entry that is no T does: read as T, it would
    /// be a new game, and the first save would replace what the file held. A save that CanLoad accepts must hold it.
    template <class T>
    std::optional<T> GetMainObject(std::string_view key, std::initializer_list<std::string_view> companions) {
        m_mainKey = key;
        m_holdsMain = &HoldsKnownMember<T>;
        const std::string* json = GetJson(key);
        const bool isHeld = json != nullptr;
        std::optional<T> object = GetObject<T>(key);
        if (!object && isHeld) RefuseEntry(key, "it is empty");
        if (object && !HoldsKnownMember<T>(*json)) RefuseEntry(key, "it holds nothing that this game knows");
        if (!object && std::ranges::any_of(companions, [&](std::string_view other) { return HasSetting(other); }))
            RefuseEntry(key, "it is missing");
        return object;
    }

    template <class T>
    void SetObject(std::string_view key, const T& object) {
        SetJson(key, ToJson(object));
    }

private:
    /// Whether the JSON is an object with a member of T, by T's name for it, that is not null.
    template <class T>
    static bool HoldsKnownMember(const std::string& json) {
        const JsonDocument document(json);
        if (!document.Root().IsObject()) return false;
        bool isKnown = false;
        T record{};
        ForEachField(record, [&](std::string_view name, auto&) {
            const std::optional<JsonValue> member = document.Root().Member(name);
            isKnown = isKnown || (member && !member->IsNull());
        });
        return isKnown;
    }

    void ShutDownModule() override;
    std::string Refusal(std::string_view reason) const;
    /// The same for the player, in the game's language.
    std::string RefusalWords() const;
    [[noreturn]] void RefuseEntry(std::string_view key, std::string_view reason) const;

    std::filesystem::path m_file;
    /// The file as the launch read it, for a copy of the save before it is mended.
    std::optional<std::string> m_asRead;
    std::optional<std::filesystem::path> m_copyAsRead;
    std::string m_mainKey;
    bool (*m_holdsMain)(const std::string& json) = nullptr;
    bool m_tooLarge = false;
    /// By key: each answers the entry as this run writes it again, and throws for one that is not of the type that was
    /// asked for.
    mutable std::map<std::string, std::string (*)(const std::string& json)> m_readers;
};

}  // namespace orv
