/*
 * Drives a sprite animation controller step by step and compares the events its frames send, or
 * the sprite it shows, with what the timing should give. Most tests build small clips in a shared
 * atlas, play them through a callback that gathers event keys into one string, and read that
 * string after a number of steps. Two use a real hero atlas to check sprites.
 */
#include "battle/FrameAnimation.h"

#include "engine/Stage.h"
#include "support/FrameworkTest.h"

namespace orv {
namespace {

/// One frame of the game is one fixed step here.
class FrameAnimationTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Node& node = Stage::Current().World().CreateChild("Body");
        node.Add<SpriteRenderer>();
        m_player = &node.Add<SpriteAnimationController>();
        m_player->SetAtlas(m_atlas);
    }

    /// Frame i sends the event "i".
    Clip& AddClip(const std::string& name, const std::vector<float>& times) {
        Clip& clip = m_atlas->Clips[name];
        // The key is built before the frame is added, so the size is still this frame's own index.
        for (const float time : times) clip.frames.push_back({{}, time, {{std::to_string(clip.frames.size())}}});
        return clip;
    }
    void Play(std::string_view name, bool isLoop = false, float start = 0) {
        m_player->Play(name, true, isLoop, start, [this](std::string_view key, float) { m_events += key; });
    }
    // Taking the string empties it, so each call reports only the events of its own steps.
    std::string EventsIn(int steps) {
        Step(steps);
        return std::exchange(m_events, {});
    }

    // The player shares this atlas, so clips added after SetUp can still be played.
    std::shared_ptr<Atlas> m_atlas = std::make_shared<Atlas>();
    SpriteAnimationController* m_player = nullptr;
    std::string m_events;
};

// With ten frames, 0.5 starts at 5, while 1 would be 10 and is held to 9. Frames of a whole second
// keep the three steps within one frame.
TEST_F(FrameAnimationTest, StartsAtTheFrameOfItsPercent) {
    AddClip("Ten", std::vector(10, 1.f));
    for (const auto& [percent, frame] : {std::pair{0.5f, "5"}, {1.f, "9"}, {-1.f, "0"}}) {
        Play("Ten", false, percent);
        EXPECT_EQ(EventsIn(3), frame) << percent;
    }
}

TEST_F(FrameAnimationTest, AStillFrameIsShownWithoutPlaying) {
    const auto atlas = Atlas::Load("Hero_10001");
    m_player->SetAtlas(atlas);
    const std::vector<Sprite> sprites = At(atlas->Clips, "Death").Sprites();
    // Here a percent spans first to last sprite: of ten, 0.5 would show index 4, not the 5 that
    // playing starts from.
    for (const auto& [percent, frame] :
         {std::pair{0.f, 0}, {0.5f, Count(sprites) / 2 - 1}, {1.f, Count(sprites) - 1}}) {
        m_player->Play("Death", percent);
        Step(10);
        EXPECT_EQ(m_player->Body().GetSprite().Name(), sprites[frame].Name());
    }
}

// The body is the node's first renderer, found once there is one, and a renderer added after it changes nothing.
TEST_F(FrameAnimationTest, ShowsItsFramesOnTheFirstRendererOfItsNode) {
    Node& node = Stage::Current().World().CreateChild("Late");
    auto& player = node.Add<SpriteAnimationController>();
    const auto atlas = Atlas::Load("Hero_10001");
    player.SetAtlas(atlas);
    EXPECT_THROW(player.Body(), Error);

    const std::vector<Sprite> sprites = At(atlas->Clips, "Death").Sprites();
    const auto& first = node.Add<SpriteRenderer>();
    player.Play("Death", 0.f);
    EXPECT_EQ(first.GetSprite().Name(), sprites.front().Name());
    const auto& second = node.Add<SpriteRenderer>();
    player.Play("Death", 1.f);
    EXPECT_EQ(first.GetSprite().Name(), sprites.back().Name());
    EXPECT_FALSE(second.GetSprite());
    EXPECT_EQ(&player.Body(), &first);
}

// Taking a step as 0.02 seconds, double speed counts 0.04. The third step reaches 0.12 and leaves
// 0.02 over, without which frame 2 would outlast the fifth step. Only one frame is entered per
// step, so even the frame of length 0 sends its event.
TEST_F(FrameAnimationTest, SurplusTimeCarriesOverAndShortFramesStillSendTheirEvents) {
    AddClip("Run", {0.1f, 0, 0.05f, 1});
    m_player->PlaySpeed = 2;
    Play("Run");
    EXPECT_EQ(EventsIn(2), "0");
    EXPECT_EQ(EventsIn(1), "1");
    EXPECT_EQ(EventsIn(1), "2");
    EXPECT_EQ(EventsIn(1), "3");
}

TEST_F(FrameAnimationTest, EventsComeOnceInEachPassUnlessTheyRepeat) {
    Clip& clip = AddClip("Swing", {0.039f, 0.039f});
    Play("Swing", true);
    EXPECT_EQ(EventsIn(8), "0101");
    Play("Swing");
    EXPECT_EQ(EventsIn(8), "01");
    EXPECT_TRUE(m_player->IsPlayEnd("Swing"));

    // An event that is not once is sent on every step of its frame, and frame 0 lasts two steps.
    clip.frames[0].events[0].once = false;
    Play("Swing");
    EXPECT_EQ(EventsIn(8), "001");
    m_player->StopPlay();
    EXPECT_FALSE(m_player->IsPlayEnd("Swing"));
}

// Both events belong to one frame, but "late" is dropped because the callback has already switched
// clips.
TEST_F(FrameAnimationTest, ACallbackThatStartsAnotherClipEndsTheOldFrame) {
    AddClip("Other", {1});
    AddClip("Swing", {1}).frames[0].events = {{"switch"}, {"late"}};
    m_player->Play("Swing", true, false, 0, [this](std::string_view key, float) {
        m_events += key;
        Play("Other");
    });
    EXPECT_EQ(EventsIn(3), "switch0");
}

TEST_F(FrameAnimationTest, APauseRunsDownAtItsOwnPaceAndAMissingClipChangesNothing) {
    AddClip("Idle", {1});
    Play("Idle");
    m_player->PlaySpeed = 10;
    // The pause ignores PlaySpeed: it swallows three steps, where ten times the pace would end it
    // in the first.
    m_player->PauseTime = 0.05f;
    Play("Missing");
    EXPECT_TRUE(m_player->IsPlaying("Idle"));
    EXPECT_EQ(EventsIn(3), "");
    EXPECT_EQ(EventsIn(1), "0");
}

TEST_F(FrameAnimationTest, ItPlaysWhileHiddenButNotOnceDestroyed) {
    AddClip("Idle", {0.01f});
    Play("Idle", true);
    m_player->SetActive(false);
    EXPECT_EQ(EventsIn(2), "00");
    m_player->GetNode().Destroy();
    EXPECT_EQ(EventsIn(2), "");
}

}  // namespace
}  // namespace orv
