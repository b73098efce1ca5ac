/*
 * Keeps the script's named values in the settings store, each under a key built from its type and
 * name, and lists the names in a label list beside them. The setters change the store only;
 * SaveArchivesData writes it out, on a direct call or on SaveAllArchivesDataEventArgs.
 */
#include "shell/storage/ArchivesComponent.h"

#include "common/MyGameEntry.h"
#include "engine/Binder.h"
#include "engine/Log.h"
#include "events/FlowEvents.h"
#include "framework/SettingComponent.h"

namespace orv {
namespace {

BOOST_DEFINE_ENUM_CLASS(ArchivesType, ArchiveString, ArchiveInt, ArchiveFloat, ArchiveBool);
using enum ArchivesType;

// The type in front gives an int and a string of the same name separate entries. Values already
// stored are found by this form, so changing it would cut them off.
std::string SettingKey(ArchivesType type, std::string_view key) { return Format("{0}{1}", type, key); }

}  // namespace

REGISTER_BEHAVIOUR(ArchivesComponent);

void ArchivesComponent::OnStart() { Subscribe<SaveAllArchivesDataEventArgs>(&ArchivesComponent::SaveArchivesData); }

// Add alone cannot decide, since a key that is already listed is not new. Has then lets the known
// key through, while a refused key fails both.
bool ArchivesComponent::Accept(std::string_view key) { return m_keys.Add(key) || m_keys.Has(key); }

bool ArchivesComponent::AddOrSetArchiveKey(std::string_view key, std::string_view value) {
    // Lists the key first, because the string setter does not. If the key is refused, nothing is
    // stored.
    return Accept(key) && SetArchiveKey(key, value);
}

bool ArchivesComponent::SetArchiveKey(std::string_view key, std::string_view value) {
    // Checks the form of the key without listing it, so a value set this way can be read by name
    // but its key does not appear in GetAllArchivesKey.
    if (!LabelList::IsValid(key)) return false;
    MyGameEntry::Setting->SetString(SettingKey(ArchiveString, key), value);
    return true;
}

bool ArchivesComponent::SetArchiveKey(std::string_view key, int value) {
    if (!Accept(key)) return false;
    MyGameEntry::Setting->SetInt(SettingKey(ArchiveInt, key), value);
    return true;
}

bool ArchivesComponent::SetArchiveKey(std::string_view key, float value) {
    if (!Accept(key)) return false;
    MyGameEntry::Setting->SetFloat(SettingKey(ArchiveFloat, key), value);
    return true;
}

bool ArchivesComponent::SetArchiveKey(std::string_view key, bool value) {
    if (!Accept(key)) return false;
    MyGameEntry::Setting->SetBool(SettingKey(ArchiveBool, key), value);
    return true;
}

std::optional<std::string> ArchivesComponent::GetArchiveKeyString(std::string_view key,
                                                                  std::string_view defaultValue) const {
    // Keeps two cases apart: a malformed key gives none, a good key without a value gives the
    // default.
    if (!LabelList::IsValid(key)) return std::nullopt;
    return MyGameEntry::Setting->GetString(SettingKey(ArchiveString, key), defaultValue);
}

int ArchivesComponent::GetArchiveKeyInt(std::string_view key, int defaultValue) const {
    // The key is not checked here. The setters store nothing under a refused key, so asking for
    // one yields the default, as for any unset key.
    return MyGameEntry::Setting->GetInt(SettingKey(ArchiveInt, key), defaultValue);
}

float ArchivesComponent::GetArchiveKeyFloat(std::string_view key, float defaultValue) const {
    return MyGameEntry::Setting->GetFloat(SettingKey(ArchiveFloat, key), defaultValue);
}

bool ArchivesComponent::GetArchiveKeyBool(std::string_view key, bool defaultValue) const {
    return MyGameEntry::Setting->GetBool(SettingKey(ArchiveBool, key), defaultValue);
}

void ArchivesComponent::SaveArchivesData() {
    // Writes the whole settings store, including what other components have put there.
    MyGameEntry::Setting->Save();
    EngineLog::Info("保存全部");
}

void ArchivesComponent::StartOrStopAutoSave(bool value) {
    // Stopping first means that a second call with true restarts the heartbeat rather than running
    // two at once.
    m_autoSave.Stop();
    if (value) StartRoutine(m_autoSave, ExcuteAutoSaveArchivesData());
}

// Only a heartbeat in the log: the game manager decides when the store is written.
Routine ArchivesComponent::ExcuteAutoSaveArchivesData() {
    for (;;) {
        // The interval is read anew each round, so a change to it takes effect after the wait in
        // progress.
        co_await WaitSeconds(AutoSaveTimeThreshold);
        EngineLog::Info("自动保存");
    }
}

}  // namespace orv
