/*
 * Checks that rewards reach the player exactly once, whatever the timing: gold in flight, offline
 * and online rewards, daily sign-in and the turntable. Tests note a holding, trigger the reward by
 * a tap or an advert, let the reward form finish through TakeRewards, then compare. Time is moved
 * in two ways: Wait runs the game, while moving the clock between Quit and StartGame stands for an
 * absence. State that would take long to reach is written directly.
 */
#include "data/UIFormId.h"
#include "framework/UIComponent.h"
#include "shell/GameManagerComponent.h"
#include "state/Bag.h"
#include "state/DailyRewards.h"
#include "state/Economy.h"
#include "state/Rewards.h"
#include "state/Writable.h"
#include "ui/town/TownTest.h"

namespace orv {
namespace {

class RewardFormsTest : public TownTest {
protected:
    static constexpr int Potion = 10000006;

    /// What the player has of that reward.
    static std::int64_t Holding(RewardType reward, int dataRowID) {
        // Gold belongs to no data row, so the ID is ignored for it; for other rewards the count is
        // taken by row.
        return reward == RewardType::Gold ? Gold() : Owned(dataRowID);
    }

    // Takes the first row of the wanted kind and writes its ID, a count chosen by the test and a
    // remaining time of 0, which makes it claimable. The row is returned because callers need its
    // RewardID to count what they hold.
    static const DROnlineReward& MakeOnlineRewardDue(RewardType reward, std::int64_t count) {
        for (const auto& [id, row] : Tables().AllOnlineRewardSet) {
            if (row->RewardType != reward) continue;
            Write().OnlineRewardID() = id;
            Write().OnlineRewardCount() = count;
            Write().OnlineRewardTime() = 0;
            return *row;
        }
        Fail("No online reward is of that kind.");
    }

    /// Spins by `start`, and expects the prize under the light.
    void ExpectSpinPays(const std::function<void()>& start) {
        const auto prizes = Tables().GetRandomTurnTableSet(0);
        std::vector<std::int64_t> before;
        // Kept in step with the prizes, so one index serves both. The winning cell is not known
        // until the spin ends, so each holding has to be noted beforehand.
        for (const DRTurnTable* prize : prizes) before.push_back(Holding(prize->RewardType, prize->RewardID));
        const int spins = State().TodayTurnTableCount();

        start();
        // Tapping close in mid-spin must not stop it: the spin is still expected to be counted,
        // which happens when it ends.
        Game().Tap("TurnTableUIForm/m_btnClose");
        ASSERT_TRUE(Game().WaitFor([&] { return State().TodayTurnTableCount() == spins + 1; }));
        TakeRewards();

        const std::vector<Node*> cells = Game().FindAll("m_turntableItemSet");
        const auto lit =
            std::ranges::find(cells, Game().Require("TurnTableUIForm/m_goSelect").Parent()) - cells.begin();
        const DRTurnTable& prize = *At(prizes, lit);
        EXPECT_EQ(Holding(prize.RewardType, prize.RewardID), before[lit] + prize.RewardCount);
    }
};

TEST_F(RewardFormsTest, GoldArrivesAfterThePopInAndTheFormLetsTapsThrough) {
    SetGold(0);
    Economy::GrantGold(12345);
    // The sequence under test: at 0.1 s the amount shows but is not yet paid, at 0.3 s it is paid,
    // and at 1.9 s the form is gone without paying again.
    Game().Wait(0.1f);
    EXPECT_EQ(Game().TextOf("RewardGoldUIForm/m_txtCount"), "12,345");
    EXPECT_EQ(Gold(), 0);
    // The form is on screen at this moment, yet the shop button under it must still take taps.
    EXPECT_TRUE(Game().CanTap(Game().Require("MainUIForm/m_btnShop")));

    Game().Wait(0.2f);
    EXPECT_EQ(Gold(), 12345);
    Game().Wait(1.6f);
    EXPECT_FALSE(Game().Find("RewardGoldUIForm"));
    EXPECT_EQ(Gold(), 12345);
}

TEST_F(RewardFormsTest, GoldIsPaidOnceWhateverInterruptsTheForm) {
    const auto goldForm = [&]() -> UIFormLogic& { return Game().Until("RewardGoldUIForm").Require<UIFormLogic>(); };
    // Each entry cuts the gold form short at another point of its life. The first needs a form
    // that is still loading, which the preparation below provides for the first pass, so it has to
    // stay at the head of the list.
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"closed while loading", [] { MyGameEntry::UI->CloseAllLoadingUIForms(); }},
        {"closed early", [&] { MyGameEntry::UI->CloseUIForm(goldForm()); }},
        {"saved", [&] { Game().Focus(false), Game().Focus(true); }},
        {"paused and resumed",
         [&] {
             // Past the 0.3 s at which gold arrives, so this case checks that resuming a form that
             // has already paid does not pay a second time.
             Game().Wait(0.4f);
             const int cover =
                 MyGameEntry::UI->OpenUIForm("Assets/GameMain/UI/UIForms/SignInUIForm.xml", "Popup", true);
             Game().Until("SignInUIForm");
             MyGameEntry::UI->CloseUIForm(cover);
         }},
    };
    // Holding the idle instances open makes the first grant load a new one.
    while (Economy::GrantGold(1),
           !MyGameEntry::UI->IsLoadingUIForm("Assets/GameMain/UI/UIForms/RewardGoldUIForm.xml")) {
    }
    MyGameEntry::UI->CloseAllLoadingUIForms();
    Economy::SettleAllGold();
    for (const auto& [name, interrupt] : interruptions) {
        SetGold(0);
        Economy::GrantGold(500);
        interrupt();
        // Checked with no wait: the interruption itself must have settled the gold. The second
        // check, after the form's full time, catches a double payment.
        EXPECT_EQ(Gold(), 500) << name;
        Game().Wait(GoldFormSeconds);
        EXPECT_EQ(Gold(), 500) << name;
        EXPECT_FALSE(Game().Find("RewardGoldUIForm")) << name;
    }
}

