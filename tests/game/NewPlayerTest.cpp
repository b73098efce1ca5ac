/*
 * Plays through whole launches and checks that what a hero owns outlives each way of leaving the
 * game: quitting, switching language and a requested restart. Each test starts a hero, notes the
 * gold in hand, leaves, comes back and compares. The notes are local variables, so they last while
 * the game's own state is dropped and loaded again.
 */
#include <gmock/gmock.h>

#include "common/MyGameEntry.h"
#include "driver/StartGame.h"
#include "events/FlowEvents.h"
#include "framework/LocalizationComponent.h"
#include "state/Access.h"
#include "state/Bag.h"
#include "state/Economy.h"
#include "state/Equipment.h"
#include "support/GameTest.h"

namespace orv {
namespace {

using NewPlayer = GameTest;
constexpr int KitPotion = 10000003;

TEST_F(NewPlayer, HearsTheStoryOnceGetsOneKitAndFindsTheGameAsItWasLeft) {
    GoToLogin(Game());
    Game().Tap("m_btnEnter");
    Game().Until("StoryPanel/m_btnClickClose");
    EXPECT_THAT(Game().TextOf("StoryPanel"), testing::HasSubstr("永暮之王"));
    Game().Tap("m_btnClickClose");
    // On the way to hero selection the story or the loading cover is in sight: the screen is never just dark.
    float blank = 0;
    // The condition also measures: each call that finds neither the story nor the cover adds one
    // frame's time, so several short gaps add up to one total.
    ASSERT_TRUE(Game().WaitFor([&] {
        if (!Game().Find("StoryPanel/m_rtf") && !Game().Find("LoadingUIForm/m_goMask")) blank += Driver::FrameSeconds;
        return Game().Find("SelectHeroUIForm") != nullptr;
    }));
    EXPECT_LT(blank, 0.5f);
    StartGame(Game(), HeroProfessionType::Assassin);

    EXPECT_TRUE(Game().Find("MainUIForm"));
    EXPECT_FALSE(Game().Find("LoadingUIForm/m_goMask"));
    using enum EquipPartType;
    for (const auto part : {Armor, Feet, Ring, MainWeapon, Assistant})
        EXPECT_TRUE(Equipment::HasHeroPositionEquipment(part));
    EXPECT_EQ(Bag::GetBagResCountByDataRowID(KitPotion), 100);
    Economy::AddGoldValue(4321, false);
    const std::int64_t gold = State().CurrentHeroGold();
    Quit();

    GoToLogin(Game());
    Game().Tap("m_btnEnter");
    // Nothing taps the story away this time, so hero selection must come up without it.
    Game().Until("SelectHeroUIForm", 3);
    EXPECT_THAT(Game().TextOf("m_cardSet"), testing::StartsWith("刺客"));
    StartGame(Game(), HeroProfessionType::Assassin);
    EXPECT_EQ(State().CurrentHeroGold(), gold);
    // A second kit would make this 200.
    EXPECT_EQ(Bag::GetBagResCountByDataRowID(KitPotion), 100);

    Fire<RequestBackMainEventArgs>();
    StartGame(Game(), HeroProfessionType::Master);
    EXPECT_TRUE(Equipment::HasMainWeapon());
    // The Soldier is missing because this player never started one.
    EXPECT_EQ(Game().Dump("GuideData"),
              R"({"ShowBackGroundStory":true,"AddResStatus":{"Master":true,"Assassin":true}})");
}

TEST_F(NewPlayer, KeepsTheGameThroughTenLanguageSwitches) {
    StartGame(Game());
    const std::int64_t gold = State().CurrentHeroGold();
    for (int restarts = 1; restarts <= 10; ++restarts) {
        const bool traditional = MyGameEntry::Localization->GetLanguage() == Language::ChineseSimplified;
        Economy::AddGoldValue(1, false);
        Fire<RequestSwitchLanguageEventArgs>(traditional ? Language::ChineseTraditional : Language::ChineseSimplified);
        Game().Step();
        // Without this check, a request that did nothing would leave the old state in memory, and
        // the gold below would match for the wrong reason.
        ASSERT_FALSE(State().IsFinishedGameData());

        GoToHeroSelection(Game());
        // A Chinese character takes three bytes in UTF-8, so this compares the first character
        // alone.
        EXPECT_EQ(Game().TextOf("m_btnEnterGame").substr(0, 3), traditional ? "開" : "开");
        StartGame(Game());
        // One coin is added per round, so after the third restart the hero must hold three more
        // than at first.
        EXPECT_EQ(State().CurrentHeroGold(), gold + restarts);
    }
}

TEST_F(NewPlayer, KeepsWhatItEarnedThroughARestartThatAnUpdateAsksFor) {
    StartGame(Game());
    Economy::AddGoldValue(4321, false);
    const std::int64_t gold = State().CurrentHeroGold();
    // As a script of an update, or the notice of a scene that failed to load, asks for one.
    Fire<RequestShutdownRestartEventArgs>();
    Game().Step();
    ASSERT_FALSE(State().IsFinishedGameData());
    StartGame(Game());
    EXPECT_EQ(State().CurrentHeroGold(), gold);
}

}  // namespace
}  // namespace orv
