#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

namespace orv {

/// The sound device. Without one it stays silent: `Play` answers none and nothing is an error. A device that goes away
/// once it has played, as when its sound server restarts, is opened again as soon as it answers, and the music goes on
/// where it was. While nothing can be heard, as when every group is muted, the device is let go after `RestAfter` and
/// costs nothing; the next thing to be heard opens it again, and the music is heard where it would be by then.
class Audio {
public:
    using Voice = int;
    using Clock = std::chrono::steady_clock;

    static constexpr std::chrono::seconds RestAfter{5};

    struct Options {
        bool Loop = false;
        /// Decoded while it plays, for long tracks. Other sounds are decoded once and kept.
        bool Stream = false;
        float StartSeconds = 0;
        float Volume = 1;
    };

    explicit Audio(bool useDevice);
    ~Audio();

    /// While the device rests, a sound at no volume that does not loop cannot be heard and is over at once.
    std::optional<Voice> Play(const std::filesystem::path& file, const Options& options);
    void SetVolume(Voice voice, float volume);
    void Stop(Voice voice);
    bool IsPlaying(Voice voice) const;
    /// Once a frame: looks for the device again, once a second, while it is away. Meanwhile effects are not heard, and
    /// the music and the sounds that loop are kept for when it is back. Lets the device rest once nothing has been
    /// heard for `RestAfter`.
    void Update(Clock::time_point now = Clock::now());

private:
    struct Mixer;
    std::unique_ptr<Mixer> m_mixer;
};

}  // namespace orv
