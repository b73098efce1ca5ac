/*
 * Runs Audio against SDL's dummy driver and compares what it reports with what SDL_mixer itself
 * says about the device, the music and the channels. Voices come from Play and are then changed
 * through SetVolume and Stop, while Update drives device loss and the closing of a silent device.
 * Time is mostly passed to Update by hand, so waits are tested without sleeping; only the closing
 * thread is waited for in real time. The driver is chosen through the environment, so each test
 * sets it before it makes its Audio.
 */
#include "engine/Audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/Assets.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"

namespace orv {
namespace {

// Directory order is unspecified, so a test may not depend on which file it gets, and two calls
// may return the same one. Without an mp3 the path is empty; a missing folder throws.
std::filesystem::path AnyFileIn(const char* folder) {
    for (const auto& entry : std::filesystem::directory_iterator(Assets::PackageRoot() / "Assets/GameMain" / folder)) {
        if (entry.path().extension() == ".mp3") return entry;
    }
    return {};
}

// Mix_QuerySpec returns how often the device has been opened, so zero means closed.
bool IsDeviceOpen() { return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; }

/// A device let go to rest closes on a thread of its own, which the frames look at.
bool ClosesBy(Audio& audio, Audio::Clock::time_point now) {
    // Gives the thread about five seconds, 500 looks 10 ms apart. The same `now` is passed each
    // time, so the wait does not move the test's own clock on.
    for (int look = 0; look < 500 && SDL_WasInit(SDL_INIT_AUDIO); ++look) {
        audio.Update(now);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return !SDL_WasInit(SDL_INIT_AUDIO) && !IsDeviceOpen();
}

// Covers channels only, as SDL_mixer keeps music apart from them. Passing -1 asks for the channel
// count or the volume without changing it. The levels are sorted so that a test need not know
// which channel a sound was given.
std::vector<int> PlayingLevels() {
    std::vector<int> levels;
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
        if (Mix_Playing(channel)) levels.push_back(Mix_Volume(channel, -1));
    std::ranges::sort(levels);
    return levels;
}

TEST(AudioTest, PlaysTheBakedFilesAndSurvivesABrokenOne) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio audio(true);
    const auto effect = audio.Play(AnyFileIn("Sounds"), {.Loop = true, .StartSeconds = 0.05f});
    const auto old = audio.Play(AnyFileIn("Music"), {.Loop = true, .Stream = true});
    // Starts a second stream while the first still plays, so that stopping the older one below
    // shows whether the newer survives.
    const auto next = audio.Play(AnyFileIn("Music"), {.Loop = true, .Stream = true, .Volume = 0.1f});
    ASSERT_TRUE(effect && old && next);

    audio.Stop(*old);
    EXPECT_FALSE(audio.IsPlaying(*old));
    EXPECT_TRUE(audio.IsPlaying(*next));
    EXPECT_TRUE(audio.IsPlaying(*effect));

    const TemporaryFolder folder;
    // Must exist before the broken file is played, to catch what that logs.
    const LogRecorder log;
    EXPECT_FALSE(audio.Play(folder.Write("broken.mp3", "no sound"), {}));
    EXPECT_TRUE(log.Has("broken.mp3"));
}

// A fade sets every level every frame, mostly to what it was; each change, and only the last, is what is heard.
TEST(AudioTest, HearsEachLevelSetAmongLevelsSetAgain) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio audio(true);
    const auto first = audio.Play(AnyFileIn("Music"), {.Loop = true, .Stream = true, .Volume = 0.5f});
    const auto second = audio.Play(AnyFileIn("Music"), {.Loop = true, .Stream = true, .Volume = 0.25f});
    const auto effect = audio.Play(AnyFileIn("Sounds"), {.Loop = true, .Volume = 0.5f});
    ASSERT_TRUE(first && second && effect);
    // The steps build on one another, so their order matters. The expected music level is the
    // louder track's volume less the other's: 0.5 against 0.25 leaves a quarter of 128, which is
    // 32, and 0.75 against 0.25 leaves 64. The effect's level does not depend on the tracks.
    const struct {
        Audio::Voice voice;
        float volume;
        int music, effect;
    } steps[] = {
        {*first, 0.5f, MIX_MAX_VOLUME / 4, MIX_MAX_VOLUME / 2},
        {*second, 0.25f, MIX_MAX_VOLUME / 4, MIX_MAX_VOLUME / 2},
        // The second leads now, by its lead over the first.
        {*second, 0.75f, MIX_MAX_VOLUME / 4, MIX_MAX_VOLUME / 2},
        {*second, 0.75f, MIX_MAX_VOLUME / 4, MIX_MAX_VOLUME / 2},
        {*first, 0.25f, MIX_MAX_VOLUME / 2, MIX_MAX_VOLUME / 2},
        {*effect, 0.5f, MIX_MAX_VOLUME / 2, MIX_MAX_VOLUME / 2},
        {*effect, 0.25f, MIX_MAX_VOLUME / 2, MIX_MAX_VOLUME / 4},
        {*effect, 0.25f, MIX_MAX_VOLUME / 2, MIX_MAX_VOLUME / 4},
        {*effect, 1, MIX_MAX_VOLUME / 2, MIX_MAX_VOLUME},
    };
    for (const auto& step : steps) {
        audio.SetVolume(step.voice, step.volume);
        EXPECT_EQ(Mix_VolumeMusic(-1), step.music) << step.voice << " at " << step.volume;
        EXPECT_EQ(PlayingLevels(), std::vector{step.effect}) << step.voice << " at " << step.volume;
    }
}

TEST(AudioTest, PlaysOnAsItWasOnceADeviceThatWentAwayIsBack) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio audio(true);
    const auto looped = audio.Play(AnyFileIn("Sounds"), {.Loop = true, .Volume = 0.5f});
    const auto stopped = audio.Play(AnyFileIn("Sounds"), {.Loop = true});
    const auto once = audio.Play(AnyFileIn("Sounds"), {});
    const auto music = audio.Play(AnyFileIn("Music"), {.Loop = true, .Stream = true, .Volume = 0.25f});
    ASSERT_TRUE(looped && stopped && once && music);
    audio.Stop(*stopped);
    // Moves the music away from its start, so that a track begun anew could be told from one that
    // goes on.
    ASSERT_EQ(Mix_SetMusicPosition(5), 0);

