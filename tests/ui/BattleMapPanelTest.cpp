/*
 * Drives the battle map panel on a running main screen and checks both what the player sees and
 * what the game state holds. The tests act by firing events or tapping nodes found by name, let
 * game time pass, and then read texts, rectangles and state. Several lean on the panel's idle
 * status, which is false while the hero leaves through a door and while a dialog, a wait or a
 * scroll choice is up. Slides, masks and countdowns run on game time, so the lengths of the waits
 * are part of the checks.
 */
#include "battle/HeroBaseEntity.h"
#include "driver/Covering.h"
#include "events/BattleEvents.h"
#include "events/FlowEvents.h"
#include "events/HeroEvents.h"
#include "events/MapEvents.h"
#include "events/WindowEvents.h"
#include "events/WorkshopEvents.h"
#include "framework/DataNodeComponent.h"
#include "state/Bag.h"
#include "state/HeroValues.h"
#include "state/KnownRows.h"
#include "state/Writable.h"
#include "support/MainScreenTest.h"
#include "ui/BattleMapUIPanel.h"
#include "ui/NoticeBand.h"

namespace orv {
namespace {

using testing::HasSubstr;

class BattleMapPanelTest : public MainScreenTest {
protected:
    BattleMapUIPanel& Panel() { return Game().Require("m_mapUIPanel").Require<BattleMapUIPanel>(); }

    // The event asks for the status and the answer is read from the data node, so the event has to
    // be fired first or the value read would be an older one.
    static bool IsIdle() {
        Fire<EnquireBattleMapUIPanelStatusEventArgs>();
        return MyGameEntry::DataNode->GetData<bool>("BattleMapUIPanelStatus").value();
    }

    // The panel must be busy as soon as the request is fired. After the 1.8 seconds callers find
    // either the cards ready to tap or, with no kind left to offer, the panel idle again.
    void DropScroll() {
        Fire<RequestShowScrollSelectPanelEventArgs>(Vec2{2, -3.5f});
        EXPECT_FALSE(IsIdle());
        Game().Wait(1.8f);
    }