TEST_F(RewardFormsTest, GoldInFlightSurvivesAQuit) {
    SetGold(0);
    Economy::GrantGold(700);
    // No frame is run between the grant and the quit, so the 700 has to be settled into the save,
    // not lost with the form.
    Quit();
    StartGame(Game());
    EXPECT_EQ(Gold(), 700);
}

TEST_F(RewardFormsTest, CellsCaptionTheirRewardsAndOfferOnlyAPieceThatIsInTheBag) {
    const std::int64_t piece = Bag::AddEquipmentToBag(100000001, 2, 5, 3, 0);
    // For equipment the reward ID is the bag ID of one piece; for the other kinds it is a data
    // row.
    Open(UIFormId::RewardResourceUIForm, RewardResourceUIFormData{{{RewardType::Equipment, piece, 1},
                                                                   {RewardType::Potion, Potion, 1},
                                                                   {RewardType::InlayGem, 1000001, 2},
                                                                   {RewardType::Gold, 0, 1500}}});
    Game().Wait(0.3f);
    std::vector<std::string> captions;
    for (Node* text : Game().FindAll("RewardResourceUIForm/m_txtCount"))
        captions.push_back(text->Require<Text>().PlainText());
    // A single potion gets no caption, two gems get "2", and gold is written here without a
    // thousands separator.
    EXPECT_EQ(captions, (std::vector<std::string>{Localize("PropertiesLevel_3") + "+5", "", "2", "1500"}));

    TapTo("RewardResourceUIForm/m_btnSelect[0]", "EquipmentInfoUIForm");
    MyGameEntry::UI->CloseUIForm(Game().Require("EquipmentInfoUIForm").Require<UIFormLogic>());
    // With the piece gone from the bag its cell has nothing to open. The potion's cell still works
    // because its preview needs only the row.
    Bag::DeleteResData({Bag::GetGridNumber(piece)});
    Game().Tap("RewardResourceUIForm/m_btnSelect[0]");
    Game().Wait(0.1f);
    EXPECT_FALSE(Game().Find("EquipmentInfoUIForm"));

    TapTo("RewardResourceUIForm/m_btnSelect[1]", "PotionPreviewUIForm");
}

