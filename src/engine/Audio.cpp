#include "engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <map>
#include <string>
#include <utility>

#include "engine/Log.h"

namespace orv {
namespace {

constexpr int Rate = 44100;
constexpr int Speakers = 2;
constexpr int BytesPerFrame = Speakers * sizeof(Sint16);
// About a seventh of a second: an idle game needs no quicker answer. The mixer runs seven times a second, and the sound
// server asks for more about twenty times, where blocks of 4096 frames had it ask forty times.
constexpr int BufferFrames = 6144;
constexpr int ChannelCount = 32;
constexpr Audio::Voice NoVoice = 0;

using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;
using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;

int MixerVolume(float volume) { return volume > 0 ? static_cast<int>(std::min(volume, 1.f) * MIX_MAX_VOLUME) : 0; }

/// The mixer forgets to close a file that is too short to name its kind, so the file is opened and closed here.
Mix_Chunk* LoadWholeSound(const std::filesystem::path& file) {
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    if (!source) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 0);
    SDL_RWclose(source);
    return chunk;
}

void ReportUnreadable(const std::filesystem::path& file) {
    Log::Warning("Can not read sound '{0}': {1}", file.string(), Mix_GetError());
}

/// Where there is no sound card, the system's sound library complains at length on standard error. Having none is no
/// fault here.
class MutedStandardError {
public:
    MutedStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStandardError() {
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
    }

private:
    int m_saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

/// Set on the audio thread when the device that the mixer plays on goes away: its sound server stopped, or it was
/// unplugged.
std::atomic<bool> s_deviceGone = false;

int HearRemoval(void*, SDL_Event* event) {
    if (event->type == SDL_AUDIODEVICEREMOVED && !event->adevice.iscapture) s_deviceGone = true;
    return 0;
}

bool OpenDevice() {
    const MutedStandardError muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(Rate, AUDIO_S16SYS, Speakers, BufferFrames, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(ChannelCount);
    s_deviceGone = false;
    SDL_AddEventWatch(HearRemoval, nullptr);
    return true;
}

void CloseDevice() {
    SDL_DelEventWatch(HearRemoval, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace

struct Audio::Mixer {
    struct Track {
        std::filesystem::path File;
        /// Loaded while there is a device.
        Music Source;
        bool Loop;
        float Volume;
        /// Where it goes on when it is heard again.
        double ResumeSeconds = 0;
    };
    struct Channel {
        Voice Owner = NoVoice;
        Mix_Chunk Slice{};
        bool Loop = false;
        float Volume = 1;
    };
    /// A sound server that restarts takes a moment to listen again.
    static constexpr std::chrono::seconds ReopenInterval{1};

    std::map<std::filesystem::path, Chunk> Decoded;
    std::array<Channel, ChannelCount> Channels;
    std::map<Voice, Track> Tracks;
    Voice AudibleTrack = NoVoice;
    Voice LastVoice = NoVoice;
    bool IsOpen = true;
    Clock::time_point NextReopen{};
    /// The device was let go because nothing was heard; see `Rest`.
    bool Resting = false;
    std::optional<Clock::time_point> SilentSince;
    Clock::time_point RestedAt{};
    /// How long the music went on unheard while the device rested, to be skipped when it is heard again.
    double UnheardSeconds = 0;

    /// The device let go to rest, while SDL waits for what it sent to be played out: up to two seconds, on a thread
    /// of its own so that no frame waits. Nothing of the mixer is called meanwhile, as it is closed.
    std::future<void> Closing;

    ~Mixer() {
        FinishClosing();
        if (IsOpen) {
            Mix_HaltChannel(-1);
            Mix_HaltMusic();
        }
        Tracks.clear();
        Decoded.clear();
        if (IsOpen) CloseDevice();
    }

    void FinishClosing() {
        if (!Closing.valid()) return;
        Closing.get();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int ChannelOf(Voice voice) const {
        const auto found = std::ranges::find(Channels, voice, &Channel::Owner);
        return found == Channels.end() ? -1 : static_cast<int>(found - Channels.begin());
    }

    std::optional<Voice> PlayDecoded(const std::filesystem::path& file, const Options& options) {
        if (!IsOpen) return std::nullopt;
        auto [entry, isNew] = Decoded.try_emplace(file);
        if (isNew) entry->second.reset(LoadWholeSound(file));
        if (isNew && !entry->second) ReportUnreadable(file);
        const Mix_Chunk* whole = entry->second.get();
        const int index = Mix_GroupAvailable(-1);
        if (!whole || index < 0) return std::nullopt;
        const auto skipped = static_cast<Uint32>(std::max(options.StartSeconds, 0.f) * Rate) * BytesPerFrame;
        if (skipped >= whole->alen) return std::nullopt;

        Channel& channel = Channels[index];
        channel = {++LastVoice,
                   {0, whole->abuf + skipped, whole->alen - skipped, MIX_MAX_VOLUME},
                   options.Loop,
                   options.Volume};
        PlayChannel(index);
        return channel.Owner;
    }

    void PlayChannel(int index) {
        Channel& channel = Channels[index];
        Mix_Volume(index, MixerVolume(channel.Volume));
        Mix_PlayChannel(index, &channel.Slice, channel.Loop ? -1 : 0);
    }

    /// Without a device the track is only noted, and it is heard once there is one again.
    std::optional<Voice> PlayStreamed(const std::filesystem::path& file, const Options& options) {
        Music source(IsOpen ? Mix_LoadMUS(file.c_str()) : nullptr);
        if (IsOpen && !source) {
            ReportUnreadable(file);
            return std::nullopt;
        }
        Tracks.emplace(++LastVoice, Track{file, std::move(source), options.Loop, options.Volume});
        ShareStream();
        return LastVoice;
    }

    // The mixer streams one track at a time. The loudest gets it, at its lead over the others, so that a cross-fade
    // passes through silence at the moment the track changes.
    void ShareStream() {
        const auto loudest = std::ranges::max_element(Tracks, {}, [](const auto& each) { return each.second.Volume; });
        if (!IsOpen || loudest == Tracks.end()) return;
        float volume = loudest->second.Volume;
        for (const auto& [voice, track] : Tracks)
            if (voice != loudest->first) volume -= track.Volume;
        Mix_VolumeMusic(MixerVolume(volume));
        if (loudest->first == AudibleTrack) return;
        AudibleTrack = loudest->first;
        Track& track = loudest->second;
        Mix_PlayMusic(track.Source.get(), track.Loop ? -1 : 1);
        if (track.ResumeSeconds > 0) Mix_SetMusicPosition(std::exchange(track.ResumeSeconds, 0));
    }

    /// Lets the device go. What goes on playing is remembered, each at its level: the music, with the place in the
    /// track that is heard, and the sounds that loop. The other sounds are over.
    void Close(bool aside = false) {
        if (const auto audible = Tracks.find(AudibleTrack); audible != Tracks.end())
            audible->second.ResumeSeconds = std::max(Mix_GetMusicPosition(audible->second.Source.get()), 0.0);
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        AudibleTrack = NoVoice;
        for (auto& [voice, track] : Tracks) track.Source.reset();
        for (Channel& channel : Channels)
            if (!channel.Loop) channel.Owner = NoVoice;
        if (aside) {
            SDL_DelEventWatch(HearRemoval, nullptr);
            Closing = std::async(std::launch::async, Mix_CloseAudio);
        } else {
            CloseDevice();
        }
        IsOpen = false;
    }

    /// On a device that was opened again, plays all that Close remembered.
    void Resume() {
        IsOpen = true;
        for (auto& [voice, track] : Tracks) {
            track.Source.reset(Mix_LoadMUS(track.File.c_str()));
            if (!track.Source) ReportUnreadable(track.File);
            if (track.Source && track.ResumeSeconds > 0) SkipUnheard(track);
        }
        UnheardSeconds = 0;
        std::erase_if(Tracks, [](const auto& each) { return !each.second.Source; });
        for (int index = 0; index < ChannelCount; ++index)
            if (Channels[index].Owner != NoVoice) PlayChannel(index);
        ShareStream();
    }

    /// A track that went on unheard goes on where it would be by now; one that does not loop and would have ended is
    /// let go.
    void SkipUnheard(Track& track) const {
        if (UnheardSeconds <= 0) return;
        const double length = Mix_MusicDuration(track.Source.get());
        double at = track.ResumeSeconds + UnheardSeconds;
        if (length > 0 && at >= length) {
            if (!track.Loop) return track.Source.reset();
            at = std::fmod(at, length);
        }
        track.ResumeSeconds = at;
    }

    bool IsAudible() const {
        for (const auto& [voice, track] : Tracks) {
            if (track.Volume > 0 && (voice != AudibleTrack || Mix_PlayingMusic())) return true;
        }
        for (int index = 0; index < ChannelCount; ++index) {
            const Channel& channel = Channels[index];
            if (channel.Owner != NoVoice && channel.Volume > 0 && Mix_Playing(index)) return true;
        }
        return false;
    }

    /// An open device plays on and wakes the sound server even when all it plays is silence. Once nothing has been
    /// heard for `RestAfter`, the device is let go as if it had gone away, and it is opened again for the next thing
    /// to be heard.
    void Rest(Clock::time_point now) {
        if (Closing.valid() && Closing.wait_for(std::chrono::seconds(0)) == std::future_status::ready) FinishClosing();
        if (!IsOpen || s_deviceGone || IsAudible()) return SilentSince.reset();
        if (!SilentSince) SilentSince = now;
        if (now - *SilentSince < RestAfter) return;
        Close(true);
        Resting = true;
        RestedAt = now;
        SilentSince.reset();
    }

    /// Opens the device that rested. If it does not open, it is looked for again as one that went away.
    void Wake() {
        if (!Resting) return;
        Resting = false;
        UnheardSeconds = std::max(std::chrono::duration<double>(Clock::now() - RestedAt).count(), 0.0);
        NextReopen = Clock::now() + ReopenInterval;
        FinishClosing();
        if (OpenDevice()) Resume();
    }

    void KeepOpen(Clock::time_point now) {
        if (Resting || (IsOpen && !s_deviceGone)) return;
        if (now < NextReopen) return;
        NextReopen = now + ReopenInterval;
        if (IsOpen) {
            Log::Warning("The sound device went away; the game listens for it again.");
            Close();
        }
        FinishClosing();
        if (!OpenDevice()) return;
        Log::Info("The sound device is back.");
        Resume();
    }
};

Audio::Audio(bool useDevice) {
    if (!useDevice || !OpenDevice()) return;
    // A device that goes away is looked for again where it was found, not on whatever else would answer meanwhile.
    if (const char* driver = SDL_GetCurrentAudioDriver()) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
    m_mixer = std::make_unique<Mixer>();
}

Audio::~Audio() = default;

std::optional<Audio::Voice> Audio::Play(const std::filesystem::path& file, const Options& options) {
    if (!m_mixer) return std::nullopt;
    // A track is noted while the device rests, and a sound that cannot be heard is over.
    if (options.Volume > 0 || (options.Loop && !options.Stream)) m_mixer->Wake();
    return options.Stream ? m_mixer->PlayStreamed(file, options) : m_mixer->PlayDecoded(file, options);
}

void Audio::SetVolume(Voice voice, float volume) {
    if (!m_mixer) return;
    if (volume > 0 && (m_mixer->Tracks.contains(voice) || m_mixer->ChannelOf(voice) >= 0)) m_mixer->Wake();
    // Fades set the level of every sound every frame, mostly to what it was: the mixer, which waits for the sound
    // thread to hear of a change, is told only of a new one.
    if (const auto track = m_mixer->Tracks.find(voice); track != m_mixer->Tracks.end()) {
        if (std::exchange(track->second.Volume, volume) != volume) m_mixer->ShareStream();
    } else if (const int channel = m_mixer->ChannelOf(voice); channel >= 0) {
        if (std::exchange(m_mixer->Channels[channel].Volume, volume) != volume && m_mixer->IsOpen)
            Mix_Volume(channel, MixerVolume(volume));
    }
}

void Audio::Stop(Voice voice) {
    if (!m_mixer) return;
    if (m_mixer->Tracks.erase(voice)) m_mixer->ShareStream();
    if (const int channel = m_mixer->ChannelOf(voice); channel >= 0) {
        m_mixer->Channels[channel].Owner = NoVoice;
        if (m_mixer->IsOpen) Mix_HaltChannel(channel);
    }
}

bool Audio::IsPlaying(Voice voice) const {
    if (!m_mixer) return false;
    if (m_mixer->Tracks.contains(voice)) return voice != m_mixer->AudibleTrack || Mix_PlayingMusic();
    const int channel = m_mixer->ChannelOf(voice);
    return channel >= 0 && (!m_mixer->IsOpen || Mix_Playing(channel));
}

void Audio::Update(Clock::time_point now) {
    if (!m_mixer) return;
    m_mixer->KeepOpen(now);
    m_mixer->Rest(now);
}

}  // namespace orv
