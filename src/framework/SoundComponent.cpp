/*
 * Plays sounds and lists those in progress, each with its group, fade and perhaps a voice.
 * Starting one claims a place in its group; updates then move the fades, pass volumes to the
 * voices and drop what has ended.
 */
#include "framework/SoundComponent.h"

#include <algorithm>

#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "framework/Application.h"

namespace orv {
namespace {

Audio& Speakers() { return Application::Instance().GetAudio(); }

}  // namespace

void SoundComponent::StopWhere(auto condition) {
    std::erase_if(m_playing, [&](const Playing& sound) {
        if (!condition(sound)) return false;
        if (sound.voice) Speakers().Stop(*sound.voice);
        return true;
    });
}

SoundGroup* SoundComponent::GetSoundGroup(std::string_view name) {
    const auto entry = m_groups.find(name);
    return entry == m_groups.end() ? nullptr : &entry->second;
}

int SoundComponent::PlaySound(const std::string& assetName, std::string_view groupName, const PlaySoundParams& params,
                              UserData userData) {
    // Taken before the checks, so a sound that is refused still has an id of its own, which later
    // calls simply do not find.
    const int serialId = ++s_lastSerialId;
    const SoundGroup* group = GetSoundGroup(groupName);
    const auto file = Assets::Locate(assetName);
    if (!group || !file) {
        Log::Warning("Can not play sound '{0}' in group '{1}': there is no such {2}.", assetName, groupName,
                     group ? "asset" : "group");
        return serialId;
    }
    if (!MakeRoom(*group, params.Priority)) return serialId;

    // The group pointer stays good because map entries do not move and groups are never removed.
    Playing& sound = m_playing.emplace_back(serialId, group, params);
    if (params.FadeInSeconds > 0) {
        // Set before Play reads Volume(), so the sound begins silent. A fade of 0.5 seconds gives
        // a rate of 2, and a 0.1 second frame adds 0.2.
        sound.fade = 0;
        sound.fadeRate = 1 / params.FadeInSeconds;
    }
    sound.voice = Speakers().Play(*file, {params.Loop, group->Streamed, params.Time, sound.Volume()});
    Fire(PlaySoundSuccessEventArgs::Create(std::move(userData), serialId, assetName));
    return serialId;
}

void SoundComponent::StopSound(int serialId, float fadeOutSeconds) {
    const auto sound = std::ranges::find(m_playing, serialId, &Playing::serialId);
    if (sound != m_playing.end() && fadeOutSeconds > 0) {
        // The rate covers the full range: with 2 seconds asked for, a sound at fade 0.5 is silent
        // after 1. Until an update removes it, it still counts towards its group's voices.
        sound->fadeRate = -1 / fadeOutSeconds;
    } else {
        StopWhere([&](const Playing& each) { return each.serialId == serialId; });
    }
}

void SoundComponent::StopAllSounds() {
    StopWhere([](const Playing&) { return true; });
}

std::optional<float> SoundComponent::CurrentVolume(int serialId) const {
    const auto sound = std::ranges::find(m_playing, serialId, &Playing::serialId);
    return sound == m_playing.end() ? std::nullopt : std::optional(sound->Volume());
}

void SoundComponent::UpdateModule(float, float realElapseSeconds) {
    for (Playing& sound : m_playing) {
        // Clamping makes a fade-out land on exactly 0, which the test below compares with.
        sound.fade = Clamp01(sound.fade + sound.fadeRate * realElapseSeconds);
        if (sound.voice) Speakers().SetVolume(*sound.voice, sound.Volume());
    }
    StopWhere([](const Playing& sound) {
        if (sound.fadeRate < 0 && sound.fade == 0) return true;
        // Without a voice nothing tells when the sound ends: a single one goes at this update, a
        // looping one stays until stopped.
        return sound.voice ? !Speakers().IsPlaying(*sound.voice) : !sound.params.Loop;
    });
}

bool SoundComponent::MakeRoom(const SoundGroup& group, int priority) {
    int count = 0;
    const Playing* least = nullptr;
    for (const Playing& sound : m_playing) {
        if (sound.group != &group) continue;
        ++count;
        if (!least || sound.params.Priority < least->params.Priority) least = &sound;
    }
    if (count < group.Voices) return true;
    // Equal priority yields to the newcomer. In a full group of 2, 1 and 1, a new 1 replaces the
    // older 1, and a new 0 is refused.
    if (!least || least->params.Priority > priority) return false;
    // This erases the entry, so `least` must not be used afterwards.
    StopSound(least->serialId);
    return true;
}

}  // namespace orv