TEST_F(RewardFormsTest, OfflineGoldWaitsUntilItIsClaimed) {
    const auto comeBackAfter = [&](std::chrono::minutes time) {
        // The clock moves after the quit, so the save carries the earlier time and the start sees
        // the difference as absence. The extra step gives the form a frame before its texts are
        // read.
        Quit();
        *m_options.Now += time;
        StartGame(Game());
        Game().Until("OffLineRewardUIForm");
        Game().Step();
    };
    SetGold(0);
    comeBackAfter(std::chrono::minutes(62));
    EXPECT_TRUE(Shows("m_txtOffLineTime", "：1:02:"));
    // Closing is not claiming: the 62 minutes are kept and the next 60 are added, for about 2:02
    // in all.
    Game().Tap("OffLineRewardUIForm/m_btnClose");

    comeBackAfter(std::chrono::minutes(60));
    // The seconds played in between are no absence, and the server's whole seconds may take one more off.
    EXPECT_TRUE(Shows("m_txtOffLineTime", "：2:02:") || Shows("m_txtOffLineTime", "：2:01:59"))
        << Game().TextOf("m_txtOffLineTime");
    const std::string shown = Game().TextOf("OffLineRewardUIForm/m_txtGold");
    Game().Tap("m_btnFreeClaim");
    TakeRewards();
    EXPECT_EQ(ExtendTool::GetFormatNumber(Gold()), shown);

    SetGold(0);
    comeBackAfter(std::chrono::minutes(30));
    // Computed while the reward is still unclaimed, since claiming uses up the time it is based
    // on.
    const std::int64_t multiplied = Economy::GetOffLineRewardGold(Config().OffLineRewardAdClaimPower);
    WatchAd("m_btnAdClaim");
    TakeRewards();
    EXPECT_EQ(Gold(), multiplied);
    EXPECT_FALSE(Game().Find("OffLineRewardUIForm"));
}

TEST_F(RewardFormsTest, OnlineRewardsAreClaimableWhenDueAndWaitForRoom) {
    // The fraction is dropped, not rounded: 90.9 s shows as 0:01:30.
    Write().OnlineRewardTime() = 90.9f;
    TapTo("MainUIForm/m_btnOnlineReward", "OnlineRewardUIForm");
    EXPECT_EQ(Game().TextOf("OnlineRewardUIForm/m_txtOnlineRewardTime"), "0:01:30");
    EXPECT_FALSE(Game().Find("m_btnClaimOnlineReward"));

    SetGold(0);
    MakeOnlineRewardDue(RewardType::Gold, 1500);
    Game().Wait(0.3f);
    EXPECT_EQ(Game().TextOf("OnlineRewardUIForm/m_txtGold"), "1,500");
    WatchAd("m_btnClaimOnlineRewardAd");
    TakeRewards();
    EXPECT_EQ(Gold(), 1500 * Config().OnlineRewardAdClaimPower);
    EXPECT_FALSE(Game().Find("m_btnClaimOnlineReward"));

    const int row = MakeOnlineRewardDue(RewardType::GeneralRes, 3).RewardID, before = Owned(row);
    // One piece is added before the bag is filled, so that deleting it later frees exactly one
    // grid.
    const std::int64_t spare = GivePiece();
    FillBag();
    Game().Wait(0.3f);
    TapTo("m_btnClaimOnlineReward", "TipUIForm");
    // A claim refused for want of room must neither pay nor use up the reward: the same button
    // pays all 3 once a grid is free.
    EXPECT_EQ(Owned(row), before);
    Bag::DeleteResData({Bag::GetGridNumber(spare)});
    Game().Tap("m_btnClaimOnlineReward");
    TakeRewards();
    EXPECT_EQ(Owned(row), before + 3);

    WatchAd("m_btnActiveIncomeAd");
    // The buff is already running down when it is read, hence the tolerance.
    EXPECT_NEAR(State().OnlineIncomeBuffTime(), Config().OnlineIncomeBuffAdTime, 1);
}