    const LogRecorder log;
    // An iscapture of 0 marks an output device. The event is only queued here; the loss is handled
    // in the Update that follows.
    SDL_Event removed{.adevice = {.type = SDL_AUDIODEVICEREMOVED, .which = 2, .iscapture = 0}};
    ASSERT_EQ(SDL_PushEvent(&removed), 1);
    audio.Update();
    ASSERT_TRUE(log.Has("went away"));

    // The music goes on where it was, and it and the sound that loops at their levels; the others are over.
    EXPECT_TRUE(audio.IsPlaying(*music));
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_GE(Mix_GetMusicPosition(nullptr), 5);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    EXPECT_TRUE(audio.IsPlaying(*looped));
    EXPECT_FALSE(audio.IsPlaying(*stopped));
    EXPECT_FALSE(audio.IsPlaying(*once));
    // Exactly one channel may play: a second level here would mean that the stopped sound or the
    // one-shot had come back.
    EXPECT_EQ(PlayingLevels(), std::vector{MIX_MAX_VOLUME / 2});
}

TEST(AudioTest, LetsTheDeviceRestWhileNothingIsHeardAndHearsTheMusicWhereItWouldBe) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio audio(true);
    const auto music = audio.Play(AnyFileIn("Music"), {.Loop = true, .Stream = true, .Volume = 0});
    ASSERT_TRUE(music);
    ASSERT_EQ(Mix_SetMusicPosition(5), 0);
    const double length = Mix_MusicDuration(nullptr);
    // The position set above must lie within the track, and the length is needed below to wrap the
    // expected position.
    ASSERT_GT(length, 5);

    // The rest begins a minute ago, so that it has lasted 55 s when the music is heard again.
    const Audio::Clock::time_point begun = Audio::Clock::now() - std::chrono::seconds(60);
    audio.Update(begun);
    // One millisecond short of the wait the device must still be open; at exactly RestAfter it may
    // close.
    audio.Update(begun + Audio::RestAfter - std::chrono::milliseconds(1));
    EXPECT_TRUE(IsDeviceOpen());
    audio.Update(begun + Audio::RestAfter);
    EXPECT_TRUE(ClosesBy(audio, begun + Audio::RestAfter));
    EXPECT_TRUE(audio.IsPlaying(*music));

    // What cannot be heard does not open it: a muted sound is over at once, and a muted track is noted.
    EXPECT_FALSE(audio.Play(AnyFileIn("Sounds"), {.Volume = 0}));
    const auto next = audio.Play(AnyFileIn("Music"), {.Loop = true, .Stream = true, .Volume = 0});
    audio.SetVolume(*music, 0);
    audio.Update(begun + Audio::RestAfter * 3);
    EXPECT_FALSE(IsDeviceOpen());
    ASSERT_TRUE(next);
    // Leaves `music` as the only track, so the level and position read below are its own.
    audio.Stop(*next);

    audio.SetVolume(*music, 0.5f);
    EXPECT_TRUE(IsDeviceOpen());
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    // The track moves on through the rest: 5 s plus 55 s is 60 s, which in a track of 48 s would
    // be heard at 12 s. The tolerance of a second allows for the time the test itself takes.
    EXPECT_NEAR(Mix_GetMusicPosition(nullptr), std::fmod(5 + 55, length), 1);
}

