#pragma once

#include <optional>

#include "framework/Component.h"
#include "shell/storage/LabelList.h"

namespace orv {

/// Named values for the script, which reach the disk with the next save of the settings store. One name may hold a
/// value of each kind. A name that is empty or has a tab is refused.
class ArchivesComponent : public Component<ArchivesComponent> {
public:
    static constexpr char ARCHIVESNAME[] = "GameMainArchices";

    float AutoSaveTimeThreshold = 1;

    std::vector<std::string> GetAllArchivesKey() const { return m_keys.All(); }
    // Kept though nothing calls it: the key list's own question, beside the whole list and the add.
    bool HasArchiveKey(std::string_view key) const { return m_keys.Has(key); }
    bool AddArchiveKey(std::string_view key) { return m_keys.Add(key); }

    bool AddOrSetArchiveKey(std::string_view key, std::string_view value);
    /// Unlike the other setters, this one does not list the key.
    bool SetArchiveKey(std::string_view key, std::string_view value);
    bool SetArchiveKey(std::string_view key, const char* value) { return SetArchiveKey(key, std::string_view(value)); }
    bool SetArchiveKey(std::string_view key, int value);
    bool SetArchiveKey(std::string_view key, float value);
    bool SetArchiveKey(std::string_view key, bool value);

    /// None for a key that would be refused.
    std::optional<std::string> GetArchiveKeyString(std::string_view key, std::string_view defaultValue) const;
    int GetArchiveKeyInt(std::string_view key, int defaultValue) const;
    float GetArchiveKeyFloat(std::string_view key, float defaultValue) const;
    bool GetArchiveKeyBool(std::string_view key, bool defaultValue) const;

    void SaveArchivesData();
    // Kept though nothing calls it: switches the auto-save heartbeat, which only logs; nothing starts it.
    void StartOrStopAutoSave(bool value);

protected:
    void OnStart() override;

private:
    /// Lists the key if it is new; false when it is refused.
    bool Accept(std::string_view key);
    Routine ExcuteAutoSaveArchivesData();

    LabelList m_keys{ARCHIVESNAME};
    RoutineHandle m_autoSave;
};

}  // namespace orv
