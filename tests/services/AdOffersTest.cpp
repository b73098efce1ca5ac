// Every offer of the game world, taken by an ordinary player who sits through the house advert. The login screen's
// offer is with the archive's tests.
#include "data/UIFormId.h"
#include "events/HeroEvents.h"
#include "events/ShopEvents.h"
#include "shell/GameManagerComponent.h"
#include "state/Souls.h"
#include "state/StoreHouseComponent.h"
#include "state/Writable.h"
#include "support/FrameworkTest.h"
#include "ui/town/TownTest.h"

namespace orv {
namespace {

class AdOffers : public TownTest {
protected:
    void SetUp() override {
        StartGame(Game());
        // The hour-away, bag and reward tests below all begin from this started game, so
        // ExpectPays can tap offers at once.
        Game().Wait(GoldFormSeconds);
    }

    /// Expects that `measure` stands still until the advert is over, and has risen afterwards.
    void ExpectPays(const std::string& label, std::string_view button, const std::function<double()>& measure) {
        SCOPED_TRACE(label);
        // Listening starts before the tap, so that a reward event that comes too early, or twice,
        // shows in the count below.
        const Heard<AdRewardFinishedEventArgs> rewards;
        const double before = measure();
        TapTo(button, "MessageUIForm");
        Game().Tap("MessageUIForm/m_btnWatchAd");
        Game().Until("m_btnClaimAd");
        // The claim button shows by now, but watching alone must not pay: the reward waits for the
        // claim.
        EXPECT_EQ(measure(), before);
        Game().Tap("m_btnClaimAd");
        // The wait also covers the dialog, which has to be gone before a caller taps the next
        // offer.
        EXPECT_TRUE(Game().WaitFor([&] { return measure() > before && !Game().Find("MessageUIForm"); }));
        ASSERT_EQ(rewards.Records.size(), 1u);
        EXPECT_EQ(rewards.Records[0].Data, label);
        TakeRewards();
    }
};

TEST_F(AdOffers, OfTheMainScreenAndItsWindows) {
    ExpectPays("Power", "m_btnPower", [] { return State().TodayPowerAdCount(); });

    // A grid is locked by hand so that its slot offers the advert; the claim unlocks it, and the
    // count of free grids rises.
    Write().Bag().at(12).IsLock = true;
    Game().Tap("MainUIForm/m_btnBag");
    ExpectPays("DeblockBagGrid", "BagWindow/m_allResSlots[12]", [] { return Grids::CountFree(State().Bag()); });

    Game().Tap("MainUIForm/m_btnShop");
    // The comparison turns into 0 or 1 as a double, so a change to the enabled text counts as the
    // rise that ExpectPays looks for.
    ExpectPays("TimeBoxAddSpeed", "m_btnTimeAddSpeed",
               [&] { return Game().TextOf("ShopWindow/m_txtTime[0]") == Localize("Enabled"); });
    ExpectPays("FreeBox", "m_btnFreeBox", [] { return State().TodayFreeBoxAdCount(); });
}

TEST_F(AdOffers, OfTheStronghold) {
    // A reference and not a copy: the measure below has to read the same grids that the claim
    // changes.
    GridSet& stored = WriteStoreHouse().MyStoreHouseData().GridDatas;
    stored.at(3).IsLock = true;
    Open(UIFormId::StoreHouseUIForm, StoreHouseUIFormData{});
    ExpectPays("DeblockStoreHouseGrid", "StoreHouseUIForm/m_allGrids[3]", [&] { return Grids::CountFree(stored); });
    Game().Tap("StoreHouseUIForm/m_btnClose");

    constexpr int Food = 40000001;
    Open(UIFormId::GroceriesUIForm, GroceriesUIFormData{});
    ExpectPays("FreeClaimRes", "m_freeClaimPotionSet/m_btnAd", [] { return Owned(Food); });
    Game().Tap("GroceriesUIForm/m_btnClose");

    Open(UIFormId::SoulHealerUIForm, SoulHealerUIFormData{});
    TapTo("SoulHealerUIForm/m_btnSoulSacrifice", "SoulSacrificeUIForm");
    // A sacrifice has to be made first, or there would be no count to reset. As the reset lowers
    // that count, the measure is negated: a fall from 1 to 0 reads as a rise from -1 to 0.
    Fire<RequestAddSoulEventArgs>();
    Game().Tap("m_soulSacrificeItemSet[1]");
    Game().Tap("SoulSacrificeUIForm/m_btnConfirm");
    ExpectPays("ResetSoulSacrifice", "m_btnResetAD",
               [] { return -Souls::GetSoulSacrificeCount(SoulSacrificeType::ReflectDamage); });
}

TEST_F(AdOffers, OfTheRewardForms) {
    TapTo("MainUIForm/m_btnSignIn", "SignInUIForm");
    ExpectPays("SignInAdReward", "m_btnADClaim", [&] { return Count(Game().FindAll("SignInUIForm/m_goOn")); });
    Game().Tap("SignInUIForm/m_btnClose");

    // Uses up the day's free turns, so that the next turn is offered for an advert.
    Write().TodayTurnTableCount() = Config().TurnTableDailyFreeCount;
    TapTo("MainUIForm/m_btnBtnTurnTable", "TurnTableUIForm");
    ExpectPays("TurnTable", "TurnTableUIForm/m_btnAD", [] { return State().TodayTurnTableCount(); });
    Game().Tap("TurnTableUIForm/m_btnClose");

    Write().OnlineRewardTime() = 0;
    TapTo("MainUIForm/m_btnOnlineReward", "OnlineRewardUIForm");
    Game().Wait(0.3f);
    ExpectPays("OnlineReward", "m_btnClaimOnlineRewardAd", [] { return State().OnlineRewardTime(); });
    ExpectPays("OnlineIncomeBuff", "m_btnActiveIncomeAd", [] { return State().OnlineIncomeBuffTime(); });

    MyGameEntry::MyGameManager->GetServerTime(true, true, true);
    Game().Wait(1);
    // The clock is put on by an hour between quitting and starting, so the new start finds time
    // spent away and opens the offline form without a tap.
    Quit();
    *m_options.Now += std::chrono::hours(1);
    StartGame(Game());
    Game().Until("OffLineRewardUIForm");
    Game().Wait(GoldFormSeconds);
    ExpectPays("OffLineReward", "m_btnAdClaim", Gold);
}

}  // namespace
}  // namespace orv
