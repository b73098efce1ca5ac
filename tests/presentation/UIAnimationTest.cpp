#include "engine/StageTest.h"
#include "presentation/UIAnimationComponent.h"

namespace orv {
namespace {

using enum UIAnimationMode;
using enum UIAnimationProgress::Flags;

struct UIAnimationTest : StageTest {
    EventBus bus;
    UIAnimationComponent& animations = stage.World().Add<UIAnimationComponent>();
    Node& target = Build("<Image pos='-5 0'/>");

    auto Move(UIAnimationMode mode, unsigned count, std::vector<float> times) {
        const auto data = std::make_shared<PositionAnimationData>(animations.GenericAnimationID(), &target, mode, true,
                                                                  std::vector<Vec2>{{0, 0}, {1, 0}, {2, 0}}, times);
        data->Count = count;
        return data;
    }
};

TEST_F(UIAnimationTest, EachModeVisitsItsKeyframesAndFrames) {
    const struct {
        UIAnimationMode mode;
        unsigned count;
        std::string segmentEnds, frames;
    } cases[] = {{Onece, 0, "12", "012"},
                 {LoopByCount, 0, "", ""},
                 {LoopByCount, 2, "1212", "012012"},
                 {PintPangByCount, 1, "12", "012"},
                 {PintPangByCount, 3, "121012", "0121012"}};
    for (const auto& [mode, count, segmentEnds, frames] : cases) {
        std::string reached, shown;
        const auto move = Move(mode, count, {0});
        move->DOnPlaying = [&](AnimationBase&) { reached += ToText(target.Position().x); };
        const auto flip = std::make_shared<SpriteAnimationData>(
            animations.GenericAnimationID(), &target, mode, false,
            std::vector{Sprite::Load("Diver/Idle_0"), Sprite::Load("Diver/Idle_1"), Sprite::Load("Diver/Idle_2")});
        flip->Count = count;
        flip->DOnPlaying = [&](AnimationBase&) { shown += flip->MyImage->GetSprite().Name().back(); };
        animations.PlayUIPositionAnimation(move, true);
        animations.PlayUISpriteAnimation(flip, true);
        Frames(60);
        EXPECT_EQ(reached, segmentEnds);
        EXPECT_EQ(shown, frames);
        EXPECT_EQ(move->Status, Start | End);
        EXPECT_FALSE(animations.GetUIAnimationData(flip->ID));
    }
}

TEST_F(UIAnimationTest, ASpritePercentFallsOnTheWayBack) {
    const auto flip = std::make_shared<SpriteAnimationData>(1, &target, PintPangByCount, false,
                                                            std::vector(3, Sprite::Load("Diver/Idle_0")));
    flip->Count = 2;
    std::vector<float> percents;
    flip->DOnPlaying = [&](AnimationBase& data) { percents.push_back(data.Percent); };
    animations.PlayUISpriteAnimation(flip, true);
    Frames(60);
    EXPECT_EQ(percents, (std::vector<float>{0.5, 1, 1.5, 0, 0.5}));
}

TEST_F(UIAnimationTest, PausedTimeDoesNotCountAndAStopPutsTheTargetBack) {
    const auto move = Move(Onece, 0, {1, 2});
    int pauses = 0;
    move->DOnPause = [&](AnimationBase&) { ++pauses; };
    animations.PlayUIPositionAnimation(move, true);
    for (const bool paused : {false, true, false}) {
        move->Pause = paused;
        Frames(60);
    }
    EXPECT_NEAR(target.Position().x, 1.5, 0.05);
    EXPECT_EQ(pauses, 1);
    EXPECT_TRUE(animations.StopUIAnimation(move->ID));
    EXPECT_EQ(target.Position().x, -5);
    EXPECT_TRUE(move->IsOver());
}

TEST_F(UIAnimationTest, ALoopStopsWithItsTarget) {
    const auto move = Move(Loop, 0, {1});
    animations.PlayUIPositionAnimation(move, true);
    Frames(10);
    target.Destroy();
    Frames(3);
    EXPECT_EQ(move->Status, Start | Stop | End);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(UIAnimationTest, ACountedFadeEndsAtATurn) {
    for (const auto& [mode, value] : {std::pair{FadeMode::Loop, 1}, {FadeMode::PingPang, 0}}) {
        const auto fade = std::make_shared<FadeData>(FadeData{.Speed = 10, .Mode = mode | FadeMode::Count, .Count = 2});
        animations.StartFade(fade);
        Frames(40);
        EXPECT_FALSE(fade->MyRoutine);
        EXPECT_EQ(fade->FadeValue, value);
    }
}

}  // namespace
}  // namespace orv