TEST(AudioTest, StaysOpenWhileAnythingIsHeardAndOpensForTheNextSoundThatIs) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio audio(true);
    const auto looped = audio.Play(AnyFileIn("Sounds"), {.Loop = true, .Volume = 0.5f});
    ASSERT_TRUE(looped);
    const Audio::Clock::time_point begun = Audio::Clock::now();
    audio.Update(begun);
    // Twice the wait has passed, but the loop is audible, so no rest may begin.
    audio.Update(begun + Audio::RestAfter * 2);
    EXPECT_TRUE(IsDeviceOpen());

    // Heard again within the rest's wait: the wait starts over once it is silent.
    audio.SetVolume(*looped, 0);
    // The first silence is noted here, at twice RestAfter, and would be due to end in a rest at
    // three times RestAfter.
    audio.Update(begun + Audio::RestAfter * 2);
    audio.SetVolume(*looped, 0.5f);
    audio.Update(begun + Audio::RestAfter * 2 + std::chrono::seconds(1));
    audio.SetVolume(*looped, 0);
    // A full wait after the first silence, yet the device stays open because the sound was heard
    // in between.
    audio.Update(begun + Audio::RestAfter * 3);
    EXPECT_TRUE(IsDeviceOpen());
    audio.Update(begun + Audio::RestAfter * 4 + std::chrono::seconds(1));
    EXPECT_TRUE(ClosesBy(audio, begun + Audio::RestAfter * 4 + std::chrono::seconds(1)));
    EXPECT_TRUE(audio.IsPlaying(*looped));

    // A sound to be heard opens it, and the muted loop plays on beside it, still muted.
    const auto click = audio.Play(AnyFileIn("Sounds"), {.Volume = 1});
    ASSERT_TRUE(click);
    EXPECT_TRUE(IsDeviceOpen());
    EXPECT_TRUE(audio.IsPlaying(*click));
    // Level 0 is the loop, back on a channel though it is muted; the other is the click at full
    // volume.
    EXPECT_EQ(PlayingLevels(), (std::vector{0, MIX_MAX_VOLUME}));
}

TEST(AudioTest, EndsWhileItsDeviceClosesToRestAndAnotherOpensAfterIt) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        Audio audio(true);
        ASSERT_TRUE(audio.Play(AnyFileIn("Music"), {.Loop = true, .Stream = true, .Volume = 0}));
        const Audio::Clock::time_point begun = Audio::Clock::now();
        audio.Update(begun);
        // Lets the device go just before the scope ends, so the destructor may run while the
        // closing thread is still at work.
        audio.Update(begun + Audio::RestAfter);
    }
    // Checked without waiting, so the destructor must not return before the audio subsystem is
    // shut down.
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO));
    Audio next(true);
    const auto effect = next.Play(AnyFileIn("Sounds"), {.Loop = true});
    ASSERT_TRUE(effect);
    EXPECT_TRUE(next.IsPlaying(*effect));
}

TEST(AudioTest, IsSilentWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    // Made before the Audio, so that errors logged while it is constructed would count too.
    const LogRecorder log;
    // No driver has this name, so no device can open; Play must then give no voice, and the lack
    // of a device must not be logged as an error.
    EXPECT_FALSE(Audio(true).Play(AnyFileIn("Sounds"), {}));
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace orv
