#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/Service.h"

namespace orv {

/// A sound has begun, whether or not there is a device to hear it on.
struct PlaySoundSuccessEventArgs : Event<PlaySoundSuccessEventArgs> {
    int SerialId{};
    std::string SoundAssetName{};
};

struct SoundGroup {
    /// How many sounds it plays at once. One more replaces the least important, unless it is less important still.
    int Voices = 1;
    /// For long tracks, which are decoded as they play.
    bool Streamed = false;
    bool Mute = false;
    float Volume = 1;
};

struct PlaySoundParams {
    /// Higher is more important.
    int Priority = 0;
    bool Loop = false;
    float VolumeInSoundGroup = 1;
    float FadeInSeconds = 0;
    /// Seconds into the sound at which it starts.
    float Time = 0;
};

/// Plays sound assets in named groups. Fades run in real time.
class SoundComponent : public Service<SoundComponent> {
public:
    void AddSoundGroup(std::string name, SoundGroup group) { m_groups.emplace(std::move(name), group); }
    /// Null when there is none. A change reaches the sounds that are playing.
    SoundGroup* GetSoundGroup(std::string_view name);

    /// Answers the sound's serial id. A missing asset or group is a warning.
    int PlaySound(const std::string& assetName, std::string_view groupName, const PlaySoundParams& params = {},
                  UserData userData = {});
    void StopSound(int serialId, float fadeOutSeconds = 0);
    void StopAllSounds();

    // Kept though only the tests call it: the loudness that the fades and groups reach, read back.
    /// What the sound is played at now, fade and group included; none once it has ended.
    std::optional<float> CurrentVolume(int serialId) const;

private:
    struct Playing {
        int serialId;
        const SoundGroup* group;
        PlaySoundParams params;
        std::optional<int> voice{};
        float fade = 1;
        /// The change of `fade` each second.
        float fadeRate = 0;

        float Volume() const { return group->Mute ? 0 : group->Volume * params.VolumeInSoundGroup * fade; }
    };

    void UpdateModule(float, float realElapseSeconds) override;
    void ShutDownModule() override { StopAllSounds(); }
    bool MakeRoom(const SoundGroup& group, int priority);
    void StopWhere(auto condition);

    std::map<std::string, SoundGroup, std::less<>> m_groups;
    std::vector<Playing> m_playing;
    /// Never reused, so an id kept across a restart names no other sound.
    static inline int s_lastSerialId = 0;
};

}  // namespace orv