TEST_F(RewardFormsTest, SignInPaysOnceADay) {
    // One day by the plain button, the next by advert. The second pass also shows that yesterday's
    // mark is kept, as two marks are then expected.
    for (const bool byAd : {false, true}) {
        TapTo("MainUIForm/m_btnSignIn", "SignInUIForm");
        const DRSignIn& today = *Tables().GetSignInDataRow(DailyRewards::TodaySignInID());
        const std::int64_t before = Holding(today.RewardType, today.RewardID);
        byAd ? WatchAd("m_btnADClaim") : Game().Tap("SignInUIForm/m_btnClaim");
        TakeRewards();

        EXPECT_EQ(Holding(today.RewardType, today.RewardID),
                  before + today.RewardCount * (byAd ? Config().SignInADRewardPower : 1));
        EXPECT_EQ(Count(Game().FindAll("SignInUIForm/m_goOn")), byAd ? 2 : 1);
        EXPECT_EQ(Game().TextOf("SignInUIForm/m_txtClaim"), Localize("SignIned"));
        // Either way of claiming uses up both buttons for the day.
        EXPECT_FALSE(IsEnabled("SignInUIForm/m_btnClaim") || IsEnabled("m_btnADClaim"));

        Quit();
        *m_options.Now += std::chrono::days(1);
        StartGame(Game());
        Game().Tap("OffLineRewardUIForm/m_btnClose");
        Game().Wait(1);
    }
}

TEST_F(RewardFormsTest, TheTurntablePaysThePrizeUnderTheLightUntilTheDaysSpinsAreUsed) {
    const int free = Config().TurnTableDailyFreeCount, byAd = Config().TurnTableDailyADCount;
    TapTo("MainUIForm/m_btnBtnTurnTable", "TurnTableUIForm");
    // Free spins come first, then advert spins, and each series counts from 0 against its own
    // limit. The prize is not multiplied for an advert.
    for (int spin = 0; spin < free; ++spin) {
        EXPECT_TRUE(Shows("m_txtRunCount", Format("({0}/{1})", spin, free)));
        ExpectSpinPays([&] { Game().Tap("TurnTableUIForm/m_btnFree"); });
    }
    for (int spin = 0; spin < byAd; ++spin) {
        EXPECT_TRUE(Shows("m_txtRunCount", Format("({0}/{1})", spin, byAd)));
        ExpectSpinPays([&] { WatchAd("TurnTableUIForm/m_btnAD"); });
    }
    EXPECT_FALSE(IsEnabled("TurnTableUIForm/m_btnAD"));
}

TEST_F(RewardFormsTest, AStoppedSpinIsNotCountedAndLeavesTheTurntableUsable) {
    Open(UIFormId::TurnTableUIForm);
    Game().Tap("TurnTableUIForm/m_btnFree");
    Game().Wait(1);
    // Closes through the UI component because the form's own button does not act during a spin.
    // The long wait then gives anything left of the spin time to count it by mistake.
    MyGameEntry::UI->CloseUIForm(Game().Require("TurnTableUIForm").Require<UIFormLogic>());
    Game().Wait(10);
    EXPECT_EQ(State().TodayTurnTableCount(), 0);

    Open(UIFormId::TurnTableUIForm);
    ExpectSpinPays([&] { Game().Tap("TurnTableUIForm/m_btnFree"); });
    Game().Tap("TurnTableUIForm/m_btnClose");
    EXPECT_FALSE(Game().Find("TurnTableUIForm"));
}

}  // namespace
}  // namespace orv
