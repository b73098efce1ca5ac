#pragma once

#include <optional>
#include <string_view>

#include "data/UISoundID.h"
#include "framework/UserData.h"

/// How game code plays music and interface sounds by their rows, and sets the groups "Music", "Sound" and "UISound".
/// A missing row or group is a warning.
namespace orv::SoundExtension {

/// Fades the playing music out and this one in. Answers its serial id.
std::optional<int> PlayMusic(int musicId, UserData userData = {});
void StopMusic();

std::optional<int> PlayUISound(UISoundID id, UserData userData = {});
std::optional<int> PlayUISound(int id, UserData userData = {});

/// Both also put the value into the settings store, for the next launch.
void Mute(std::string_view soundGroupName, bool mute);
void SetVolume(std::string_view soundGroupName, float volume);
float GetVolume(std::string_view soundGroupName);

}  // namespace orv::SoundExtension
