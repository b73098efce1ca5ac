#include "engine/Controls.h"
#include "engine/Display.h"
#include "engine/Gallery.h"
#include "engine/StageTest.h"
#include "engine/controls/Dropdown.h"
#include "engine/controls/InputField.h"
#include "engine/controls/ScrollView.h"
#include "engine/controls/Slider.h"
#include "engine/controls/Text.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Font.h"
#include "engine/draw/Pixels.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <chrono>
#include <random>
#include <thread>

namespace orv {
namespace {

using testing::ElementsAre;

struct ControlsTest : StageTest {
    Node& form = Build(Gallery);
    Input& input = stage.GetInput();

    Node& Named(std::string_view name) { return *form.FindDescendant(name); }
};

/// Draws a display's frames one after another, counting them from the first, so that a test names frames by number.
struct DrawnFrames {
    Display& display;
    Stage& stage;
    int drawn = 0;

    void DrawUntil(int last) {
        while (drawn < last) ++drawn, display.Draw(stage);
    }
};

TEST_F(ControlsTest, AClickNeedsPressAndReleaseOnALiveButton) {
    int clicks = 0;
    for (const char* name : {"Button", "Off"}) Named(name).Require<Button>().Clicked.Add([&] { ++clicks; });
    Tap(Named("Off"));
    Drag(Named("Button"), {0, 200});
    Named("m_goBottomMask").SetActive(true);
    Tap(Named("Button"));
    EXPECT_EQ(clicks, 0);
    Named("m_goBottomMask").SetActive(false);
    Tap(Named("Button"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AListenerMayClearItselfAndDestroyItsForm) {
    Button& button = Named("Button").Require<Button>();
    std::string heard;
    button.Clicked.Add([&, word = std::string("a text too long to be stored in place")] {
        button.Clicked.Clear();
        form.Destroy();
        heard = word;
    });
    Tap(Named("Button"));
    Frames(1);
    input.MovePointer({1, 1});
    EXPECT_EQ(heard, "a text too long to be stored in place");
}

TEST_F(ControlsTest, ValueControlsFollowThePointerAndReportOnlyChanges) {
    std::vector<float> heard;
    Slider& slider = Named("Slider").Require<Slider>();
    Dropdown& dropdown = Named("Dropdown").Require<Dropdown>();
    slider.ValueChanged.Add([&](float value) { heard.push_back(std::round(value)); });
    dropdown.ValueChanged.Add([&](int value) { heard.push_back(value); });
    Named("Toggle").Require<Toggle>().ValueChanged.Add([&](bool on) { heard.push_back(on); });
    dropdown.SetOptions({"甲", "乙", "丙"});

    Drag(Named("Slider"), {999, 300});
    slider.SetValue(10);
    Tap(Named("Toggle"));
    Tap(Named("Dropdown"));
    Tap(Named("Option2"));
    Tap(Named("Dropdown"));
    Tap(Named("Toggle"));  // only puts the list away
    Tap(Named("Toggle"));
    EXPECT_THAT(heard, ElementsAre(5, 10, 1, 2, 0));
}

TEST_F(ControlsTest, AFieldEditsByCodePoint) {
    InputField& field = Named("Field").Require<InputField>();
    std::vector<std::string> ended;
    field.EndEdit.Add([&](const std::string& text) { ended.push_back(text); });
    field.SetText("old");
    input.TypeText("unfocused");
    Tap(Named("Field"));
    input.ComposeText("li");
    input.SetKey(Key::Backspace, true);  // the input method's while it composes
    EXPECT_EQ(Named("Field").FindDescendant("Text")->Require<Text>().GetText(), "oldli");
    input.TypeText("礼包\n");
    input.TypeText("abcde");
    for (int i = 0; i < 5; ++i) input.SetKey(Key::Backspace, true);
    Tap(Named("Button"));
    EXPECT_THAT(ended, ElementsAre("礼"));
}

TEST_F(ControlsTest, ScrollingCancelsTheClickAndClipsTheRows) {
    ScrollView& scroll = Named("Scroll").Require<ScrollView>();
    std::vector<int> clicked;
    for (const int row : {1, 3, 10})
        Named(Format("Row{0}", row)).Require<Button>().Clicked.Add([&, row] { clicked.push_back(row); });
    Drag(Named("Row3"), {0, 74});
    EXPECT_FLOAT_EQ(scroll.Value(), 0.75f);
    Tap(Named("Row1"));
    Tap(Named("Row3"));

    form.SetActive(false);
    scroll.SetValue(0);
    form.SetActive(true);
    Tap(Named("Row10"));
    EXPECT_THAT(clicked, ElementsAre(3, 10));
    input.TurnWheel({0, 99});
    EXPECT_EQ(scroll.Value(), 1);
}

TEST_F(StageTest, APictureThatTheRendererCannotMakeIsAFailureOfItsGraphicAlone) {
    Build(R"(<Image rect="0 0 100 100" sprite="Common/White" color="#00ff00"/>)");
    const LogRecorder log;
    Canvas noRenderer(nullptr);
    for (int frame = 0; frame < 2; ++frame) noRenderer.DrawStage(stage, {0, 0, 1280, 720});
    // Nothing is kept, so the next frame tries again.
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_TRUE(log.Has("cannot make a picture"));
}

TEST_F(StageTest, DrawsInOrderWithClippingAndGroupAlphaAtAnyZoom) {
    Build(R"(<Node stretch="0">
               <Image rect="0 0 100 100" color="#ff0000" order="1"/>
               <Node rect="0 0 200 100" clip="true"><Image rect="0 0 400 100" sprite="Common/White" color="#00ff00"/></Node>
               <Image rect="0 200 400 100" sprite="Common/White" color="#0000ff" fillAmount="0.5" scale="-1 1"/>
               <Image rect="0 400 100 100" color="#000000"/>
               <Node rect="0 400 100 100" alpha="0.5"><Image stretch="0" color="#ffffff" alpha="0.5"/></Node>
             </Node>)");
    for (const float zoom : {1.f, 0.5f}) {
        Display::Offscreen(zoom)->SavePng(stage, folder.Path() / "shot.png");
        const Pixels shot = Pixels::Decode(*ReadFile(folder.Path() / "shot.png")).value();
        const auto at = [&](int x, int y) { return shot.Row(ToInt(y * zoom))[ToInt(x * zoom)] & 0xFFFFFF; };
        EXPECT_EQ(at(50, 50), 0xFF0000);
        EXPECT_EQ(at(150, 50), 0x00FF00);
        EXPECT_EQ(at(250, 50), at(600, 900));
        EXPECT_EQ(at(100, 250), at(600, 900));
        EXPECT_EQ(at(300, 250), 0x0000FF);
        EXPECT_NEAR(at(50, 450) & 0xFF, 64, 2);  // a quarter of white: the group's alpha times the image's
    }
}

/// The largest difference of a colour channel between two shots of the same size.
int WorstChannel(const Pixels& a, const Pixels& b) {
    int worst = 0;
    for (std::size_t i = 0; i < a.argb.size(); ++i) {
        for (int shift = 0; shift < 24; shift += 8)
            worst = std::max(worst, std::abs(int(a.argb[i] >> shift & 255) - int(b.argb[i] >> shift & 255)));
    }
    return worst;
}

/// The stage as a display made for it draws it, whole, in its first frame.
Pixels DrawnWhole(Stage& stage) {
    const auto whole = Display::Offscreen(0.5f);
    whole->Draw(stage);
    return whole->Shown();
}

/// How far what a display drew frame by frame lies from the same stage drawn whole, once that display has gone. The
/// blenders may round a channel apart where a copy is cut short, and no further.
int WorstAgainstWhole(std::unique_ptr<Display> kept, Stage& stage) {
    const Pixels drawn = kept->Shown();
    kept.reset();
    return WorstChannel(drawn, DrawnWhole(stage));
}

TEST_F(StageTest, DrawsOnlyWhatChangedAndThatLooksAsIfItDrewTheWhole) {
    Node& root = Build(R"(<Node stretch="0">
               <Image name="Back" stretch="0" sprite="Common/Panel"/>
               <Image name="Moved" rect="20 20 200 120" sprite="Common/ButtonGold"/>
               <Image name="Tinted" rect="100 60 200 200" sprite="Common/White" color="#3080ff"/>
               <Image name="Mirrored" rect="300 300 64 64" sprite="Common/ArrowLeft" scale="-1 1"/>
               <Image name="Turned" rect="300 500 64 64" sprite="Common/ArrowUp" rotation="30"/>
               <Image name="Sweep" rect="100 500 120 120" sprite="Common/Circle" fillMethod="Radial" fillAmount="0.3"/>
               <Text name="Label" rect="40 800 400 60" text="金币 1,234" font="32" outline="2"/>
               <Image name="Hidden" rect="400 700 100 100" sprite="Common/Star"/>
             </Node>)");
    auto kept = Display::Offscreen(0.5f);
    EXPECT_TRUE(kept->Draw(stage));
    EXPECT_FALSE(kept->Draw(stage));

    const auto named = [&](std::string_view name) -> Node& { return *root.FindDescendant(name); };
    named("Moved").SetPosition(named("Moved").Position() + Vec2{37, -11});
    named("Tinted").Require<Image>().SetColor(Color::FromRgb(0xff8000));
    named("Tinted").SetAsLastSibling();
    named("Sweep").Require<Image>().SetFillAmount(0.65f);
    named("Label").Require<Text>().SetText("金币 98");
    named("Hidden").SetActive(false);
    EXPECT_TRUE(kept->Draw(stage));
    EXPECT_LE(WorstAgainstWhole(std::move(kept), stage), 1);
}

TEST_F(StageTest, NothingTouchesTheOutputBeforeTheCanvasIsToldThatItLaysAndItIsToldOnlyWhenItDoes) {
    // What the display may still be reading is left alone while a frame is recorded: its texts made, its sheets
    // asked for, the places that changed found, and a backdrop kept under a place that changes at every frame.
    Node& root = Build(R"(<Node stretch="0">
               <Image stretch="0" sprite="Common/Panel"/>
               <Image name="Turned" rect="300 500 64 64" sprite="Common/ArrowUp" rotation="30"/>
               <Text name="Label" rect="40 800 400 60" text="1,234" font="32" outline="2"/>
             </Node>)");
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> output(
        SDL_CreateRGBSurfaceWithFormat(0, 640, 1280, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface);
    const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer(SDL_CreateSoftwareRenderer(output.get()),
                                                                          SDL_DestroyRenderer);
    Canvas canvas(renderer.get(), false, output.get());
    const auto shown = [&] {
        const auto* pixels = static_cast<const std::uint32_t*>(output->pixels);
        return std::vector<std::uint32_t>(pixels, pixels + std::size_t(output->h) * (output->pitch / 4));
    };
    Node& turned = *root.FindDescendant("Turned");
    for (int frame = 0; frame < 12; ++frame) {
        // Every third frame changes nothing.
        if (frame % 3 != 2) {
            turned.SetRotation(30.f + 7.f * frame);
            root.FindDescendant("Label")->Require<Text>().SetText(Format("{0}", 1234 - frame));
        }
        const std::vector<std::uint32_t> before = shown();
        int told = 0;
        const bool changed = canvas.DrawStage(stage, {0, 0, 640, 1280}, [&] {
            ++told;
            EXPECT_EQ(shown(), before) << "frame " << frame;
        });
        EXPECT_EQ(changed, frame % 3 != 2) << "frame " << frame;
        EXPECT_EQ(told, changed ? 1 : 0) << "frame " << frame;
        EXPECT_EQ(shown() != before, changed) << "frame " << frame;
    }
}

TEST_F(StageTest, ACellOfASheetIsLaidWithinItsOwnRowsRatherThanThoseOfAnotherCellOfItsSize) {
    // The two arrows are cells of one sheet, of one size, turned apart: each row shows elsewhere in each. Drawn at
    // their own size, a display that laid the one first must lay the other as a display that never saw the first.
    Node& root = Build(R"(<Node stretch="0">
               <Image stretch="0" sprite="Common/White" color="#204060"/>
               <Image name="Left" rect="100 100 40 40" sprite="Common/ArrowLeft"/>
               <Image name="Right" rect="100 100 40 40" sprite="Common/ArrowRight" active="false"/>
             </Node>)");
    auto kept = Display::Offscreen(1);
    ASSERT_TRUE(kept->Draw(stage));
    root.FindDescendant("Left")->SetActive(false);
    root.FindDescendant("Right")->SetActive(true);
    ASSERT_TRUE(kept->Draw(stage));
    const auto whole = Display::Offscreen(1);
    whole->Draw(stage);
    EXPECT_EQ(kept->Shown().argb, whole->Shown().argb);
}

TEST_F(StageTest, AChangeDeepInsideWhatTheLastFrameDrewShowsAsIfTheWholeWereDrawnAgain) {
    // Each change is made to a node well inside the tree, after two frames have drawn it unchanged, so that the
    // second drew it from what the first recorded.
    const std::string_view xml = R"(<Node stretch="0">
               <Image stretch="0" sprite="Common/Panel"/>
               <Node name="Outer" rect="40 40 600 600">
                 <Node name="Inner" stretch="0">
                   <Image name="Deep" rect="60 60 200 120" sprite="Common/ButtonGold"/>
                   <Image name="Plain" rect="300 60 120 120" color="#3080ff"/>
                   <Image name="Sweep" rect="60 300 120 120" sprite="Common/Circle" fillMethod="Radial" fillAmount="0.3"/>
                   <Text name="Label" rect="60 460 400 60" text="金币 1,234" font="32" outline="2"/>
                   <Text name="Fitted" rect="300 300 0 40" text="12" font="28"/>
                 </Node>
               </Node>
             </Node>)";
    struct Case {
        std::string_view name;
        std::function<void(Node& root)> change;
        /// How the tree is before its first frame, if not as built.
        std::function<void(Node& root)> before = [](Node&) {};
    };
    const auto at = [](Node& root, std::string_view name) -> Node& { return *root.FindDescendant(name); };
    const std::vector<Case> cases{
        {"position",
         [&](Node& r) {
             at(r, "Deep").SetPosition(at(r, "Deep").Position() + Vec2{37, -11});
         }},
        {"size",
         [&](Node& r) {
             at(r, "Deep").SetSize({260, 90});
         }},
        {"scale",
         [&](Node& r) {
             at(r, "Deep").SetScale({-1, 1.5f});
         }},
        {"rotation", [&](Node& r) { at(r, "Deep").SetRotation(180); }},
        // A turned copy reaches past its upright rectangle, at the corners, both where it was and where it goes.
        {"turned a little", [&](Node& r) { at(r, "Deep").SetRotation(30); }},
        {"turned again", [&](Node& r) { at(r, "Deep").SetRotation(-50); },
         [&](Node& r) { at(r, "Deep").SetRotation(35); }},
        {"anchors",
         [&](Node& r) {
             at(r, "Deep").SetAnchors({1, 1}, {1, 1});
         }},
        {"pivot",
         [&](Node& r) {
             at(r, "Deep").SetPivot({0, 0});
         }},
        {"sprite", [&](Node& r) { at(r, "Deep").Require<Image>().SetSprite(Sprite::Load("Common/Panel")); }},
        {"colour", [&](Node& r) { at(r, "Plain").Require<Image>().SetColor(Color::FromRgb(0xff8000)); }},
        {"graphic's alpha", [&](Node& r) { at(r, "Deep").Require<Image>().SetAlpha(0.4f); }},
        {"node's alpha", [&](Node& r) { at(r, "Inner").SetAlpha(0.5f); }},
        {"shade", [&](Node& r) { at(r, "Inner").SetShade(0.3f); }},
        {"fill", [&](Node& r) { at(r, "Sweep").Require<Image>().SetFillAmount(0.8f); }},
        {"text", [&](Node& r) { at(r, "Label").Require<Text>().SetText("金币 98"); }},
        {"font size", [&](Node& r) { at(r, "Label").Require<Text>().SetFontSize(20); }},
        {"fitted text", [&](Node& r) { at(r, "Fitted").Require<Text>().SetText("123,456"); }},
        {"hidden", [&](Node& r) { at(r, "Deep").SetActive(false); }},
        {"order", [&](Node& r) { at(r, "Deep").SetOrder(5); }},
        {"sibling index", [&](Node& r) { at(r, "Plain").SetSiblingIndex(0); }},
        {"clipping",
         [&](Node& r) {
             at(r, "Inner").SetSizeDelta({-400, -400});
             at(r, "Inner").SetClips(true);
         }},
        {"child added",
         [&](Node& r) {
             Node& added = at(r, "Deep").CreateChild("Added");
             added.SetSize({40, 40});
             added.Add<Image>().SetSprite(Sprite::Load("Common/White"));
         }},
        {"child destroyed", [&](Node& r) { at(r, "Sweep").Destroy(); }},
        // Freed before the next frame, and another node made, which may be given the same memory.
        {"child destroyed and freed",
         [&](Node& r) {
             at(r, "Plain").Destroy();
             Frames(1);
             Node& again = at(r, "Inner").CreateChild("Again");
             again.SetSize({80, 80});
             again.Add<Image>().SetSprite(Sprite::Load("Common/ButtonGold"));
         }},
        {"moved to another parent", [&](Node& r) { at(r, "Plain").SetParent(r); }},
        {"ancestor moved",
         [&](Node& r) {
             at(r, "Outer").SetPosition({150, -90});
         }},
        {"ancestor resized",
         [&](Node& r) {
             at(r, "Outer").SetSize({500, 700});
         }},
        {"ancestor turned", [&](Node& r) { at(r, "Outer").SetRotation(180); }},
        {"ancestor turned a little", [&](Node& r) { at(r, "Outer").SetRotation(20); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Node& root = Build(xml);
        test.before(root);
        auto kept = Display::Offscreen(0.5f);
        ASSERT_TRUE(kept->Draw(stage));
        EXPECT_FALSE(kept->Draw(stage));
        test.change(root);
        EXPECT_TRUE(kept->Draw(stage));
        EXPECT_FALSE(kept->Draw(stage)) << "the frame after the change is the same";
        EXPECT_LE(WorstAgainstWhole(std::move(kept), stage), 1);
        root.Destroy();
        Frames(1);
    }
}

TEST_F(StageTest, ASignTurningOverStillPanelsShowsWhatAWholeFrameShows) {
    // What lies under the sign is kept laid from one frame to the next; the button under it changes once, and the
    // sign moves off it and back.
    Node& root = Build(R"(<Node stretch="0">
               <Image stretch="0" sprite="Common/Panel"/>
               <Image name="Button" rect="100 300 160 100" sprite="Common/ButtonGold"/>
               <Image name="Sign" rect="150 320 60 60" sprite="Common/Star"/>
             </Node>)");
    Node& button = *root.FindDescendant("Button");
    Node& sign = *root.FindDescendant("Sign");
    const auto kept = Display::Offscreen(0.5f);
    for (int frame = 0; frame < 16; ++frame) {
        sign.SetRotation(frame * 7.f);
        if (frame == 6) button.SetAlpha(0.6f);
        if (frame == 10) sign.SetPosition(sign.Position() + Vec2{40, 0});
        if (frame == 12) sign.SetPosition(sign.Position() - Vec2{40, 0});
        ASSERT_TRUE(kept->Draw(stage));
        EXPECT_LE(WorstChannel(kept->Shown(), DrawnWhole(stage)), 1) << "frame " << frame;
    }
}

TEST_F(StageTest, TurnedCopiesTakenAgainFromTheLastFrameKeepTheirTurnsAndShowWhatAWholeFrameShows) {
    // Still turned copies, panels in nine parts that turn about their middle, mirrored or not, and a sweep, are taken
    // again from the frame before, in runs broken by an arrow drawn anew between them, while a star passes over them
    // and lays them again. Each step draws twice, so that the second frame takes its copies from the first; only then
    // is a whole frame drawn to compare.
    Node& root = Build(R"(<Node stretch="0">
               <Image stretch="0" sprite="Common/Panel"/>
               <Image name="Panel" rect="80 120 240 140" sprite="Common/ButtonGold" rotation="25"/>
               <Image name="Star" rect="40 160 60 60" sprite="Common/Star"/>
               <Image name="Mirrored" rect="360 120 200 120" sprite="Common/ButtonGold" rotation="-40" scale="-1 1"/>
               <Image name="Arrow" rect="200 320 64 64" sprite="Common/ArrowUp" rotation="70"/>
               <Image name="Sweep" rect="360 320 120 120" sprite="Common/Circle" fillMethod="Radial" fillAmount="0.6"/>
             </Node>)");
    Node& star = *root.FindDescendant("Star");
    Image& arrow = root.FindDescendant("Arrow")->Require<Image>();
    const auto kept = Display::Offscreen(0.5f);
    for (int step = 0; step < 8; ++step) {
        for (int frame = 0; frame < 2; ++frame) {
            star.SetPosition(star.Position() + Vec2{step < 4 ? 35.f : -35.f, frame ? 40.f : -40.f});
            arrow.SetAlpha(frame ? 0.8f : 1.f);
            ASSERT_TRUE(kept->Draw(stage));
        }
        EXPECT_LE(WorstChannel(kept->Shown(), DrawnWhole(stage)), 1) << "step " << step;
    }
}

/// Blended layers over the whole screen, which stay as they are, for places that change frame after frame over them.
std::string OverStillLayers(std::string_view places) {
    return Format(R"(<Node stretch="0">
               <Image stretch="0" sprite="Common/Panel"/>
               <Image stretch="0" color="#3080ff" alpha="0.5"/>
               <Image stretch="0" sprite="Common/White" color="#ff8000" alpha="0.3"/>
               {0}
             </Node>)",
                  places);
}

/// How many of the areas drawn reach past `place` by a backdrop's margin each way: the frame laid a backdrop there.
int BackdropsLaidAround(const Display& display, std::initializer_list<PixelRect> places) {
    constexpr int Margin = 8;
    return static_cast<int>(std::ranges::count_if(places, [&](const PixelRect& place) {
        return std::ranges::any_of(display.DrawnAreas(), [&](const PixelRect& area) {
            return area.x == place.x - Margin && area.y == place.y - Margin && area.width == place.width + 2 * Margin &&
                   area.height == place.height + 2 * Margin;
        });
    }));
}

TEST_F(StageTest, ABackdropIsKeptUnderAPlaceUpToItsBoundAndShowsWhatAWholeFrameShows) {
    // Laid at half size: a place of 112 pixels a side is 128 with its margin, the most a backdrop may hold.
    struct Case {
        int side;
        bool kept;
    };
    for (const Case test : {Case{224, true}, Case{226, false}}) {
        SCOPED_TRACE(test.side);
        Node& root = Build(
            OverStillLayers(Format(R"(<Image name="Blink" rect="200 400 {0} {0}" color="#20c040"/>)", test.side)));
        Image& blink = root.FindDescendant("Blink")->Require<Image>();
        const PixelRect place{100, 200, test.side / 2, test.side / 2};
        const auto kept = Display::Offscreen(0.5f);
        ASSERT_TRUE(kept->Draw(stage));
        for (int frame = 0; frame < 3; ++frame) {
            blink.SetColor(Color::FromRgb(0x20c040 + 0x300000 * static_cast<std::uint32_t>(frame + 1)));
            ASSERT_TRUE(kept->Draw(stage));
            EXPECT_EQ(BackdropsLaidAround(*kept, {place}), frame == 0 && test.kept) << "frame " << frame;
            EXPECT_EQ(kept->Shown().argb, DrawnWhole(stage).argb) << "frame " << frame;
        }
        root.Destroy();
        Frames(1);
    }
}

TEST_F(StageTest, NoMoreBackdropsAreKeptThanTheirCountAndTheRestAreLaidInFull) {
    std::string places;
    std::vector<PixelRect> rects;
    for (int i = 0; i < 9; ++i) {
        const int x = 40 + 200 * (i % 3), y = 100 + 300 * (i / 3);
        places += Format(R"(<Image name="Blink{0}" rect="{1} {2} 60 60" color="#20c040"/>)", i, x, y);
        rects.push_back({x / 2, y / 2, 30, 30});
    }
    Node& root = Build(OverStillLayers(places));
    const auto kept = Display::Offscreen(0.5f);
    ASSERT_TRUE(kept->Draw(stage));
    for (int frame = 0; frame < 3; ++frame) {
        for (int i = 0; i < 9; ++i) {
            root.FindDescendant(Format("Blink{0}", i))
                ->Require<Image>()
                .SetColor(Color::FromRgb(0x204080 + 0x101000 * static_cast<std::uint32_t>(frame + i)));
        }
        ASSERT_TRUE(kept->Draw(stage));
        int laid = 0;
        for (const PixelRect& rect : rects) laid += BackdropsLaidAround(*kept, {rect});
        EXPECT_EQ(laid, frame == 0 ? 8 : 0) << "frame " << frame;
        EXPECT_EQ(kept->Shown().argb, DrawnWhole(stage).argb) << "frame " << frame;
    }
}

TEST_F(StageTest, ABackdropGoesAfterTwoFramesUnusedAndIsNotUsedOnceWhatLiesUnderChanges) {
    Node& root =
        Build(OverStillLayers(R"(<Image name="Under" rect="190 390 120 120" sprite="Common/White" color="#c0c0ff"/>
               <Image name="Blink" rect="200 400 100 100" color="#20c040"/>)"));
    Image& blink = root.FindDescendant("Blink")->Require<Image>();
    Image& under = root.FindDescendant("Under")->Require<Image>();
    const PixelRect place{100, 200, 50, 50};
    const auto kept = Display::Offscreen(0.5f);
    ASSERT_TRUE(kept->Draw(stage));
    std::uint32_t tint = 0x20c040;
    // Each step: the frames drawn with nothing changed before the sign changes, and whether that frame lays a backdrop.
    struct Step {
        int idle;
        bool laid;
        bool underChanges = false;
    };
    const std::vector<Step> steps{{0, true}, {0, false}, {1, false}, {2, true}, {0, false}, {0, false, true}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        for (int idle = 0; idle < steps[i].idle; ++idle) EXPECT_FALSE(kept->Draw(stage));
        if (steps[i].underChanges) under.SetColor(Color::FromRgb(0xffc0c0));
        blink.SetColor(Color::FromRgb(tint += 0x200000));
        ASSERT_TRUE(kept->Draw(stage));
        EXPECT_EQ(BackdropsLaidAround(*kept, {place}), steps[i].laid);
        EXPECT_EQ(kept->Shown().argb, DrawnWhole(stage).argb);
    }
}

TEST_F(StageTest, ASweepThatTurnsOnDrawsAgainOnlyWhereItsTrianglesChangedAndShowsWhatAWholeFrameShows) {
    // A cooldown's shade, turning back frame after frame past each corner and on again, upright, mirrored and turned.
    for (const std::string_view how : {"", R"(scale="-1 1")", R"(rotation="30")"}) {
        SCOPED_TRACE(how);
        Node& root = Build(OverStillLayers(Format(R"(<Image name="Icon" rect="200 400 120 120" sprite="Common/Star"/>
               <Image name="Shade" rect="200 400 120 120" sprite="Common/White" color="#000000" alpha="0.6"
                      fillMethod="Radial" fillAmount="1" {0}/>
               <Image rect="280 480 40 40" sprite="Common/Circle"/>)",
                                                  how)));
        Image& shade = root.FindDescendant("Shade")->Require<Image>();
        const auto kept = Display::Offscreen(0.5f);
        ASSERT_TRUE(kept->Draw(stage));
        std::int64_t smallest = 60 * 60;
        // Back to nearly nothing, then on again.
        for (int frame = 1; frame < 48; ++frame) {
            shade.SetFillAmount(0.02f + static_cast<float>(std::abs(frame - 24)) / 25);
            ASSERT_TRUE(kept->Draw(stage)) << "frame " << frame;
            std::int64_t drawn = 0;
            for (const PixelRect& area : kept->DrawnAreas()) drawn += std::int64_t{area.width} * area.height;
            smallest = std::min(smallest, drawn);
            ASSERT_EQ(kept->Shown().argb, DrawnWhole(stage).argb) << "frame " << frame;
        }
        EXPECT_LE(smallest, 60 * 60 / 2) << "a step draws no more than the triangles that it changes";
        root.Destroy();
        Frames(1);
    }
}

TEST_F(StageTest, ChangesFrameAfterFrameAmongCopiesTakenAgainShowWhatAWholeFrameShows) {
    // Each step changes the tree twice, drawing after each, so that the second frame takes most of its copies again
    // from the first, in runs broken where an item changed, moved, went or came back elsewhere in the order; a sweep
    // that turns on shifts where the triangles of the one taken again after it lie. Only then is a whole frame drawn to
    // compare, which the next first frame redraws.
    Node& root = Build(R"(<Node stretch="0">
               <Image stretch="0" sprite="Common/Panel"/>
               <Image name="Sweep" rect="60 60 120 120" sprite="Common/Circle" fillMethod="Radial" fillAmount="0.3"/>
               <Node name="Group" rect="0 200 600 600">
                 <Image name="A" rect="40 40 200 120" sprite="Common/ButtonGold"/>
                 <Image name="B" rect="120 100 120 120" sprite="Common/White" color="#3080ff"/>
                 <Image name="C" rect="200 160 160 100" sprite="Common/ButtonGold" alpha="0.7"/>
                 <Text name="D" rect="40 300 400 60" text="金币 1,234" font="32" outline="2"/>
                 <Image name="E" rect="300 60 100 100" sprite="Common/Star"/>
               </Node>
               <Image name="F" rect="100 900 200 120" sprite="Common/ButtonGold"/>
               <Image name="G" rect="400 900 120 120" sprite="Common/Circle" fillMethod="Radial" fillAmount="0.7"/>
             </Node>)");
    const auto at = [&](std::string_view name) -> Node& { return *root.FindDescendant(name); };
    using Change = std::function<void()>;
    const std::vector<std::pair<Change, Change>> steps{
        {[&] {
             at("B").SetPosition(at("B").Position() + Vec2{30, -20});
         },
         [&] { at("E").SetActive(false); }},
        {[&] { at("E").SetActive(true); }, [&] { at("C").SetSiblingIndex(0); }},
        {[&] { at("Sweep").Require<Image>().SetFillAmount(0.6f); },
         [&] {
             at("F").SetPosition(at("F").Position() + Vec2{220, 40});
         }},
        {[&] { at("B").Require<Image>().SetColor(Color::FromRgb(0xff8000)); }, [&] { at("G").SetSiblingIndex(1); }},
        {[&] { at("A").SetAsLastSibling(); }, [&] { at("Sweep").Require<Image>().SetFillAmount(0.9f); }},
        {[&] { at("D").Require<Text>().SetText("金币 98"); },
         [&] {
             at("F").SetPosition({0, -300});
         }},
        {[&] {
             at("Group").SetPosition(at("Group").Position() + Vec2{25, 0});
         },
         [&] { at("B").SetOrder(4); }},
    };
    const auto kept = Display::Offscreen(0.5f);
    ASSERT_TRUE(kept->Draw(stage));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        steps[i].first();
        ASSERT_TRUE(kept->Draw(stage));
        steps[i].second();
        ASSERT_TRUE(kept->Draw(stage));
        EXPECT_LE(WorstChannel(kept->Shown(), DrawnWhole(stage)), 1);
    }
}

TEST_F(StageTest, CopiesTakenAgainWhereTheyLayTwoFramesBackShowWhatAWholeFrameShows) {
    // A frame's list is made where the list of the frame before the last one lies, and keeps the copies there that
    // both frames took again at the same places. In each step a first frame draws all anew (a whole frame was drawn
    // elsewhere before it), the second changes a picture in place or shifts those after it in the list and takes the
    // rest again, and the third takes all but a star again, which passes over what changed and lays it again.
    Node& root = Build(R"(<Node stretch="0">
               <Image stretch="0" sprite="Common/Panel"/>
               <Image name="A" rect="40 240 200 120" sprite="Common/ButtonGold"/>
               <Image name="B" rect="120 300 120 120" sprite="Common/White" color="#3080ff"/>
               <Image name="C" rect="200 360 160 100" sprite="Common/ButtonGold" alpha="0.7"/>
               <Text name="D" rect="40 500 400 60" text="1,234" font="32"/>
               <Image name="E" rect="300 260 100 100" sprite="Common/Star"/>
               <Image name="Star" rect="0 700 120 120" sprite="Common/Star"/>
             </Node>)");
    const auto at = [&](std::string_view name) -> Node& { return *root.FindDescendant(name); };
    // Each change, and the node over which the star then passes.
    const std::vector<std::pair<std::function<void()>, std::string_view>> changes{
        {[&] { at("B").Require<Image>().SetColor(Color::FromRgb(0xff8000)); }, "B"},
        {[&] { at("A").SetActive(false); }, "C"},
        {[&] { at("A").SetActive(true); }, "B"},
        {[&] { at("D").Require<Text>().SetText("98"); }, "E"},
        {[&] { at("C").Require<Image>().SetColor(Color::FromRgb(0x30ff80)); }, "C"},
        {[&] { at("C").SetSiblingIndex(1); }, "B"},
    };
    Node& star = at("Star");
    const Vec2 from = star.Position();
    const auto kept = Display::Offscreen(0.5f);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& [change, over] = changes[i];
        star.SetPosition(from + Vec2{static_cast<float>(20 * i), 0});
        ASSERT_TRUE(kept->Draw(stage));
        change();
        ASSERT_TRUE(kept->Draw(stage));
        star.SetPosition(at(over).Position());
        ASSERT_TRUE(kept->Draw(stage));
        EXPECT_LE(WorstChannel(kept->Shown(), DrawnWhole(stage)), 1);
    }
}

TEST_F(StageTest, CopiesTakenAgainWhileTheListGrowsShrinksAndReordersFrameAfterFrameShowWhatAWholeFrameShows) {
    // Each frame changes one or two of the images at random, or none: one switched off or on, so that the list
    // shrinks or grows and the copies after it shift, one moved in the order, recoloured, turned or moved. Most
    // copies are taken again frame after frame, many at the places where they lay two frames back, others not.
    std::string xml = R"(<Node stretch="0"><Image stretch="0" sprite="Common/Panel"/>)";
    constexpr int Count = 14;
    constexpr const char* sprites[] = {"Common/ButtonGold", "Common/Star", "Common/White", "Common/Circle"};
    for (int i = 0; i < Count; ++i) {
        xml += fmt::format(R"(<Image name="I{}" rect="{} {} {} {}" sprite="{}"{}/>)", i, 30 + (i % 5) * 150,
                           80 + (i / 5) * 260, 90 + (i % 3) * 40, 70 + (i % 4) * 30, sprites[i % 4],
                           i % 4 == 1 ? R"( rotation="20")" : "");
    }
    // A star over them all, moved each frame onto one of them, lays again what lies there: a copy gone wrong in the
    // list shows there, even where nothing else changed.
    Node& root = Build(xml + R"(<Image name="Star" rect="0 0 120 120" sprite="Common/Star"/></Node>)");
    std::vector<Node*> images;
    for (int i = 0; i < Count; ++i) images.push_back(root.FindDescendant(fmt::format("I{}", i)));
    Node& star = *root.FindDescendant("Star");
    std::mt19937 random(7);
    const auto kept = Display::Offscreen(0.5f);
    // A whole frame drawn elsewhere to compare leaves nothing to take again: the frames after it draw all anew, then
    // take copies again, and only from the third on can they lie where they lay two frames back.
    for (int frame = 0; frame < 200; ++frame) {
        SCOPED_TRACE(frame);
        for (int change = int(random() % 3); change > 0; --change) {
            Node& image = *images[random() % Count];
            switch (random() % 6) {
                case 0: image.SetActive(!image.IsActiveSelf()); break;
                case 1: image.SetSiblingIndex(1 + int(random() % Count)); break;
                case 2: image.Require<Image>().SetColor(Color::FromRgb(random() & 0xFFFFFF)); break;
                case 3: image.SetRotation(float(random() % 90)); break;
                case 4:
                    image.SetPosition(image.Position() + Vec2{float(random() % 41) - 20, float(random() % 41) - 20});
                    break;
                default: break;
            }
        }
        star.SetPosition(images[random() % Count]->Position());
        // A frame whose star lands where it was and that changes nothing draws nothing.
        kept->Draw(stage);
        if (frame % 5 == 4) {
            ASSERT_LE(WorstChannel(kept->Shown(), DrawnWhole(stage)), 1);
        }
    }
}

TEST_F(StageTest, ChangesAmongManyCopiesAtTheEdgesOfTheirBlocksShowWhatAWholeFrameShows) {
    // Seventy stars over a panel, one copy each, in blocks of 32 copies after the panel's; those changed lie first and
    // last in their blocks, and in the last block, which is not full. Taken eight copies at a time or four.
    std::string stars;
    for (int i = 0; i < 70; ++i)
        stars += Format(R"(<Image name="S{0}" rect="{1} {2} 40 40" sprite="Common/Star"/>)", i, 20 + i % 10 * 60,
                        40 + i / 10 * 150);
    Node& root = Build(Format(R"(<Node stretch="0"><Image stretch="0" sprite="Common/Panel"/>{0}</Node>)", stars));
    for (const bool four : {false, true}) {
        SCOPED_TRACE(four ? "four at a time" : "eight at a time");
        LayFourAtATime(four);
        const auto kept = Display::Offscreen(0.5f);
        ASSERT_TRUE(kept->Draw(stage));
        for (const int star : {30, 31, 62, 63, 68, 0}) {
            Node& node = *root.FindDescendant(Format("S{0}", star));
            node.SetPosition(node.Position() + Vec2{13, 9});
            ASSERT_TRUE(kept->Draw(stage));
            node.SetActive(false);
            ASSERT_TRUE(kept->Draw(stage));
            EXPECT_LE(WorstChannel(kept->Shown(), DrawnWhole(stage)), 1) << "star " << star;
            node.SetActive(true);
            ASSERT_TRUE(kept->Draw(stage));
        }
    }
    LayFourAtATime(false);
}

TEST_F(StageTest, NodesThatComeGoOrMoveInTheOrderAreFoundAgainHoweverFarTheyMoved) {
    // A row of overlapping pictures, so that where one lies in the order shows where it meets the next. A frame looks
    // for each node a few places on from where it found the last; these go past that, and up to it.
    const auto row = [](Node& root) {
        for (int i = 0; i < 12; ++i) {
            Node& tile = root.CreateChild(Format("Tile{0}", i));
            tile.SetPosition({-260 + 48.f * i, -200 + 30.f * (i % 3)});
            tile.SetSize({96, 96});
            Image& image = tile.Add<Image>();
            image.SetSprite(Sprite::Load(i % 2 == 0 ? "Common/ButtonGold" : "Common/White"));
            image.SetColor(Color::FromRgb(0x204080 + 0x0b1300 * static_cast<std::uint32_t>(i)));
        }
    };
    struct Case {
        std::string_view name;
        std::function<void(Node& root)> change;
        /// Whether the last tile, far from the change, is left as it was: each node after the change is found again.
        bool lastLeft = true;
    };
    const auto tile = [](Node& root, int i) -> Node& { return *root.FindDescendant(Format("Tile{0}", i)); };
    const auto addCircle = [](Node& root) {
        Node& added = root.CreateChild("Added");
        added.SetPosition({-60, -180});
        added.SetSize({120, 120});
        added.Add<Image>().SetSprite(Sprite::Load("Common/Circle"));
        return &added;
    };
    const std::vector<Case> cases{
        {"one goes", [&](Node& r) { tile(r, 3).Destroy(); }},
        {"four in a row go",
         [&](Node& r) {
             for (int i = 3; i < 7; ++i) tile(r, i).Destroy();
         }},
        {"five in a row go",
         [&](Node& r) {
             for (int i = 3; i < 8; ++i) tile(r, i).Destroy();
         }},
        {"one comes between", [&](Node& r) { addCircle(r)->SetSiblingIndex(5); }},
        {"one comes last", [&](Node& r) { addCircle(r); }},
        {"moved on four places", [&](Node& r) { tile(r, 2).SetSiblingIndex(6); }},
        {"moved on five places", [&](Node& r) { tile(r, 2).SetSiblingIndex(7); }},
        {"moved back five places", [&](Node& r) { tile(r, 9).SetSiblingIndex(4); }},
        {"first and last swapped",
         [&](Node& r) {
             tile(r, 11).SetSiblingIndex(0);
             tile(r, 0).SetAsLastSibling();
         },
         false},
        {"drawn on top by order", [&](Node& r) { tile(r, 1).SetOrder(3); }},
        {"goes, and another moves back",
         [&](Node& r) {
             tile(r, 2).Destroy();
             tile(r, 10).SetSiblingIndex(1);
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Node& root = Build(R"(<Node stretch="0"><Image stretch="0" sprite="Common/Panel"/></Node>)");
        row(root);
        auto kept = Display::Offscreen(0.5f);
        ASSERT_TRUE(kept->Draw(stage));
        EXPECT_FALSE(kept->Draw(stage));
        const Vec2 last = RectOf(tile(root, 11)).Center();
        test.change(root);
        EXPECT_TRUE(kept->Draw(stage));
        const bool lastDrawn = std::ranges::any_of(kept->DrawnAreas(), [&](const PixelRect& area) {
            const int x = ToInt(last.x / 2), y = ToInt((1280 - last.y) / 2);
            return x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
        });
        EXPECT_EQ(lastDrawn, !test.lastLeft);
        EXPECT_FALSE(kept->Draw(stage)) << "the frame after the change is the same";
        EXPECT_LE(WorstAgainstWhole(std::move(kept), stage), 1);
        root.Destroy();
        Frames(1);
    }
}

TEST_F(StageTest, EveryPixelThatAFrameChangesLiesInTheAreasItDrewAgain) {
    Node& root = Build(R"(<Node stretch="0">
               <Image stretch="0" sprite="Common/Panel"/>
               <Image name="Moved" rect="20 20 120 80" sprite="Common/ButtonGold"/>
               <Image name="Faded" rect="300 900 200 200" sprite="Common/Glow" color="#ffb347"/>
               <Text name="Still" rect="40 600 400 60" text="金币 1,234" font="32"/>
             </Node>)");
    const auto display = Display::Offscreen(0.5f);
    ASSERT_TRUE(display->Draw(stage));
    ASSERT_EQ(display->DrawnAreas().size(), 1u) << "the first frame is drawn whole";
    const PixelRect whole = display->DrawnAreas().front();
    EXPECT_EQ(whole.width * whole.height, 320 * 640);

    const auto named = [&](std::string_view name) -> Node& { return *root.FindDescendant(name); };
    const Pixels before = display->Shown();
    named("Moved").SetPosition(named("Moved").Position() + Vec2{37, -11});
    named("Faded").SetAlpha(0.5f);
    ASSERT_TRUE(display->Draw(stage));
    const Pixels after = display->Shown();
    const std::vector<PixelRect> areas = display->DrawnAreas();
    const auto inArea = [&](int x, int y) {
        return std::ranges::any_of(areas, [&](const PixelRect& area) {
            return x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
        });
    };
    int changed = 0, drawn = 0, unsent = 0;
    for (int y = 0; y < after.height; ++y) {
        for (int x = 0; x < after.width; ++x) {
            const bool differs = before.argb[y * before.width + x] != after.argb[y * after.width + x];
            changed += differs;
            drawn += inArea(x, y);
            unsent += differs && !inArea(x, y);
        }
    }
    EXPECT_GT(changed, 0);
    EXPECT_EQ(unsent, 0) << "changed pixels outside the areas drawn again";
    EXPECT_LT(drawn, after.width * after.height / 4) << "only the moved and the faded places are drawn again";
    const Rect still = RectOf(named("Still"));
    EXPECT_FALSE(inArea(ToInt(still.Center().x / 2), ToInt((1280 - still.Center().y) / 2)));

    EXPECT_FALSE(display->Draw(stage));
    EXPECT_THAT(display->DrawnAreas(), testing::IsEmpty());
}

TEST_F(StageTest, ManySmallChangesFarApartAreDrawnAgainAsFewSmallAreas) {
    // Sixteen stars over the screen, more than the areas that a frame draws apart: the nearest are joined, not the
    // first ones found, which would span the screen.
    std::string stars;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column)
            stars += Format(R"(<Image name="Star{0}" rect="{1} {2} 40 40" sprite="Common/Star"/>)", row * 4 + column,
                            40 + column * 160, 80 + row * 320);
    }
    Node& root = Build(Format(R"(<Node stretch="0"><Image stretch="0" sprite="Common/Panel"/>{0}</Node>)", stars));
    const auto display = Display::Offscreen(0.5f);
    ASSERT_TRUE(display->Draw(stage));
    const Pixels before = display->Shown();
    for (int star = 0; star < 16; ++star) {
        Node& node = *root.FindDescendant(Format("Star{0}", star));
        node.SetPosition(node.Position() + Vec2{6, 6});
    }
    ASSERT_TRUE(display->Draw(stage));
    const Pixels after = display->Shown();
    const std::vector<PixelRect> areas = display->DrawnAreas();
    EXPECT_LE(areas.size(), 12u);
    std::int64_t drawn = 0;
    for (const PixelRect& area : areas) drawn += std::int64_t{area.width} * area.height;
    EXPECT_LT(drawn, after.width * after.height / 8);
    int unsent = 0;
    for (int y = 0; y < after.height; ++y) {
        for (int x = 0; x < after.width; ++x) {
            const bool inArea = std::ranges::any_of(areas, [&](const PixelRect& area) {
                return x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
            });
            unsent += before.argb[y * before.width + x] != after.argb[y * after.width + x] && !inArea;
        }
    }
    EXPECT_EQ(unsent, 0) << "changed pixels outside the areas drawn again";
}

TEST_F(StageTest, APictureIsKeptUnusedForAsManyFramesAsDrewIt) {
    Node& root = Build(R"(<Node stretch="0">
               <Node name="Growing" rect="40 200 400 60"><Text stretch="0" text="12,345" font="32"/></Node>
               <Text name="Steady" rect="40 600 400 60" text="金币 98" font="32"/>
             </Node>)");
    Node& growing = *root.FindDescendant("Growing");
    Node& steady = *root.FindDescendant("Steady");
    const auto display = Display::Offscreen(1);
    // Each step of the growing text is a picture that one frame draws; frames 1 to 90 draw the steady text's.
    std::size_t most = 0, atNinety = 0;
    for (int frame = 1; frame <= 120; ++frame) {
        growing.SetScale(1 + std::min(frame, 60) / 60.f);
        steady.SetActive(frame <= 90);
        Frames(1);
        display->Draw(stage);
        most = std::max(most, display->PictureBytes());
        if (frame == 90) atNinety = display->PictureBytes();
    }
    // The sweep at frame 90 took the steps that frames 1 to 59 drew; that at 120 kept the steady text, unused for 30
    // frames.
    const std::size_t swept = display->PictureBytes();
    EXPECT_LT(atNinety * 10, most);
    EXPECT_EQ(atNinety, swept);
    steady.SetActive(true);
    display->Draw(stage);
    EXPECT_EQ(display->PictureBytes(), swept) << "the steady text is kept, and not made again";

    // Drawn from frame 1 to 121, it is kept unused for 121 frames: through the sweep of frame 240, not that of 360.
    steady.SetActive(false);
    for (int frame = 122; frame <= 240; ++frame) display->Draw(stage);
    EXPECT_EQ(display->PictureBytes(), swept);
    for (int frame = 241; frame <= 360; ++frame) display->Draw(stage);
    EXPECT_LT(display->PictureBytes(), swept);
}

TEST_F(StageTest, APictureTakenAgainFromFrameToFrameUntilItGoesIsKeptAsLongAsOneDrawnAtEachFrame) {
    // Drawn by frame 1 and taken again from the frame before up to frame 119, which weighs no pictures: it was used
    // for 119 frames, and is kept unused as long, through the sweep at frame 210 and not that at 240.
    Node& root = Build(R"(<Node stretch="0">
               <Text name="Steady" rect="40 600 400 60" text="金币 98" font="32"/>
             </Node>)");
    const auto display = Display::Offscreen(1);
    for (int frame = 1; frame <= 119; ++frame) display->Draw(stage);
    const std::size_t drawn = display->PictureBytes();
    ASSERT_GT(drawn, 0u);
    root.FindDescendant("Steady")->SetActive(false);
    for (int frame = 120; frame <= 210; ++frame) display->Draw(stage);
    EXPECT_EQ(display->PictureBytes(), drawn);
    for (int frame = 211; frame <= 240; ++frame) display->Draw(stage);
    EXPECT_EQ(display->PictureBytes(), 0u);
}

TEST_F(StageTest, APictureTakenAgainIsKeptWhenFramesBetweenSweepsLetPicturesGoForTheirBudget) {
    // A steady text drawn by frame 1 and taken again from the frame before ever since, while growing texts make new
    // pictures at each frame: the pictures pass their budget before any sweep, and those unused for a few frames go.
    // The steady text is in use, and is kept: moved, it finds its picture rather than making it again.
    std::string texts;
    for (int i = 0; i < 40; ++i)
        texts += Format(R"(<Text rect="{0} {1} 300 40" text="{2},{3}" font="32"/>)", 20 + i % 4 * 160, 40 + i / 4 * 60,
                        1000 + 37 * i, 100 + i);
    Node& root = Build(Format(R"(<Node stretch="0">
               <Node name="Growing" stretch="0">{0}</Node>
               <Text name="Steady" rect="40 1100 400 60" text="金币 98" font="32"/>
             </Node>)",
                              texts));
    Node& growing = *root.FindDescendant("Growing");
    Node& steady = *root.FindDescendant("Steady");
    growing.SetActive(false);
    const auto display = Display::Offscreen(1);
    display->Draw(stage);
    growing.SetActive(true);
    // No frame up to 20 is one that sweeps: any picture that goes, goes for the budget.
    int fell = 0;
    for (int frame = 2; frame <= 20; ++frame) {
        const std::size_t before = display->PictureBytes();
        growing.SetScale(1.5f + frame / 20.f);
        Frames(1);
        display->Draw(stage);
        fell += display->PictureBytes() < before;
    }
    ASSERT_GT(fell, 0) << "pictures went for the budget";
    growing.SetActive(false);
    display->Draw(stage);
    const std::size_t kept = display->PictureBytes();
    steady.SetPosition(steady.Position() + Vec2{3, 2});
    display->Draw(stage);
    EXPECT_EQ(display->PictureBytes(), kept) << "the steady text's picture is there still";
    const auto whole = Display::Offscreen(1);
    whole->Draw(stage);
    EXPECT_LE(WorstChannel(display->Shown(), whole->Shown()), 1);
}

TEST_F(StageTest, TextsAlikeShareAPictureAndATextShownAgainFindsItsOwn) {
    Node& root = Build(R"(<Node stretch="0">
               <Text name="First" rect="40 200 400 60" text="1,234" font="32" outline="2"/>
               <Text name="Second" rect="40 400 400 60" text="1,234" font="32" outline="2" active="false"/>
               <Text name="Thicker" rect="40 600 400 60" text="1,234" font="32" outline="3" active="false"/>
               <Text name="Darker" rect="40 800 400 60" text="1,234" font="32" outline="2" outlineColor="#202020"
                     active="false"/>
             </Node>)");
    Node& second = *root.FindDescendant("Second");
    const auto display = Display::Offscreen(0.5f);
    display->Draw(stage);
    const std::size_t one = display->PictureBytes();
    ASSERT_GT(one, 0u);

    second.SetActive(true);
    display->Draw(stage);
    EXPECT_EQ(display->PictureBytes(), one) << "the same words, drawn alike, in another node";
    Text& text = second.Require<Text>();
    text.SetText("5,678");
    display->Draw(stage);
    const std::size_t two = display->PictureBytes();
    EXPECT_GT(two, one);
    text.SetText("1,234");
    display->Draw(stage);
    EXPECT_EQ(display->PictureBytes(), two) << "back to the words it had, it finds their picture";

    // The outline is the style's, not the arrangement's: a thicker or another colour of it is a picture of its own.
    for (const char* name : {"Thicker", "Darker"}) {
        const std::size_t before = display->PictureBytes();
        root.FindDescendant(name)->SetActive(true);
        display->Draw(stage);
        EXPECT_GT(display->PictureBytes(), before) << name;
    }
    EXPECT_EQ(display->Shown().argb, DrawnWhole(stage).argb);
}

TEST_F(StageTest, TheSameWordsInTheOtherFaceAreAPictureOfTheirOwn) {
    // As after a change of language, which builds the screens again: the same words in a node of their own, drawn by
    // the same output. These characters are drawn otherwise the traditional way.
    Node& root = Build(R"(<Node stretch="0">
               <Text name="Before" rect="40 200 400 60" text="直角骨" font="32"/>
               <Text name="After" rect="40 200 400 60" text="直角骨" font="32" active="false"/>
             </Node>)");
    const auto display = Display::Offscreen(0.5f);
    display->Draw(stage);
    const Pixels simplified = display->Shown();
    const std::size_t before = display->PictureBytes();
    struct Traditional {
        Traditional() { Font::SetTraditional(true); }
        ~Traditional() { Font::SetTraditional(false); }
    } traditional;
    root.FindDescendant("Before")->SetActive(false);
    root.FindDescendant("After")->SetActive(true);
    display->Draw(stage);
    EXPECT_GT(display->PictureBytes(), before);
    EXPECT_FALSE(display->Shown().argb == simplified.argb) << "drawn in the face of before";
    EXPECT_TRUE(display->Shown().argb == DrawnWhole(stage).argb);
}

TEST_F(StageTest, ASheetReadAsideIsReadOnceOnAnotherThreadAndDrawnWhenItIsThere) {
    Build(R"(<Node stretch="0">
               <Image stretch="0" sprite="Common/Panel"/>
               <Image rect="20 20 200 120" sprite="Common/ButtonGold"/>
             </Node>)");
    const Pixels expected = [&] {
        const auto waits = Display::Offscreen(0.5f);
        waits->Draw(stage);
        return waits->Shown();
    }();

    // Counted from before the display opens, as it sets the sheets that screens have named reading at once.
    const std::uint64_t before = Pixels::DecodeCount(), beforeHere = Pixels::DecodeCountHere();
    const auto aside = Display::Offscreen(0.5f, true);
    // Frame after frame, as a window draws, until the sheet has come and been drawn.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (bool changed = true; changed || aside->Shown().argb != expected.argb;) {
        changed = aside->Draw(stage);
        if (std::chrono::steady_clock::now() > giveUp) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(aside->Shown().argb, expected.argb);
    EXPECT_EQ(Pixels::DecodeCount() - before, 1u);
    EXPECT_EQ(Pixels::DecodeCountHere() - beforeHere, 0u);
    EXPECT_FALSE(aside->Draw(stage));
}

TEST_F(StageTest, ThePicturesLetGoGiveTheirMemoryBackAtMostOnceInFiveSeconds) {
    Node& root = Build(R"(<Node stretch="0"><Text name="Shown" rect="40 200 400 60" text="12,345" font="32"/></Node>)");
    Node& shown = *root.FindDescendant("Shown");
    const auto display = Display::Offscreen(1);
    DrawnFrames frames{*display, stage};
    const auto drawUntil = [&](int last) { frames.DrawUntil(last); };
    // Drawn by frames 1 to 10, the text's picture goes in the sweep of frame 60; the memory is given back at 300.
    drawUntil(10);
    shown.SetActive(false);
    drawUntil(299);
    EXPECT_LT(display->PictureBytes(), 1000u);
    EXPECT_EQ(display->Trims(), 0);
    drawUntil(300);
    EXPECT_EQ(display->Trims(), 1);

    // Let go again at 360: not before frame 600, five seconds after the last time.
    shown.SetActive(true);
    drawUntil(310);
    shown.SetActive(false);
    drawUntil(599);
    EXPECT_EQ(display->Trims(), 1);
    drawUntil(600);
    EXPECT_EQ(display->Trims(), 2);
    // Nothing more let go, nothing given back.
    drawUntil(1500);
    EXPECT_EQ(display->Trims(), 2);
}

TEST(PackedSheetTest, ATileOfZerosTakesNoBytesAndEveryAreaInflatesToThePixelsPacked) {
    // Three tiles across and two down, the last ones short. Above, one of zeros, one clear but coloured, and one of
    // zeros but for its last pixel; below, zeros in the middle between patterns.
    Pixels pixels(64 * 2 + 5, 64 + 3);
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const int tile = y / 64 * 3 + x / 64;
            const std::uint32_t pattern = 0xFF000000 | std::uint32_t(x * 2654435761u ^ y * 40503u) >> 8;
            pixels.Row(y)[x] = tile == 0 || tile == 4 ? 0
                               : tile == 1            ? 0x00FF8040
                               : tile == 2            ? (x == 132 && y == 63 ? 0x80123456 : 0)
                                                      : pattern;
        }
    }
    const Canvas::PackedSheet packed = Canvas::Pack(pixels);
    ASSERT_EQ(packed.ends.size(), 6u);
    EXPECT_EQ(packed.ends[0], 0u) << "zeros";
    EXPECT_GT(packed.ends[1], packed.ends[0]) << "clear, but coloured";
    EXPECT_GT(packed.ends[2], packed.ends[1]) << "one pixel";
    EXPECT_EQ(packed.ends[4], packed.ends[3]) << "zeros, short";
    for (const PixelRect area :
         {PixelRect{0, 0, pixels.width, pixels.height}, PixelRect{0, 0, 64, 64}, PixelRect{60, 60, 10, 7},
          PixelRect{128, 0, 5, 64}, PixelRect{100, 40, 33, 27}, PixelRect{64, 64, 64, 3}}) {
        SCOPED_TRACE(testing::Message() << area.x << "," << area.y << " " << area.width << "x" << area.height);
        // The block of a picture of the same size let go just before, full of colour, is likely the one that the
        // inflated pixels are given: the zeros of a tile that has no bytes must be written there, not found.
        std::ranges::fill(Pixels(area.width, area.height).argb, 0xFFFFFFFF);
        const Pixels unpacked = Canvas::Unpack(packed, area);
        ASSERT_EQ(unpacked.width, area.width);
        ASSERT_EQ(unpacked.height, area.height);
        for (int y = 0; y < area.height; ++y) {
            EXPECT_TRUE(std::equal(unpacked.Row(y), unpacked.Row(y) + area.width, pixels.Row(area.y + y) + area.x))
                << "row " << y;
        }
    }
}

TEST_F(StageTest, ASheetIsCutToTheSpritesDrawnFromItAndTheRestInflatedWhenDrawn) {
    Node& root = Build(R"(<Node stretch="0">
               <Image stretch="0" sprite="Common/Panel"/>
               <Image rect="20 20 200 120" sprite="Common/ButtonGold"/>
               <Node name="Struck" rect="300 20 100 50"/>
               <Image name="Later" rect="300 200 40 40" sprite="Common/Close" active="false"/>
               <Image name="Stretched" rect="20 300 90 37" sprite="Common/Plus" active="false"/>
               <Image name="Swept" rect="100 500 120 120" sprite="Common/Circle" fillMethod="Radial"
                      fillAmount="0.3" active="false"/>
             </Node>)");
    SpriteRenderer& struck = root.FindDescendant("Struck")->Add<SpriteRenderer>();
    struck.SetSprite(Sprite::Load("Common/Plus"));
    struck.SetFlash(true);
    const auto display = Display::Offscreen(0.5f);
    DrawnFrames frames{*display, stage};
    const auto drawUntil = [&](int last) { frames.DrawUntil(last); };
    // Drawn as by a display that never cut the sheet, and without reading it again.
    const auto expectAsUncut = [&](const char* what) {
        SCOPED_TRACE(what);
        const std::uint64_t reads = Pixels::DecodeCount();
        display->Draw(stage);
        EXPECT_EQ(Pixels::DecodeCount(), reads);
        EXPECT_EQ(display->Shown().argb, DrawnWhole(stage).argb);
    };
    drawUntil(1);
    const Pixels first = display->Shown();
    const std::size_t whole = display->SheetBytes();
    EXPECT_EQ(whole, 1026u * 395 * 4);
    EXPECT_GT(display->PictureBytes(), 0u) << "the struck sprite's flash";

    // Cut by the frame after the first sweep 180 frames after the last new sprite, drawing the same from the pieces.
    drawUntil(240);
    EXPECT_EQ(display->SheetBytes(), whole);
    drawUntil(241);
    const std::size_t cut = display->SheetBytes();
    EXPECT_LT(cut * 5, whole);
    display->Draw(stage);
    EXPECT_EQ(display->Shown().argb, first.argb);

    // A sprite that was not cut, and one stretched across, are inflated from the tiles they lie on by the very next
    // frame: the sheet stays cut.
    root.FindDescendant("Later")->SetActive(true);
    expectAsUncut("not cut");
    root.FindDescendant("Stretched")->SetActive(true);
    expectAsUncut("stretched");
    EXPECT_GT(display->SheetBytes(), cut);
    EXPECT_LT(display->SheetBytes() * 5, whole);

    // One drawn as part of a turn makes it whole again from its tiles, and a sheet with such a sprite stays whole.
    root.FindDescendant("Swept")->SetActive(true);
    expectAsUncut("swept");
    EXPECT_GT(display->SheetBytes(), whole);
    drawUntil(2400);
    EXPECT_GT(display->SheetBytes(), whole);
    expectAsUncut("still whole");
}

TEST_F(StageTest, ACutSheetsPiecesGoBeforeItsTilesAndComeBackFromThemWithoutAReading) {
    Node& root = Build(R"(<Node stretch="0">
               <Image name="Shown" rect="20 20 200 120" sprite="Common/ButtonGold"/>
               <Image name="Close" rect="300 20 40 40" sprite="Common/Close"/>
             </Node>)");
    Node& shown = *root.FindDescendant("Shown");
    const auto display = Display::Offscreen(0.5f);
    DrawnFrames frames{*display, stage};
    const auto drawUntil = [&](int last) { frames.DrawUntil(last); };
    drawUntil(1);
    const Pixels first = display->Shown();
    drawUntil(241);
    const std::size_t cut = display->SheetBytes();
    ASSERT_LT(cut * 5, 1026u * 395 * 4) << "cut by the frame after the sweep at 240";

    // Its last frame is 900: the sweep at 1080 is 180 frames after and keeps the piece, the one at 1200 lets it go.
    drawUntil(900);
    shown.SetActive(false);
    drawUntil(1080);
    EXPECT_EQ(display->SheetBytes(), cut);
    drawUntil(1200);
    const std::size_t tilesAndOne = display->SheetBytes();
    EXPECT_LT(tilesAndOne, cut);

    // Long after, and after the other piece went too, the tiles are still there: it is drawn again from them, the same.
    root.FindDescendant("Close")->SetActive(false);
    drawUntil(6000);
    EXPECT_GT(display->SheetBytes(), 0u);
    EXPECT_LT(display->SheetBytes(), tilesAndOne);
    shown.SetActive(true);
    root.FindDescendant("Close")->SetActive(true);
    const std::uint64_t reads = Pixels::DecodeCount();
    drawUntil(6001);
    EXPECT_EQ(Pixels::DecodeCount(), reads);
    EXPECT_EQ(display->Shown().argb, first.argb);

    // Ten minutes without a sprite of it let the tiles go as well, and then the sheet is read again.
    shown.SetActive(false);
    root.FindDescendant("Close")->SetActive(false);
    drawUntil(6001 + 36000 + 120);
    EXPECT_EQ(display->SheetBytes(), 0u);
    shown.SetActive(true);
    root.FindDescendant("Close")->SetActive(true);
    display->Draw(stage);
    EXPECT_EQ(Pixels::DecodeCount(), reads + 1);
    EXPECT_EQ(display->Shown().argb, first.argb);
}

TEST_F(StageTest, APieceDrawnAgainSoonAfterItWentIsKeptLongerUpToSixSeconds) {
    // Let go by the sweep at 1200 after its last frame at 900, it comes back up to 180 frames later, or one more.
    for (const int back : {1379, 1380, 1381}) {
        SCOPED_TRACE(back);
        Node& root = Build(R"(<Node stretch="0">
                   <Image name="Shown" rect="20 20 200 120" sprite="Common/ButtonGold"/>
                   <Image rect="300 20 40 40" sprite="Common/Close"/>
                 </Node>)");
        Node& shown = *root.FindDescendant("Shown");
        const auto display = Display::Offscreen(0.5f);
        DrawnFrames frames{*display, stage};
        const auto drawUntil = [&](int last) { frames.DrawUntil(last); };
        const auto showAt = [&](int frame) {
            drawUntil(frame - 1);
            shown.SetActive(true);
            drawUntil(frame);
            shown.SetActive(false);
        };
        drawUntil(1);
        const Pixels first = display->Shown();
        drawUntil(900);
        const std::size_t cut = display->SheetBytes();
        shown.SetActive(false);
        drawUntil(1200);
        const std::size_t without = display->SheetBytes();
        ASSERT_LT(without, cut);
        showAt(back);
        EXPECT_EQ(display->Shown().argb, first.argb);
        EXPECT_EQ(display->SheetBytes(), cut);

        // Kept twice as long, the sweep at 1680 keeps it 300 frames after; kept as at first, it lets it go.
        drawUntil(1680);
        EXPECT_EQ(display->SheetBytes(), back <= 1380 ? cut : without);
        drawUntil(1800);
        EXPECT_EQ(display->SheetBytes(), without);
        if (back > 1380) continue;

        // Back again as soon, it is kept no longer than six seconds: the sweep at 2520 keeps it, the one at 2640 not.
        showAt(2160);
        drawUntil(2520);
        EXPECT_EQ(display->SheetBytes(), cut);
        drawUntil(2640);
        EXPECT_EQ(display->SheetBytes(), without);

        // Back one frame later than it was kept, it is kept as at first again: gone by the sweep 239 frames after.
        showAt(2640 + 361);
        EXPECT_EQ(display->SheetBytes(), cut);
        drawUntil(3120);
        EXPECT_EQ(display->SheetBytes(), cut);
        drawUntil(3240);
        EXPECT_EQ(display->SheetBytes(), without);
        showAt(3241);
        EXPECT_EQ(display->Shown().argb, first.argb);
    }
}

TEST_F(StageTest, ASheetWhoseSpritesGoOnComingIsCutOnceItHasBeenWholeThreeTimesTheWait) {
    Node& root = Build(R"(<Node stretch="0">
               <Image rect="0 0 40 40" sprite="Common/Close"/>
               <Image name="At100" rect="50 0 40 40" sprite="Common/Plus" active="false"/>
               <Image name="At200" rect="100 0 40 40" sprite="Common/Star" active="false"/>
               <Image name="At300" rect="150 0 40 40" sprite="Common/ArrowUp" active="false"/>
               <Image name="At400" rect="200 0 40 40" sprite="Common/ArrowLeft" active="false"/>
               <Image name="At500" rect="250 0 40 40" sprite="Common/White" active="false"/>
               <Image name="At700" rect="300 0 40 40" sprite="Common/Glow" active="false"/>
             </Node>)");
    const auto display = Display::Offscreen(0.5f);
    std::size_t whole = 0;
    for (int frame = 1; frame <= 700; ++frame) {
        if (Node* next = root.FindDescendant(Format("At{0}", frame))) next->SetActive(true);
        display->Draw(stage);
        if (frame == 1) whole = display->SheetBytes();
        // Never 180 frames without a new sprite: the sweep at 600 is the first 540 frames after the sheet came.
        if (frame == 600) {
            EXPECT_EQ(display->SheetBytes(), whole);
        } else if (frame == 601) {
            EXPECT_LT(display->SheetBytes() * 5, whole);
        }
    }
    EXPECT_EQ(display->Shown().argb, DrawnWhole(stage).argb) << "the sprite that came after the cut too";
}

TEST_F(StageTest, ASheetStaysWholeWhereMostOfItIsDrawnOrASpriteOfItIsSwept) {
    for (const char* images : {R"(<Image rect="0 0 600 400" sprite="MapCommon/Cover"/>
                                   <Image rect="0 500 60 60" sprite="MapCommon/Open_5"/>)",
                               R"(<Image rect="100 500 120 120" sprite="Common/Circle" fillMethod="Radial"
                                         fillAmount="0.3"/>)"}) {
        SCOPED_TRACE(images);
        Build(Format(R"(<Node stretch="0">{0}</Node>)", images));
        const auto display = Display::Offscreen(0.5f);
        display->Draw(stage);
        const std::size_t whole = display->SheetBytes();
        for (int frame = 2; frame <= 1200; ++frame) display->Draw(stage);
        EXPECT_EQ(display->SheetBytes(), whole);
    }
}

TEST_F(StageTest, TheSheetsNamedBeforeAWindowOpensAreReadAsItOpensAndDrawnByTheFirstFrame) {
    Atlas::Forget();
    Build(R"(<Node stretch="0"><Image stretch="0" sprite="Common/Panel"/></Node>)");
    const std::uint64_t before = Pixels::DecodeCount(), beforeHere = Pixels::DecodeCountHere();
    const auto aside = Display::Offscreen(0.5f, true);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Pixels::DecodeCount() == before && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(Pixels::DecodeCount() - before, 1u) << "read before any frame asked";
    // The count is kept as the reading ends, a moment before its pixels are handed over.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(aside->Draw(stage));
    const Pixels drawn = aside->Shown();
    EXPECT_EQ(Pixels::DecodeCount() - before, 1u);
    EXPECT_EQ(Pixels::DecodeCountHere() - beforeHere, 0u);

    const auto waits = Display::Offscreen(0.5f);
    waits->Draw(stage);
    EXPECT_EQ(drawn.argb, waits->Shown().argb);
}

TEST_F(StageTest, ASheetReadBeforeAWindowOpensGoesWhenNoFrameAsksForItForHalfAMinute) {
    // Kept while no more than 1,800 frames have gone by without asking for it; the first sweep after that, every 120
    // frames, lets it go, and a frame that asks for it later has it read again.
    for (const auto& [framesUnasked, readAgain] : {std::pair{1919, false}, {1920, true}}) {
        SCOPED_TRACE(framesUnasked);
        Atlas::Forget();
        Node& root = Build(R"(<Node stretch="0">
                                <Image name="Later" rect="20 20 200 120" sprite="Common/ButtonGold" active="false"/>
                              </Node>)");
        const std::uint64_t start = Pixels::DecodeCount();
        const auto aside = Display::Offscreen(0.5f, true);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Pixels::DecodeCount() == start && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(Pixels::DecodeCount() - start, 1u) << "read before any frame asked";
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        for (int frame = 1; frame <= framesUnasked; ++frame) aside->Draw(stage);

        root.FindDescendant("Later")->SetActive(true);
        const Pixels expected = [&] {
            const auto waits = Display::Offscreen(0.5f);
            waits->Draw(stage);
            return waits->Shown();
        }();
        const std::uint64_t before = Pixels::DecodeCount();
        for (bool changed = true; changed || aside->Shown().argb != expected.argb;) {
            changed = aside->Draw(stage);
            if (std::chrono::steady_clock::now() > giveUp) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(aside->Shown().argb, expected.argb);
        // The display that waits read it once more.
        EXPECT_EQ(Pixels::DecodeCount() - before, readAgain ? 1u : 0u);
    }
}

}  // namespace
}  // namespace orv
