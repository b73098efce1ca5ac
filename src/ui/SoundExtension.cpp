/*
 * Plays music and interface sounds from their table rows, and sets the mute and volume of sound
 * groups. Music is exclusive: the serial id of the current track is kept in a static, and
 * PlayMusic stops that track before it starts the next. Interface sounds leave no state here; the
 * caller gets the serial id and can use it. Mute and SetVolume change the live group and write the
 * same value to the settings, under a key built from the group's name.
 */
#include "common/SoundExtension.h"

#include "common/Constant.h"
#include "common/MyGameEntry.h"
#include "data/AssetRows.h"
#include "data/AssetUtility.h"
#include "engine/Log.h"
#include "framework/DataTableComponent.h"
#include "framework/SettingComponent.h"
#include "framework/SoundComponent.h"

namespace orv::SoundExtension {
namespace {

constexpr float FadeVolumeDuration = 1;
constexpr int MusicPriority = 64;

// Empty while no music is held here, which makes StopMusic do nothing.
std::optional<int> s_MusicSerialId;

// Logs the failure itself, so the callers only test for null.
SoundGroup* FindGroup(std::string_view name) {
    if (name.empty()) {
        Log::Warning("Sound group is invalid.");
        return nullptr;
    }
    SoundGroup* group = MyGameEntry::Sound->GetSoundGroup(name);
    if (!group) Log::Warning("Sound group '{0}' is invalid.", name);
    return group;
}

/// The warning shows the id as it was given: by name or by number.
std::optional<int> PlayUISoundRow(auto id, UserData userData) {
    // The cast lets one body serve both the enum and the plain number.
    const DRUISound* row = MyGameEntry::DataTable->GetDataRow<DRUISound>(static_cast<int>(id));
    if (!row) {
        Log::Warning("Can not load UI sound '{0}' from data table.", id);
        return std::nullopt;
    }
    return MyGameEntry::Sound->PlaySound(AssetUtility::GetUISoundAsset(row->AssetName), "UISound",
                                         {.Priority = row->Priority, .VolumeInSoundGroup = row->Volume},
                                         std::move(userData));
}

}  // namespace

std::optional<int> PlayMusic(int musicId, UserData userData) {
    // The old track is stopped before the row is looked up, so an unknown id leaves silence. With
    // a known one, the old track fades out as the new one fades in, each over FadeVolumeDuration.
    StopMusic();
    const DRMusic* row = MyGameEntry::DataTable->GetDataRow<DRMusic>(musicId);
    if (!row) {
        Log::Warning("Can not load music '{0}' from data table.", musicId);
        return std::nullopt;
    }
    const PlaySoundParams params{.Priority = MusicPriority, .Loop = true, .FadeInSeconds = FadeVolumeDuration};
    s_MusicSerialId = MyGameEntry::Sound->PlaySound(AssetUtility::GetMusicAsset(row->AssetName), "Music", params,
                                                    std::move(userData));
    return s_MusicSerialId;
}

void StopMusic() {
    // The exchange forgets the id as it reads it, so a second call does not stop the same track
    // twice.
    if (const auto serialId = std::exchange(s_MusicSerialId, std::nullopt)) {
        MyGameEntry::Sound->StopSound(*serialId, FadeVolumeDuration);
    }
}

std::optional<int> PlayUISound(UISoundID id, UserData userData) { return PlayUISoundRow(id, std::move(userData)); }

std::optional<int> PlayUISound(int id, UserData userData) { return PlayUISoundRow(id, std::move(userData)); }

void Mute(std::string_view soundGroupName, bool mute) {
    SoundGroup* group = FindGroup(soundGroupName);
    // For an unknown group nothing is saved either, so no setting is written under its name.
    if (!group) return;
    group->Mute = mute;
    MyGameEntry::Setting->SetBool(Format(Constant::Setting::SoundGroupMuted, soundGroupName), mute);
}

void SetVolume(std::string_view soundGroupName, float volume) {
    SoundGroup* group = FindGroup(soundGroupName);
    if (!group) return;
    group->Volume = volume;
    MyGameEntry::Setting->SetFloat(Format(Constant::Setting::SoundGroupVolume, soundGroupName), volume);
}

float GetVolume(std::string_view soundGroupName) {
    const SoundGroup* group = FindGroup(soundGroupName);
    // An unknown group gives 0, the same as a group turned down to 0; only the warning tells them
    // apart.
    return group ? group->Volume : 0;
}

}  // namespace orv::SoundExtension