    /// Leaves only the first `count` kinds of scroll a chance.
    static void KeepScrolls(int count) {
        for (const auto& [scroll, row] : MyGameEntry::MyDataTable->ScrollConfigs) {
            // Kinds are compared by their enum number: a count of 2 keeps 1 and 2, and 0 keeps
            // none. The weights are zeroed in the loaded table itself and not put back here, so
            // later calls in a test can narrow the choice but not widen it.
            if (static_cast<int>(scroll) > count)
                std::ranges::fill(const_cast<DRScrollConfig*>(row)->SoulFavourWeightValueSet, 0);
        }
    }
};

TEST_F(BattleMapPanelTest, ABarSlidesToItsNewValueButNeverOverALaterRedraw) {
    const int max = HeroValues::MaxHp();
    Fire<HeroHpChangedEventArgs>(max, 40);
    Game().Wait(0.14f);
    // The text reads like "57/100"; stoi stops at the slash and yields the current value.
    const int midway = std::stoi(Words("m_heroHp"));
    EXPECT_TRUE(midway > 40 && midway < max) << midway;
    Game().Wait(0.2f);
    EXPECT_EQ(Words("m_heroHp"), Format("40/{0}", max));

    // The event starts a slide from 40 to 1 but leaves the hero's real life untouched, so the
    // redraw right after it shows full life. The wait outlasts the slide, which would have left a
    // 1 there had it gone on writing.
    Fire<HeroHpChangedEventArgs>(40, 1);
    Fire<RequestUpdateHeroPropertiesUIDataEventArgs>();
    Game().Wait(0.4f);
    EXPECT_EQ(Words("m_heroHp"), Format("{0}/{0}", max));
}

TEST_F(BattleMapPanelTest, ABuffCountsDownAndGoes) {
    State().AddHeroTimeBuff({.BuffTypeID = 5, .Time = 3});
    Game().Wait(1);
    EXPECT_EQ(Words("m_allBuffIconItemSet"), "2");
    // 3.2 seconds have now passed in all, just beyond the buff's 3.
    Game().Wait(2.2f);
    EXPECT_FALSE(Game().Find("m_allBuffIconItemSet"));
}

TEST_F(BattleMapPanelTest, OnlyAGameMasterCyclesTheDifficulty) {
    Game().Tap("m_btnDifficulty");
    EXPECT_EQ(Words("m_txtMapName"), "暮色森林 - 1 (普通)");
    BecomeGameMaster();
    // The fifth tap wraps from five stars back to one.
    for (const std::size_t stars : {2, 3, 4, 5, 1}) {
        Game().Tap("m_btnDifficulty");
        EXPECT_EQ(Game().FindAll("m_goDifficultySet").size(), stars);
    }
}

TEST_F(BattleMapPanelTest, TheRightDoorLeadsOnThroughTheStory) {
    const int power = State().Power();
    EXPECT_EQ(Words("m_txtDoorTip"), Localize("ClickEnterBattleMap"));
    Game().Tap("m_btnDoor");
    EXPECT_FALSE(IsIdle());
    // The hero is already leaving, so this second tap must not cost power again: the two taps
    // together take 1.
    Game().Tap("m_btnDoor");
    EXPECT_EQ(State().Power(), power - 1);

    Game().Until("m_btnBackGroundStory");
    Game().Tap("m_btnBackGroundStory");
    // The enemy's name and bar wait until the sliding mask has uncovered the road and the enemy on it.
    int shownUnderTheMask = 0;
    ASSERT_TRUE(Game().WaitFor([&] {
        const bool shown = Game().Find("m_goEnemyInfoPanel") != nullptr;
        // Adds 1 for each poll that finds the enemy's panel shown while the mask still moves. The
        // wait goes on past such polls, so an early showing is still counted and fails the check
        // below.
        shownUnderTheMask += shown && Panel().IsMovingMask();
        return shown && !Panel().IsMovingMask();
    }));
    EXPECT_EQ(shownUnderTheMask, 0);
    EXPECT_THAT(Words("m_txtMapName"), HasSubstr(" - 2 "));
    EXPECT_EQ(State().Hero()->GetNode().WorldPosition(), Config().MapLeftMovePoint)
        << "the mask uncovers no stray hero";
}

TEST_F(BattleMapPanelTest, ALockedMapOffersTheNextDifficulty) {
    const auto& maps = MyGameEntry::MyDataTable->AllMapSet;
    // Takes the first map that asks for a difficulty above 0; the table must hold one.
    const auto locked = std::find_if(maps.begin(), maps.end(),
                                     [](const auto& map) { return map.second->DeblockNeedDifficultyLevel > 0; });
    Fire<RequestDebugGoStrongholdEventArgs>(locked->first);
    Game().Wait(8);
    EXPECT_EQ(Words("m_txtDoorTip"), Localize("Ununlocked"));

    Game().Tap("m_btnDoor");
    EXPECT_FALSE(IsIdle());
    Game().Tap("m_btnBackGroundCancel");
    EXPECT_TRUE(IsIdle());
    // After the cancel the door offers the dialog again. Confirming raises the difficulty to 1 and
    // starts over at map 0.
    Game().Tap("m_btnDoor");
    Game().Tap("m_btnBackGroundConfirm");
    Game().Wait(3);
    EXPECT_EQ(State().CurrentHeroDifficultyLevel(), 1);
    EXPECT_EQ(State().CurrentMapNumber(), 0);
}

TEST_F(BattleMapPanelTest, TheDungeonDoorNamesWhatIsLackingThenOpensThenLeads) {
    const DataTableCacheComponent& tables = *MyGameEntry::MyDataTable;
    const auto& tips = Record<RequestShowTipEventArgs>();
    // Compares just the start of the newest tip, as more text may follow the localized words. The
    // conditions are then met one at a time, so each tap must name the next one lacking:
    // difficulty, finished map, key.
    const auto expectTip = [&](std::string_view key) {
        Game().Tap("m_btnDungeonDoor");
        ASSERT_FALSE(tips.empty());
        EXPECT_THAT(tips.back().TipContent, testing::StartsWith(Localize(key)));
    };
    expectTip("DeblockNeedDifficulty");
    Write().CurrentHeroDifficultyLevel() = tables.MaxDifficultyLevel;
    expectTip("DeblockNeedFinishedMap");
    State().SetMapChallengeData(tables.MaxDungeonMapCount - 1, tables.MaxDifficultyLevel, 60);
    expectTip("NeedDungeonDoorKey");
    Bag::AddGeneralResToBag(KnownRows::DungeonDoorKeyID, 1, false);

    // With nothing lacking, the first tap opens the dungeon door without entering, and a tap on
    // the ordinary door shuts it.
    Game().Tap("m_btnDungeonDoor");
    EXPECT_TRUE(State().OpenDungeonDoor());
    Game().Tap("m_btnDoor");
    EXPECT_FALSE(State().OpenDungeonDoor());
    // One tap to open it again and one to go through. A single key was added, so reopening must
    // not ask for another.
    Game().Tap("m_btnDungeonDoor");
    Game().Tap("m_btnDungeonDoor");
    EXPECT_TRUE(Game().WaitFor([&] { return State().CurrentMapNumber() == tables.MaxDungeonMapCount; }));
}

TEST_F(BattleMapPanelTest, AWaitCountsDownUnlessCancelled) {
    int calls = 0;
    Fire<RequestDelayWaitEventArgs>("回城", 5, [&] { ++calls; });
    Game().Wait(1.5f);
    // 3.5 of the 5 seconds are left, shown rounded up.
    EXPECT_EQ(Words("m_txtWaitPanel"), "回城\n(4s)");
    EXPECT_FALSE(IsIdle());
    Game().Tap("m_goWaitPanel/m_btnCancel");
    Game().Wait(5);
    EXPECT_EQ(calls, 0);

    // Adds 1 only if the panel is already idle when the callback runs, so a total of 1 proves both
    // a single call and the right moment.
    Fire<RequestDelayWaitEventArgs>("回城", 2, [&] { calls += IsIdle(); });
    Game().Wait(2.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(BattleMapPanelTest, AScrollIsChosenByTapOrByAutoBattle) {
    const auto owned = [] { return Count(State().CurrentHeroData().ScrollData.ScrollDataSet); };
    DropScroll();
    // Without auto battle the choice does not time out.
    Game().Wait(10);
    ASSERT_EQ(Game().FindAll("m_scrollPanelSet").size(), 3u);
    const PropertiesScrollType first = Game().Require("m_scrollPanelSet").Require<ScrollSelectPanel>().Scroll;
    EXPECT_THAT(Words("m_scrollPanelSet/m_txtContent"), testing::ContainsRegex("\\+[0-9.]+%"));
    Game().Tap("m_scrollPanelSet/m_btnSelect");
    EXPECT_EQ(HeroValues::GetScrollCount(first), 1);
    EXPECT_TRUE(IsIdle());

    Write().AutoBattleStatus() = true;
    for (int buff = 1; buff <= 7; ++buff) State().AddHeroTimeBuff({.BuffTypeID = buff, .Time = 100});
    // With every kind taken, the main form's row of scrolls reaches under the countdown: it gives way to the choice.
    for (int kind = 2; kind <= 9; ++kind)
        Write().CurrentHeroData().ScrollData.ScrollDataSet.push_back({static_cast<PropertiesScrollType>(kind)});
    Fire<ScrollChangedEventArgs>();
    const Node& scrollRow = *Game().Require("MaxHitScroll").Parent();
    EXPECT_EQ(scrollRow.Alpha(), 1);
    DropScroll();
    EXPECT_NE(Words("m_txtAutoBattleTip"), "");
    EXPECT_EQ(scrollRow.Alpha(), 0);
    for (const Covering& covering : FindCoverings()) {
        if (covering.below.node->Name() == "m_txtAutoBattleTip" || covering.above.node->Name() == "m_txtAutoBattleTip")
            ADD_FAILURE() << covering.Describe();
    }
    // The countdown heads the choice and covers none of the panel's other words.
    Stage::Current().UpdateLayout();
    const Rect tip = Game().Require("m_txtAutoBattleTip").ScreenRect();
    for (const char* other : {"m_allBuffIconItemSet", "m_txtDoorTip", "m_txtEnemyName", "m_txtMapName"}) {
        // Visits the whole panel because a name can occur more than once, as buff icons do;
        // inactive nodes hide nothing and are skipped.
        Panel().GetNode().Visit([&](const Node& node) {
            if (node.Name() != other || !node.IsActive()) return;
            const Rect place = node.ScreenRect();
            EXPECT_TRUE(tip.Intersection(place).IsEmpty()) << other << " " << place.min.x << "," << place.min.y;
        });
    }
    for (const Node* card : Game().FindAll("m_scrollPanelSet"))
        EXPECT_TRUE(tip.Intersection(card->ScreenRect()).IsEmpty());
    Game().Wait(Config().AutoBattleDelayTime);
    // One scroll tapped, eight pushed and one picked by auto battle.
    EXPECT_EQ(owned(), 10);
    EXPECT_FALSE(Panel().IsShowScrollSelectPanel());
    EXPECT_EQ(scrollRow.Alpha(), 1);
}

TEST_F(BattleMapPanelTest, TheAdvanceCountdownStandsInTheMiddleClearOfTheScrollsAndTheBuffs) {
    const auto countdown = [&] {
        Panel().ShowAutoBattleTip("2 秒后自动前进");
        Game().Step();
        for (const Covering& covering : FindCoverings()) {
            if (covering.below.node->Name() == "m_txtAutoBattleTip" ||
                covering.above.node->Name() == "m_txtAutoBattleTip")
                ADD_FAILURE() << covering.Describe();
        }
        const Rect words = Game().Require("m_txtAutoBattleTip").Require<Text>().ScreenWordsRect();
        // In the middle of the screen, as tall as the notices of the line.
        EXPECT_NEAR((words.min.x + words.max.x) / 2, ScreenSize.x / 2, 1);
        EXPECT_GE(words.Size().y, NoticeBand::Height * NoticeBand::ReadableFit - 1);
        return words;
    };
    // Screen y grows upwards, so this turns a rectangle's upper edge into its distance from the
    // top of the screen, the measure the band's constants use.
    const auto top = [](const Rect& rect) { return ScreenSize.y - rect.max.y; };
    // A short row leaves the countdown its place on the line under the stars.
    Rect words = countdown();
    EXPECT_GE(top(words), NoticeBand::WorldLine - NoticeBand::Height / 2 - 1);
    EXPECT_LE(ScreenSize.y - words.min.y, NoticeBand::WorldLine + NoticeBand::Height / 2 + 1);

    // Every kind of scroll reaches past the middle of the line, and every buff is held: the countdown stands under the
    // line, clear of the last count, which it would otherwise follow as if it were its own number.
    for (int kind = 1; kind <= 9; ++kind) {
        for (int stack = 0; stack < 12; ++stack)
            Write().CurrentHeroData().ScrollData.ScrollDataSet.push_back({static_cast<PropertiesScrollType>(kind)});
    }
    for (const int buff : {1, 2, 3, 4, 5, 6, 8}) State().AddHeroTimeBuff({.BuffTypeID = buff, .Time = 999});
    Fire<ScrollChangedEventArgs>();
    Game().Step();
    const Node& scrollRow = *Game().Require("MaxHitScroll").Parent();
    // A hidden row would make the clearance checks below pass without testing anything.
    ASSERT_EQ(scrollRow.Alpha(), 1);
    words = countdown();
    // One band height lower than before: from half a height under the line's middle to one and a
    // half, with a little slack for rounding.
    EXPECT_GE(top(words), NoticeBand::WorldLine + NoticeBand::Height / 2 - 1);
    EXPECT_LE(ScreenSize.y - words.min.y, NoticeBand::WorldLine + 3 * NoticeBand::Height / 2 + 2);
    int seen = 0;
    for (const char* row : {"MaxHitScroll", "m_allBuffIconItemSet"}) {
        Game().Require(row).Parent()->Visit([&](const Node& node) {
            auto* text = dynamic_cast<Text*>(node.GetGraphic());
            if (!text || !node.IsActive() || text->GetText().empty()) return;
            ++seen;
            EXPECT_TRUE(text->ScreenWordsRect().Intersection(words).IsEmpty()) << text->GetText();
        });
    }
    // Nine scroll counts and seven buff times at least, so the visits cannot pass by finding no
    // text.
    EXPECT_GE(seen, 9 + 7);
}

TEST_F(BattleMapPanelTest, TooFewScrollKindsShortenOrSkipTheChoice) {
    KeepScrolls(2);
    DropScroll();
    EXPECT_EQ(Game().FindAll("m_scrollPanelSet").size(), 2u);
    Game().Tap("m_scrollPanelSet/m_btnSelect");

    KeepScrolls(0);
    // Recording starts after the first choice has closed, so the one closing counted belongs to
    // the drop that had nothing to offer. It is still announced, though no card was shown.
    const auto& closings = Record<CloseScrollSelectPanelSuccessEventArgs>();
    DropScroll();
    EXPECT_TRUE(IsIdle());
    EXPECT_EQ(closings.size(), 1u);
}

}  // namespace
}  // namespace orv
