#include <set>

#include "common/Notices.h"
#include "driver/Covering.h"
#include "shell/MessageBoxUIForm.h"
#include "shell/ShellTest.h"
#include "shell/panels/StartUpPanels.h"
#include "shell/panels/TipUIForm.h"
#include "state/GameDataComponent.h"
#include "state/Writable.h"

namespace orv {
namespace {

using Panels = ShellTest;

TEST_F(Panels, TheMessageBoxPutsItsQuestionsInOrder) {
    GoToLogin(Game());
    std::string answers;
    const auto note = [&](char answer) { return [&answers, answer] { answers += answer; }; };
    MessageBoxUIForm& box = MessageBoxUIForm::Instance();
    const auto askAgain = [&] { box.AddMessageBoxDataAndShow({.Mode = -5, .Title = "Update failed"}, false); };
    box.AddMessageBoxDataAndShow({7, "Update failed", "", askAgain, note('x'), note('o')});
    box.AddMessageBoxDataAndShow({2, "second", "", note('y'), note('n')});

    EXPECT_EQ(Question(), "更新失败");
    Game().Tap("m_btnOther2");
    Game().Tap("m_btnOther2");
    Game().Tap("m_btnConfig2");
    Game().Wait(0.2f);
    EXPECT_FALSE(Game().Find("MessageBoxUIForm/m_goMask"));
    EXPECT_EQ(Question(), "second");
    Game().Tap("m_btnCancel1");
    EXPECT_EQ(Question(), "Update failed");
    Game().Tap("m_btnConfig0");
    Game().Wait(0.4f);
    EXPECT_FALSE(Game().Find("m_goMaskMaster"));
    EXPECT_EQ(answers, "oon");
}

TEST_F(Panels, TipsAtTheLoginRiseUnderTheTitleApartAndLetTapsThrough) {
    SettleAtLogin();
    for (const char* text : {"a", "b", "c"}) ShowTipText(text);
    // The title picture takes the first 360 units from the top.
    constexpr float TitleBottom = 360;
    std::set<std::string> seen;
    for (int frame = 0; frame < 300; ++frame) {
        Game().Step();
        const std::vector<Node*> shown = Game().FindAll("TipUIForm/m_rectf");
        for (std::size_t i = 0; i < shown.size(); ++i) {
            seen.insert(shown[i]->FindDescendant("m_txtContent0")->Require<Text>().GetText());
            // What its band lets be seen of it.
            const Rect visible = shown[i]->ScreenRect().Intersection(shown[i]->Parent()->ScreenRect());
            EXPECT_LT(visible.max.y, ScreenSize.y - TitleBottom);
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                EXPECT_TRUE(shown[i]->ScreenRect().Intersection(shown[j]->ScreenRect()).IsEmpty()) << frame;
            }
        }
        // All three are seen from the first frame.
        if (frame == 0) {
            EXPECT_EQ(shown.size(), 3u);
        }
        EXPECT_TRUE(Game().CanTap(Game().Require("m_btnEnter")));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
    Game().Wait(1);
    EXPECT_FALSE(Game().Find("TipUIForm"));
}

/// The tips that the player can read now, and where their words stand, from the top of the screen.
std::vector<SeenText> SeenTips() {
    std::vector<SeenText> tips;
    for (const SeenText& seen : SeenTexts()) {
        if (seen.owner->Name() == "TipUIForm") tips.push_back(seen);
    }
    return tips;
}
float Top(const Rect& rect) { return ScreenSize.y - rect.max.y; }
float Bottom(const Rect& rect) { return ScreenSize.y - rect.min.y; }

TEST_F(Panels, TipsRiseUnderTheTitleAndHurryAndPushTheOlderOnesUpAndNeverLieOnEachOther) {
    SettleAtLogin();
    // The box of the tip that says `text`, on the screen.
    const auto tipAt = [&](std::string_view text) -> std::optional<Rect> {
        for (const SeenText& seen : SeenTips()) {
            if (seen.text == text) return seen.node->Parent()->ScreenRect();
        }
        return std::nullopt;
    };
    // Three within half a second, in one frame: the first is pushed up twice and drifts at twice the speed, the second
    // once at one and a half times, the third at the speed of a lone tip.
    for (const char* text : {"一", "二", "三"}) ShowTipText(text);
    Game().Step();
    const auto first = tipAt("一"), second = tipAt("二"), third = tipAt("三");
    ASSERT_TRUE(first && second && third);
    EXPECT_NEAR(Bottom(*third) - Bottom(*second), TipUIForm::PushHeight, 2);
    EXPECT_NEAR(Bottom(*second) - Bottom(*first), TipUIForm::PushHeight, 2);
    // The newest opens at the foot of its band.
    EXPECT_LE(Bottom(*third), TipUIForm::PictureBottom);
    EXPECT_NEAR(Bottom(*third), TipUIForm::PictureBottom - TipUIForm::Gap, 2);

    Game().Wait(0.5f);
    const auto risen = [](const Rect& before, const Rect& after) { return Bottom(before) - Bottom(after); };
    EXPECT_NEAR(risen(*first, *tipAt("一")) / 0.5f, 120, 8);
    EXPECT_NEAR(risen(*second, *tipAt("二")) / 0.5f, 90, 8);
    EXPECT_NEAR(risen(*third, *tipAt("三")) / 0.5f, 60, 8);

    // Another, later: it hurries all three but pushes none, and the youngest still clears it.
    ShowTipText("这一条比前面几条都长得多，四");
    float seconds = 0;
    for (; Game().Find("TipUIForm"); seconds += Driver::FrameSeconds) {
        Game().Step();
        const std::vector<SeenText> tips = SeenTips();
        for (std::size_t i = 0; i < tips.size(); ++i) {
            // In its band; one that reaches its top has faded before the edge cuts its words.
            EXPECT_GE(Top(tips[i].rect), TipUIForm::PictureTop - 0.5f) << tips[i].text;
            EXPECT_LE(Bottom(tips[i].rect), TipUIForm::PictureBottom + 0.5f) << tips[i].text;
            const Rect whole = const_cast<Node*>(tips[i].node)->Require<Text>().ScreenWordsRect();
            EXPECT_NEAR(tips[i].rect.Size().y, whole.Size().y, 0.5f) << tips[i].text;
            for (std::size_t j = i + 1; j < tips.size(); ++j) {
                EXPECT_TRUE(tips[i].rect.Intersection(tips[j].rect).IsEmpty()) << tips[i].text << tips[j].text;
            }
        }
        ASSERT_LT(seconds, 5);
    }
    // Its two seconds and its fade of one.
    EXPECT_NEAR(seconds, 3, 0.1f);
}

TEST_F(Panels, TheUpdatePanelCountsDotsAndBytes) {
    GoToLogin(Game());
    Fire<ShowOrHideUpdateResourcesUIFormEventArgs>(true);
    Fire<UpdateResourcesProcessEventArgs>(3, 1, 3145728, 1536);
    Game().Wait(0.5f);
    EXPECT_THAT(
        Game().TextOf("UpdateResourcesUIForm"),
        testing::AllOf(HasSubstr("正在更新...\n"), HasSubstr("1/3"), HasSubstr("1.50 KB/3.00 MB"), HasSubstr("0.0 %")));
    Game().Wait(0.2f);
    EXPECT_THAT(Game().TextOf("UpdateResourcesUIForm"), HasSubstr("正在更新.\n"));
    EXPECT_EQ(UpdateResourcesUIForm::ReducedUnit(1023), "1023 Bytes");
    EXPECT_EQ(UpdateResourcesUIForm::ReducedUnit(std::int64_t{5} << 30), "5.00 GB");
}

TEST_F(Panels, HeroSelectionWrapsAroundAndKeepsALockedHeroOut) {
    GoToHeroSelection(Game());
    Write().GetHeroData(HeroProfessionType::Assassin)->IsDeblock = false;
    Game().Tap("m_btnLeft");
    EXPECT_THAT(Game().TextOf("m_cardSet"), HasSubstr("刺客"));
    EXPECT_EQ(Game().Require("m_heroSet").Require<Image>().GetColor(), Colors::Black);
    EXPECT_FALSE(Game().Require("m_btnEnterGame").Require<Button>().IsInteractable());
    Game().Tap("m_btnRight");
    EXPECT_THAT(Game().TextOf("m_cardSet"), HasSubstr("战士"));
    Game().Tap("m_btnBack");
    GoToLogin(Game());
}

TEST_F(Panels, HeroSelectionStartsAtTheFirstOpenProfessionWhenTheCurrentOneIsClosed) {
    GoToLogin(Game());
    const std::string table = Assets::Read("Assets/GameMain/DataTables/HeroBaseProperties.txt");
    Game().Dump("MyGameData");
    Quit();
    std::ofstream(RemoveAsset("DataTables/HeroBaseProperties.txt"))
        << ReplaceAll(table, "Soldier\tTrue", "Soldier\tFalse");
    GoToHeroSelection(Game());
    EXPECT_THAT(Game().TextOf("m_cardSet"), HasSubstr("法师"));
    Game().Tap("m_btnLeft");
    EXPECT_THAT(Game().TextOf("m_cardSet"), HasSubstr("刺客"));
    Quit();

    std::string closed = table;
    for (const char* profession : {"Soldier", "Master", "Assassin"})
        closed = ReplaceAll(closed, profession + std::string("\tTrue"), profession + std::string("\tFalse"));
    std::ofstream(RemoveAsset("DataTables/HeroBaseProperties.txt")) << closed;
    GoToHeroSelection(Game());
    EXPECT_FALSE(Game().Find("m_heroSet"));
    for (const char* button : {"m_btnLeft", "m_btnRight", "m_btnEnterGame"}) Game().Tap(button);
    Game().Wait(1);
    EXPECT_TRUE(Game().Find("SelectHeroUIForm"));
    EXPECT_FALSE(Game().Find("MainUIForm"));
}

}  // namespace
}  // namespace orv
