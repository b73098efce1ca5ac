#include "engine/StageTest.h"
#include "presentation/ColliderListener.h"
#include "presentation/UIEventListener.h"
#include "presentation/behaviours/Fades.h"
#include "presentation/behaviours/Fitters.h"
#include "presentation/behaviours/Movers.h"

namespace orv {
namespace {

using BehavioursTest = StageTest;

TEST_F(BehavioursTest, PulsesSwingBetweenTheirEnds) {
    Node& node = Build(R"(<Image class="ColorFade Fade ScaleFade" color="#ffffff"/>)");
    stage.Step(0);
    EXPECT_EQ(node.Require<ColorFade>().CurrentColor(), (Color{0.75f, 0.75f, 0.75f}));

    float lowest = 1, largest = 0;
    for (int frame = 0; frame < 95; ++frame) {
        Frames(1);
        lowest = std::min(lowest, node.Alpha());
        largest = std::max(largest, node.Scale().x);
    }
    EXPECT_NEAR(lowest, 0.4, 0.001);
    EXPECT_NEAR(largest, 1.1, 0.001);
}

TEST_F(BehavioursTest, ABreathingLightTakesAFewStepsASecondAndStillSpansItsRange) {
    Node& light =
        Build(R"(<Image class="BreathingLight" m_period="0.9" m_alphaRange="0.2 0.45" sprite="Common/Glow"/>)");
    std::vector<float> seen;
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        if (seen.empty() || light.Alpha() != seen.back()) seen.push_back(light.Alpha());
    }
    // Two seconds at 15 steps a second; at every frame it would have been 120.
    EXPECT_GE(seen.size(), 25u);
    EXPECT_LE(seen.size(), 31u);
    EXPECT_NEAR(std::ranges::min(seen), 0.2, 0.01);
    EXPECT_NEAR(std::ranges::max(seen), 0.45, 0.01);
}

TEST_F(BehavioursTest, AFlipBookDropsTheRemainderOfItsTime) {
    Image& image = Build(R"(<Image class="ImageAnimation" m_apriteSet="Common/Plus Common/Minus"/>)").Require<Image>();
    std::string shown;
    for (int frame = 0; frame < 9; ++frame) {
        stage.Step(0.04f);
        shown += image.GetSprite() ? image.GetSprite().Name()[0] : '-';
    }
    EXPECT_EQ(shown, "--PPPMMMP");
}

TEST_F(BehavioursTest, MoversWaitAndWrap) {
    Node& strip = Build(R"(<LoopMap pos="-999 0" Length="1000"/>)");
    stage.Step(0.1f);
    strip.Require<LoopMap>().OnUpdate();
    EXPECT_NEAR(strip.Position().x, -9, 0.01);

    Node& drifter = Build(R"(<AutoMove m_direction="1 0" m_speed="60" m_delayTime="2"/>)");
    for (const float before : {0.f, 30.f}) {
        drifter.SetActive(true);
        Frames(118);
        EXPECT_NEAR(drifter.Position().x, before, 2);
        Frames(32);
        drifter.SetActive(false);
    }
    EXPECT_NEAR(drifter.Position().x, 60, 3);
}

TEST_F(BehavioursTest, FittersSizeAndPlace) {
    Node& pages =
        Build(R"(<AutoHorizontalLayOut size="200 50"><Node repeat="2" name="Page${i}"/></AutoHorizontalLayOut>)");
    Node& panel = Build(R"(<AutoVerticalLayoutController size="100">
        <Node name="Hook" pos="0 40"/>
        <AutoVerticalLayout name="Hung" size="80 1" m_rtfFollowPoint="Hook" m_rtfChildBottomPoint="End" m_enableHeight="true">
          <Node name="End" pos="0 -30"/>
        </AutoVerticalLayout>
      </AutoVerticalLayoutController>)");
    Build(R"(<CameraAdapter m_resolution="1080 1920" m_mapSize="20 10"/>)");
    Frames(1);
    panel.Require<AutoVerticalLayoutController>().OnUpdate();

    EXPECT_EQ(RectOf(pages.Child("Page1")).min, RectOf(pages).min + (Vec2{220, 0}));
    EXPECT_EQ(pages.Child("Page1").Size(), pages.Size());
    EXPECT_EQ(panel.Child("Hung").Position().y, 40);
    EXPECT_EQ(panel.Child("Hung").Size(), (Vec2{80, 40}));
    EXPECT_NEAR(stage.GetCamera().HalfHeight, 17.78, 0.01);
    EXPECT_NEAR(stage.GetCamera().Position.y, -12.78, 0.01);
}

TEST_F(BehavioursTest, RelaysPassOnContactsAndThePointer) {
    Node& trap = Build(R"(<Collider class="ColliderListener UIEventListener" box="10" probe="true" size="100"/>)");
    Node& visitor = Build(R"(<Collider box="10" pos="50 0" tag="Player"/>)");
    std::string heard;
    auto& contacts = trap.Require<ColliderListener>();
    contacts.DEnterTrigger2D = [&](Collider& other, auto&, const UserData& data) {
        heard += other.GetNode().Tag() + ToText(*data.As<int>());
    };
    contacts.DExitTrigger2D = [&](auto&...) { heard += " left"; };
    contacts.UserData = 7;
    for (const float x : {0.f, 50.f}) {
        visitor.SetPosition({x, 0});
        Frames(4);
    }
    EXPECT_EQ(heard, "Player7 left");

    heard.clear();
    auto& pointer = trap.Require<UIEventListener>();
    pointer.DOnPointerDown = [&](auto&) { heard += "down "; };
    pointer.DOnPointerUp = [&](auto&) { heard += "up "; };
    pointer.DOnPointerClick = [&](auto&) { heard += "click"; };
    Tap(trap);
    EXPECT_EQ(heard, "down up click");
}

}  // namespace
}  // namespace orv
