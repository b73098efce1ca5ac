/*
 * Drives the store house, the gold panel, the soul healer and the soul sacrifice form by taps and
 * bus events, then compares what the forms show with the state behind them. Each test opens its
 * form through TownTest, whose SetUp has already started a game and waited out the gold form.
 * Actions build on each other within a test, so a step moved or removed changes the numbers
 * expected further down.
 */
#include "data/UIFormId.h"
#include "engine/controls/InputField.h"
#include "events/BagEvents.h"
#include "events/FlowEvents.h"
#include "events/HeroEvents.h"
#include "presentation/ResSlotItem.h"
#include "state/Bag.h"
#include "state/Souls.h"
#include "state/StoreHouseComponent.h"
#include "ui/town/TownTest.h"

namespace orv {
namespace {

class StrongholdFormsTest : public TownTest {
protected:
    static StoreHouseComponent& Store() { return *MyGameEntry::MyStoreHouse; }

    // The request names a bag grid, not a resource, so the grid is looked up just before firing,
    // when the item is certain to be in its current place.
    static void Deposit(std::int64_t resID, int count) {
        Fire<RequestTakeInResToStoreHouseEventArgs>(Bag::GetGridNumber(resID), count);
    }

    // Sets the field's text directly instead of typing it, so the gold panel must already be open.
    // The direction of the transfer is whatever the panel was opened with.
    void ConfirmGold(std::string_view amount) {
        Game().Require("m_inputGoldCount").Require<InputField>().SetText(amount);
        Game().Tap("m_btnConfirmSetGoldCount");
    }
};

TEST_F(StrongholdFormsTest, AFilteredStoreHousePacksItsStacksAndBatchTapsMoveTheRightOne) {
    constexpr int Ruby = 1000001, Topaz = 2000001;
    Open(UIFormId::StoreHouseUIForm, StoreHouseUIFormData{});
    // The four deposits fill store grids 0 to 3 in this order: piece, Ruby, piece, Topaz. The mix
    // of kinds is what makes a filtered position differ from a store grid.
    Deposit(GivePiece(), 1);
    Deposit(Bag::AddGemToBag(GemType::InlayGem, Ruby, 4), 4);
    Deposit(GivePiece(), 1);
    Deposit(Bag::AddGemToBag(GemType::InlayGem, Topaz, 7), 7);
    EXPECT_EQ(Count(Game().FindAll("StoreHouseUIForm/m_icon")), 4);

    Game().Tap("StoreHouseUIForm/m_btnGem");
    EXPECT_EQ(Count(Game().FindAll("StoreHouseUIForm/m_icon")), 2);
    EXPECT_FALSE(IsEnabled("StoreHouseUIForm/m_btnSort"));
    Game().Tap("StoreHouseUIForm/m_btnBatch");
    // With only gems shown, Ruby is at position 0 and Topaz at 1, though Topaz lies in store grid
    // 3. Taking the position for a grid number would move the Ruby in grid 1 instead.
    Game().Tap("StoreHouseUIForm/m_allGrids[1]");
    EXPECT_EQ(Owned(Topaz), 7);
    EXPECT_EQ(Store().GetResID(3), 0);

    // Sorting is disabled under a filter, so the full view comes back first. A piece lies in grid
    // 0 until the sort, so a gem there proves that it ran.
    Game().Tap("StoreHouseUIForm/m_btnAll");
    Game().Tap("StoreHouseUIForm/m_btnSort");
    EXPECT_EQ(Game().Require("StoreHouseUIForm/m_allGrids[0]").Require<ResSlotItem>().Icon().Res(), ResType::Gem);

    Game().Tap("StoreHouseUIForm/m_btnClose");
    // Batch mode is kept by the store house component, not by the form, so closing the form has to
    // switch it off.
    EXPECT_FALSE(Store().BatchMode());
}

TEST_F(StrongholdFormsTest, TheGoldPanelMovesOnlySoundAmounts) {
    SetGold(5000);
    Open(UIFormId::StoreHouseUIForm, StoreHouseUIFormData{});
    Game().Tap("m_btnGoldTakeIn");
    // In turn: one more than the 5000 held, a negative amount, a trailing letter, no text, and a
    // number too large for 64 signed bits.
    for (const char* refused : {"5001", "-1", "12a", "", "9999999999999999999"}) ConfirmGold(refused);
    EXPECT_EQ(Gold(), 5000);

    Game().Tap("m_inputGoldCount");
    Game().Type("3000");
    Game().Tap("m_btnConfirmSetGoldCount");
    EXPECT_EQ(Game().TextOf("StoreHouseUIForm/m_txtGold"), "3,000");

    // An open panel keeps its direction.
    Game().Tap("m_btnGoldTakeOut");
    // The panel was opened for taking in, so 3000 + 500 gives 3500 in the store although the other
    // button was tapped.
    ConfirmGold("500");
    EXPECT_EQ(Store().Gold(), 3500);

    Game().Tap("m_btnCloseSetGoldCountPanel");
    Game().Tap("m_btnGoldTakeOut");
    // One more than the 3500 stored is refused; the exact amount then empties the store and brings
    // the hero back to 5000.
    ConfirmGold("3501");
    ConfirmGold("3500");
    Game().Wait(GoldFormSeconds);
    EXPECT_EQ(Gold(), 5000);
    EXPECT_EQ(Store().Gold(), 0);
}

TEST_F(StrongholdFormsTest, TheHealerHandsItsAutoCloseOn) {
    for (const bool autoClose : {true, false}) {
        Open(UIFormId::SoulHealerUIForm, SoulHealerUIFormData{{autoClose}});
        TapTo("m_btnScrollFavour", "ScrollFavourUIForm");
        // The choice differs between the two passes, so the second cannot succeed on the value
        // left by the first.
        const int favour = autoClose ? 2 : 1;
        Game().Tap(Format("m_scrollFavourButtonSet[{0}]", favour));
        EXPECT_EQ(State().ScrollFavour(), favour);
        // One "On" mark serves the whole set and is moved under the chosen button, hence the check
        // of its parent.
        EXPECT_EQ(Game().Require("ScrollFavourUIForm/On").Parent(), Game().FindAll("m_scrollFavourButtonSet")[favour]);

        Fire<RequestCloseMiddleUIFormEventArgs>();
        EXPECT_EQ(!Game().Find("SoulHealerUIForm"), autoClose);
        EXPECT_EQ(!Game().Find("ScrollFavourUIForm"), autoClose);
    }
}

TEST_F(StrongholdFormsTest, SoulsAreSpentOnlyOnConfirmationAndComeBackForAnAdvert) {
    const auto surplusIs = [&](int souls) {
        // The colon is part of the suffix, so an expected 8 does not match a label ending in 18.
        return Game().TextOf("m_txtSoulSurplus").ends_with(Format("：{0}", souls));
    };
    Open(UIFormId::SoulHealerUIForm, SoulHealerUIFormData{});
    TapTo("m_btnSoulSacrifice", "SoulSacrificeUIForm");
    Fire<RequestAddSoulEventArgs>();
    Game().Tap("m_soulSacrificeItemSet[0]");
    Game().Tap("m_soulSacrificeItemSet[1]");
    EXPECT_TRUE(surplusIs(8));
    // Cancelling returns both pending souls, 8 back to 10. Nothing is then pending or spent, so
    // neither confirming nor the advert is offered.
    Game().Tap("SoulSacrificeUIForm/m_btnCancel");
    EXPECT_TRUE(surplusIs(10));
    EXPECT_FALSE(Game().Find("SoulSacrificeUIForm/m_btnConfirm") || Game().Find("m_btnResetAD"));

    Game().Tap("m_soulSacrificeItemSet[1]");
    Game().Tap("SoulSacrificeUIForm/m_btnConfirm");
    EXPECT_EQ(Souls::GetSoulSacrificeCount(SoulSacrificeType::ReflectDamage), 1);
    EXPECT_TRUE(surplusIs(9));
    // The top bar counts all souls; the form names that number beside what is left.
    EXPECT_EQ(Game().TextOf("MainUIForm/m_txtSoul"), "10");
    EXPECT_EQ(Game().TextOf("m_txtSoulTotal"), Localize("SoulTotal") + "：10");
    EXPECT_TRUE(Game().Find("m_soulSacrificeItemSet[1]/m_goSacrificeButton"));

    WatchAd("m_btnResetAD");
    EXPECT_TRUE(surplusIs(10));
    EXPECT_FALSE(Game().Find("m_btnResetAD"));
}

}  // namespace
}  // namespace orv
