#include "engine/Audio.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Assets.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"

namespace orv {
namespace {

std::filesystem::path AnyFileIn(const char* folder) {
    for (const auto& entry : std::filesystem::directory_iterator(Assets::PackageRoot() / "Assets/GameMain" / folder)) {
        if (entry.path().extension() == ".mp3") return entry;
    }
    return {};
}

TEST(AudioTest, PlaysTheBakedFilesAndSurvivesABrokenOne) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio audio(true);
    const auto effect = audio.Play(AnyFileIn("Sounds"), {.Loop = true, .StartSeconds = 0.05f});
    const auto old = audio.Play(AnyFileIn("Music"), {.Loop = true, .Stream = true});
    const auto next = audio.Play(AnyFileIn("Music"), {.Loop = true, .Stream = true, .Volume = 0.1f});
    ASSERT_TRUE(effect && old && next);

    audio.Stop(*old);
    EXPECT_FALSE(audio.IsPlaying(*old));
    EXPECT_TRUE(audio.IsPlaying(*next));
    EXPECT_TRUE(audio.IsPlaying(*effect));

    const TemporaryFolder folder;
    const LogRecorder log;
    EXPECT_FALSE(audio.Play(folder.Write("broken.mp3", "no sound"), {}));
    EXPECT_TRUE(log.Has("broken.mp3"));
}

TEST(AudioTest, IsSilentWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const LogRecorder log;
    EXPECT_FALSE(Audio(true).Play(AnyFileIn("Sounds"), {}));
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace orv
