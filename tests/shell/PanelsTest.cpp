/*
 * Drives the start-up panels through the running game: message box, rising tips, update progress
 * and hero selection. Tests bring the game to a screen, then tap buttons or fire events, step time
 * and read back the texts and rectangles on show. The message box and the tips work through queues
 * or timed movement, so the waits between the steps matter.
 */
#include <set>

#include "common/Notices.h"
#include "driver/Covering.h"
#include "shell/MessageBoxUIForm.h"
#include "shell/ShellTest.h"
#include "shell/panels/StartUpPanels.h"
#include "shell/panels/TipUIForm.h"
#include "state/GameDataComponent.h"
#include "state/Writable.h"
#include "support/RisingTips.h"

namespace orv {
namespace {

using Panels = ShellTest;

TEST_F(Panels, TheMessageBoxPutsItsQuestionsInOrder) {
    GoToLogin(Game());
    std::string answers;
    const auto note = [&](char answer) { return [&answers, answer] { answers += answer; }; };
    MessageBoxUIForm& box = MessageBoxUIForm::Instance();
    // The final false shows the title as written, while the first question's same title appears in
    // Chinese. The button set follows the mode, less one and held between 0 and 2: mode 7 shows
    // the names ending in 2, mode 2 those ending in 1, and mode -5 those ending in 0.
    const auto askAgain = [&] { box.AddMessageBoxDataAndShow({.Mode = -5, .Title = "Update failed"}, false); };
    box.AddMessageBoxDataAndShow({7, "Update failed", "", askAgain, note('x'), note('o')});
    box.AddMessageBoxDataAndShow({2, "second", "", note('y'), note('n')});

    EXPECT_EQ(Question(), "更新失败");
    // This button answers without closing the question, so two taps note two letters. The confirm
    // button closes it, and its callback queues a new question from within the answer; that one
    // has to line up behind "second".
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
    // The outer mask goes only when no question is left in the queue.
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
            // Screen heights count from the bottom, so the title's lower edge lies 360 below the
            // top: on a screen 1280 high, a tip would have to stay under 920.
            EXPECT_LT(visible.max.y, ScreenSize.y - TitleBottom);
            // Starting at i + 1 compares each pair once and no tip with itself; three tips make
            // three pairs.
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
    // The checks in the loop pass trivially when no tip is shown, so this makes sure that all
    // three texts did appear.
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
    Game().Wait(1);
    EXPECT_FALSE(Game().Find("TipUIForm"));
}

TEST_F(Panels, TipsRiseUnderTheTitleAndHurryAndPushTheOlderOnesUpAndNeverLieOnEachOther) {
    SettleAtLogin();
    // One that reaches the band's top has faded before the edge cuts its words.
    ExpectTipsToRiseInTheirBand(Game(), TipUIForm::PictureTop, TipUIForm::PictureBottom, 0.5f, 8,
                                [](const SeenText& tip) {
                                    // The recorded rectangle is what can be seen of the tip. If it
                                    // is as high as the whole words, within half a unit, the
                                    // band's edge has cut nothing off.
                                    const Rect whole = const_cast<Node*>(tip.node)->Require<Text>().ScreenWordsRect();
                                    EXPECT_NEAR(tip.rect.Size().y, whole.Size().y, 0.5f) << tip.text;
                                });
}

TEST_F(Panels, TheUpdatePanelCountsDotsAndBytes) {
    GoToLogin(Game());
    Fire<ShowOrHideUpdateResourcesUIFormEventArgs>(true);
    // Three files, one of them done, and 1536 of 3145728 bytes: 1.50 KB of 3 x 1024 x 1024 = 3.00
    // MB. That is about 0.05 %, which prints as 0.0.
    Fire<UpdateResourcesProcessEventArgs>(3, 1, 3145728, 1536);
    Game().Wait(0.5f);
    EXPECT_THAT(
        Game().TextOf("UpdateResourcesUIForm"),
        testing::AllOf(HasSubstr("正在更新...\n"), HasSubstr("1/3"), HasSubstr("1.50 KB/3.00 MB"), HasSubstr("0.0 %")));
    Game().Wait(0.2f);
    // The line break belongs to the check: without it, one dot would also match three. The dots
    // have started over from one.
    EXPECT_THAT(Game().TextOf("UpdateResourcesUIForm"), HasSubstr("正在更新.\n"));
    EXPECT_EQ(UpdateResourcesUIForm::ReducedUnit(1023), "1023 Bytes");
    // The shift needs 64 bits, as 5 x 2^30 does not fit into an int.
    EXPECT_EQ(UpdateResourcesUIForm::ReducedUnit(std::int64_t{5} << 30), "5.00 GB");
}

TEST_F(Panels, HeroSelectionWrapsAroundAndKeepsALockedHeroOut) {
    GoToHeroSelection(Game());
    // Locks the hero while the selection is already open. Left from the first profession wraps to
    // the last, which can be looked at, blacked out, but not entered.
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
    // The game has quit, so the next launch reads the changed copy. The stream is a temporary and
    // closes at the end of the statement, which puts the table on the disk before that launch.
    std::ofstream(RemoveAsset("DataTables/HeroBaseProperties.txt"))
        << ReplaceAll(table, "Soldier\tTrue", "Soldier\tFalse");
    GoToHeroSelection(Game());
    EXPECT_THAT(Game().TextOf("m_cardSet"), HasSubstr("法师"));
    // Left of the second profession would be the closed first one; it is passed over, and the
    // selection wraps to the last.
    Game().Tap("m_btnLeft");
    EXPECT_THAT(Game().TextOf("m_cardSet"), HasSubstr("刺客"));
    Quit();

    // Starts from the table as first read, so the earlier replacement does not matter.
    std::string closed = table;
    for (const char* profession : {"Soldier", "Master", "Assassin"})
        closed = ReplaceAll(closed, profession + std::string("\tTrue"), profession + std::string("\tFalse"));
    std::ofstream(RemoveAsset("DataTables/HeroBaseProperties.txt")) << closed;
    GoToHeroSelection(Game());
    EXPECT_FALSE(Game().Find("m_heroSet"));
    // With no profession open there is no hero to turn to or enter with, and the taps must leave
    // the form where it is.
    for (const char* button : {"m_btnLeft", "m_btnRight", "m_btnEnterGame"}) Game().Tap(button);
    Game().Wait(1);
    EXPECT_TRUE(Game().Find("SelectHeroUIForm"));
    EXPECT_FALSE(Game().Find("MainUIForm"));
}

}  // namespace
}  // namespace orv
