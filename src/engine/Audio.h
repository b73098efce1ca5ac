#pragma once

#include <filesystem>
#include <memory>
#include <optional>

namespace orv {

/// The sound device. Without one it stays silent: `Play` answers none and nothing is an error.
class Audio {
public:
    using Voice = int;

    struct Options {
        bool Loop = false;
        /// Decoded while it plays, for long tracks. Other sounds are decoded once and kept.
        bool Stream = false;
        float StartSeconds = 0;
        float Volume = 1;
    };

    explicit Audio(bool useDevice);
    ~Audio();

    std::optional<Voice> Play(const std::filesystem::path& file, const Options& options);
    void SetVolume(Voice voice, float volume);
    void Stop(Voice voice);
    bool IsPlaying(Voice voice) const;

private:
    struct Mixer;
    std::unique_ptr<Mixer> m_mixer;
};

}  // namespace orv
