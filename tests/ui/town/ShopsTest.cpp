/*
 * Checks the places where gold is spent: boxes, shop upgrade, dealer, grocery and workshop. The
 * usual pattern reads a price from its label, sets the purse to just under or exactly that price,
 * taps, and compares gold and goods, so shown and charged prices are held to each other. Opening a
 * box takes time and ends in an equipment popup, which DismissPiece must clear before the next
 * box. Some tests edit rows or state directly to reach limits that play would take long to reach.
 */
#include "data/UIFormId.h"
#include "engine/Stage.h"
#include "engine/controls/Image.h"
#include "engine/controls/Text.h"
#include "engine/draw/DrawList.h"
#include "events/BagEvents.h"
#include "events/FlowEvents.h"
#include "events/ShopEvents.h"
#include "framework/UIComponent.h"
#include "state/Bag.h"
#include "state/DailyRewards.h"
#include "state/Economy.h"
#include "state/HeroValues.h"
#include "state/KnownRows.h"
#include "state/Writable.h"
#include "ui/town/TownTest.h"

namespace orv {
namespace {

class ShopsTest : public TownTest {
protected:
    /// The number that a price label shows.
    std::int64_t PriceOn(std::string_view label) {
        // Strips the separators and reads 64 bits, as a price may exceed an int: "4,000,000,000"
        // gives 4000000000. The label has to hold a number, so this does not suit a box marked as
        // free.
        return ParseInt64(ReplaceAll(Game().TextOf(label), ",", "")).value();
    }

    // Waits for the popup a box ends in and closes it through the UI component, which spares the
    // test the delay on its close button. The second that follows gives the box time to shut.
    void DismissPiece() {
        MyGameEntry::UI->CloseUIForm(Game().Until("EquipmentInfoUIForm", 2).Require<UIFormLogic>());
        Game().Wait(1);
    }

    // First in table order, which is the recipe the tests expect in cell 0 of the matching
    // workshop page.
    static const DRMadeConfig& FirstRecipeFor(ResType product) {
        for (const auto& [id, recipe] : Tables().AllMadeConfigSet) {
            if (recipe->OutPutRes == product) return *recipe;
        }
        Fail("Nothing of that kind can be made.");
    }

    // Other kinds are passed over silently; a need for equipment has to be met with GivePiece, as
    // the equipment recipe test does.
    static void GiveStack(const MadeNeedResInfo& need, int count) {
        if (need.Res == ResType::Potion) Bag::AddPotionToBag(need.DataRowID, count);
        if (need.Res == ResType::GeneralRes) Bag::AddGeneralResToBag(need.DataRowID, count, false);
    }
};

TEST_F(ShopsTest, APartBoxChargesItsPriceAndOpensAlsoBehindAnotherTab) {
    Game().Tap("MainUIForm/m_btnShop");
    const Image& lid = Game().Require("m_allPartBoxSet[0]").FindDescendant("m_imgIcon")->Require<Image>();
    // Taken before any box is opened, to compare the lid with later. The image itself is kept by
    // reference and read again after the tab has changed.
    const Sprite closed = lid.GetSprite();
    const std::int64_t price = PriceOn("ShopWindow/m_txtPrice[0]");
    SetGold(price - 1);
    Game().Tap("m_allPartBoxSet[0]");
    EXPECT_FALSE(State().IsOpeningBox());

    SetGold(price);
    Game().Tap("m_allPartBoxSet[0]");
    // Leaves the shop while the box is opening. The popup must still come, and the lid must still
    // open and, once the piece is dismissed, shut again.
    Game().Tap("MainUIForm/m_btnBag");
    Game().Until("EquipmentInfoUIForm", 2);
    EXPECT_EQ(Gold(), 0);
    EXPECT_NE(lid.GetSprite(), closed);

    DismissPiece();
    EXPECT_EQ(lid.GetSprite(), closed);
    Game().Tap("MainUIForm/m_btnShop");
    EXPECT_TRUE(Game().TextOf("ShopWindow/m_txtExp").starts_with("1/"));
}

TEST_F(ShopsTest, TheHintToCloseAPiecesPopupHidesTheDimmedShopUnderIt) {
    // A late piece worn, so that both panels stand side by side and reach far down over the shop.
    HeroData& hero = Write().CurrentHeroData();
    const std::int64_t worn = Bag::AddEquipmentToBag(100000081 + 1, 6, 15, 6, 0);
    // Takes the piece out of its grid but keeps its ID, which is then entered as the worn armor.
    // The hero's values are recalculated because the field was written directly.
    Bag::ClearBagGrid(worn);
    hero.EquipFieldData[EquipPartType::Armor] = worn;
    HeroValues::ResetHeroProperties();
    Game().Tap("MainUIForm/m_btnShop");
    for (int box = 0; box < 10; ++box) {
        SetGold(100'000'000);
        Game().Tap(Format("m_allPartBoxSet[{0}]", box));
        Game().Until("EquipmentInfoUIForm", 2);
        // Long enough for the closing hint to be on screen, which the lookup below requires.
        Game().Wait(1.5f);
        // Layout has to be current before the draw list is gathered, or the rectangles would be
        // those of an earlier state.
        Stage::Current().UpdateLayout();
        DrawList list;
        list.CollectGraphics(Stage::Current());
        const auto& items = list.Items();
        const Node& words = Game().Require("EquipmentInfoUIForm/m_txtCloseTime");
        // The list is in drawing order: what stands before the hint lies under it. The search
        // compares node addresses.
        const auto hint = std::ranges::find(items, &words, &DrawList::Item::node);
        ASSERT_NE(hint, items.end());
        const Rect said = hint->paint.toScreen(words.Require<Text>().WordsRect());
        // Whether a panel that nothing shows through lies between `below` and the hint over all of `area`.
        const auto hiddenBetween = [&](std::vector<DrawList::Item>::const_iterator below, const Rect& area) {
            for (auto panel = below + 1; panel != hint; ++panel) {
                const Graphic* graphic = panel->node->GetGraphic();
                // Only an image that is nearly opaque can hide text. Both factors count: 0.95 from
                // the parents times 0.9 of its own is 0.855, which is too little.
                if (!panel->node->Get<Image>() || panel->paint.alpha * graphic->GetColor().a < 0.9f) continue;
                const Rect rect = panel->paint.toScreen(panel->node->LocalRect());
                // The far corner is pulled in by a hundredth, so that an area ending exactly on
                // the panel's edge still counts as covered.
                if (rect.Contains(area.min) && rect.Contains(area.max - Vec2{0.01f, 0.01f})) return true;
            }
            return false;
        };
        for (auto item = items.begin(); item != hint; ++item) {
            Text* text = item->node->Get<Text>();
            if (!text || text->PlainText().empty()) continue;
            // Limited to what the text's clip lets through, so words scrolled out of a list are
            // not reported. An overlap under one unit either way is ignored as well.
            const Rect overlap =
                item->paint.toScreen(text->WordsRect()).Intersection(item->paint.clip).Intersection(said);
            if (overlap.Size().x < 1 || overlap.Size().y < 1) continue;
            EXPECT_TRUE(hiddenBetween(item, overlap))
                << box << ": \"" << text->PlainText() << "\" shows under the hint";
        }
        DismissPiece();
    }
}

TEST_F(ShopsTest, ABoxCostsNothingUntilItYields) {
    constexpr std::int64_t Purse = 100'000;
    const auto opened = [] { return Economy::GetStatisticsValue(StatisticsType::AddUpOpenBox); };
    // Opens the shop only when needed, since it is not showing after a restart. The ASSERT leaves
    // just this lambda, not the test.
    const auto tapBox = [&](std::string_view box) {
        if (!Game().Find("ShopWindow")) Game().Tap("MainUIForm/m_btnShop");
        Game().Tap(box);
        ASSERT_TRUE(State().IsOpeningBox());
    };
    const auto restart = [&] {
        Quit();
        StartGame(Game());
    };
    SetGold(Purse);
    // Makes the timed boxes ready at once. After a quit in mid-opening the timer must still read
    // 0, so that the box can be opened again.
    Fire<RequestAllTimeBoxTimeAddSpeedEventArgs>();
    tapBox("m_allTimeBoxSet[0]");
    restart();
    EXPECT_EQ(State().GetTimeBoxTimer(Tables().AllTimeBoxSet.begin()->first), 0);

    Write().FreeBoxCount() = 1;
    tapBox("m_allPartBoxSet[0]");
    restart();
    // Checks that the free box came back and, in the same step, sets the count to 0, so the boxes
    // that follow have to be paid for.
    EXPECT_EQ(std::exchange(Write().FreeBoxCount(), 0), 1);

    tapBox("m_allPartBoxSet[0]");
    // Leaves for the login form while the box is still opening. The gold must be whole there
    // already and also after a restart, with no box counted.
    Fire<RequestBackMainEventArgs>();
    Game().Until("LoginUIForm");
    EXPECT_EQ(Gold(), Purse);
    restart();
    EXPECT_EQ(Gold(), Purse);
    EXPECT_EQ(opened(), 0);

    // A save that the game outlives changes nothing.
    const std::int64_t price = State().GetPartBoxPrice(EquipPartType::Hat);
    tapBox("m_allPartBoxSet[0]");
    // Losing focus saves in mid-opening, but the game goes on and the box yields. This time the
    // price and the count must stand after the restart.
    Game().Focus(false);
    Game().Focus(true);
    DismissPiece();
    restart();
    EXPECT_EQ(Gold(), Purse - price);
    EXPECT_EQ(opened(), 1);
}

TEST_F(ShopsTest, AdvertsHurryTheTimeBoxesAndGiveFreeBoxesUpToTheDailyLimit) {
    // With an empty purse the boxes below can only open by being ready or free.
    SetGold(0);
    Game().Tap("MainUIForm/m_btnShop");
    WatchAd("m_btnTimeAddSpeed");
    Game().Wait(0.3f);
    EXPECT_EQ(Game().TextOf("ShopWindow/m_txtTime[0]"), Localize("Enabled"));
    Game().Tap("m_allTimeBoxSet[0]");
    DismissPiece();
    // The timer starts again from about five minutes; the prefix accepts 0:04:50 to 0:04:59, which
    // allows for the seconds already run.
    EXPECT_TRUE(Game().TextOf("ShopWindow/m_txtTime[0]").starts_with("0:04:5"));

    WatchAd("m_btnFreeBox");
    for (int box = 0; box < Config().FreeBoxAdRewardCount; ++box) {
        // Free boxes are not tied to a part: the label of box 9 is free while box 3 is the one
        // opened. When they are used up, label 9 returns to its normal price.
        EXPECT_EQ(Game().TextOf("ShopWindow/m_txtPrice[9]"), Localize("Free"));
        Game().Tap("m_allPartBoxSet[3]");
        DismissPiece();
    }
    EXPECT_EQ(PriceOn("ShopWindow/m_txtPrice[9]"), State().GetPartBoxPrice(EquipPartType::Assistant));

    // Sets today's count to the limit and keeps the number for the text below. The message then
    // shows the limit twice and offers no advert.
    const int limit = Write().TodayFreeBoxAdCount() = Config().DailyFreeBoxAdCount;
    TapTo("m_btnFreeBox", "MessageUIForm");
    EXPECT_TRUE(Shows("MessageUIForm", Format("({0}/{0})", limit)));
    EXPECT_FALSE(Game().Find("m_btnWatchAd"));
}

TEST_F(ShopsTest, MultiOpenIsOfferedOnlyWithAutomaticSelling) {
    Game().Tap("MainUIForm/m_btnShop");
    EXPECT_FALSE(Game().Find("m_btnMultiOpen"));
    Fire<RequestSetShopAutoSellStatusEventArgs>(true);
    Game().Tap("m_btnMultiOpen");
    EXPECT_TRUE(State().ShopMultiOpenStatus());
    EXPECT_TRUE(Game().Find("m_goMultiOpenOn"));
    TapTo("ShopWindow/m_btnAutoSell", "AutoSellUIForm");
}

TEST_F(ShopsTest, TheShopIsUpgradedOnceEarnedAndPaidFor) {
    Game().Tap("MainUIForm/m_btnShop");
    TapTo("ShopWindow/m_btnUpgrade", "UpgradeShopUIForm");
    EXPECT_FALSE(IsEnabled("UpgradeShopUIForm/m_btnUpgrade"));

    // Meets the other condition, enough boxes opened, so that the exact price is all that remains.
    // The new level must show both in the form and in the shop behind it.
    Write().CachedOpenBoxCount() = Tables().GetShopLevel(1)->NeedOpenBoxCount;
    SetGold(PriceOn("UpgradeShopUIForm/m_txtGold"));
    Game().Tap("UpgradeShopUIForm/m_btnUpgrade");
    EXPECT_EQ(Gold(), 0);
    EXPECT_TRUE(Shows("m_currentUpgradeShopLevelItem", "Lv.2"));
    EXPECT_TRUE(Shows("m_txtPartBoxLabel", "Lv.2"));

    Write().ShopLevel() = Tables().MaxShopLevel;
    SetGold(1);
    EXPECT_FALSE(Game().Find("m_nextUpgradeShopLevelItem") || Game().Find("UpgradeShopUIForm/m_btnUpgrade"));
}

TEST_F(ShopsTest, TheDealerSellsEachGoodOnceAtThePriceShown) {
    Open(UIFormId::DealerUIForm, DealerUIFormData{});
    const std::string shelf = Game().TextOf("DealerUIForm/m_txtName[2]");
    // The same index as the shelf cell, as the dealer shows the set in order.
    const DRDealer& goods = *DailyRewards::GetDealerResSet(8)[2];
    const int before = Owned(goods.DataRowID);
    // Out of reach, the button looks spent, though a tap still reaches the rule, which does nothing.
    const auto look = [&] { return Game().Require("DealerUIForm/m_btnBuy[2]").Require<Image>().GetSprite().Name(); };
    SetGold(PriceOn("DealerUIForm/m_txtPrice[2]") - 1);
    EXPECT_EQ(look(), "ButtonGrey");
    SetGold(PriceOn("DealerUIForm/m_txtPrice[2]"));
    EXPECT_EQ(look(), "ButtonGold");
    TapTo("DealerUIForm/m_btnBuy[2]", "RewardResourceUIForm");
    TakeRewards();
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Owned(goods.DataRowID), before + goods.Count);
    EXPECT_FALSE(IsEnabled("DealerUIForm/m_btnBuy[2]"));

    Game().Tap("DealerUIForm/m_btnClose");
    // Reopening must neither restock nor reshuffle: the same name is in place and the bought one
    // stays spent, while its neighbour can still be tapped although the purse is empty.
    Open(UIFormId::DealerUIForm, DealerUIFormData{});
    EXPECT_EQ(Count(Game().FindAll("DealerUIForm/m_btnBuy")), 8);
    EXPECT_EQ(Game().TextOf("DealerUIForm/m_txtName[2]"), shelf);
    EXPECT_FALSE(IsEnabled("DealerUIForm/m_btnBuy[2]"));
    EXPECT_TRUE(IsEnabled("DealerUIForm/m_btnBuy[3]"));
}

TEST_F(ShopsTest, TheGroceryNeedsTheGoldAndRoomForItsGoods) {
    constexpr int Potion = 10000001, Food = 40000001;
    Open(UIFormId::GroceriesUIForm, GroceriesUIFormData{});
    const int potions = Owned(Potion), food = Owned(Food);
    const std::int64_t price = PriceOn("m_txtPrice_1[0]");
    SetGold(price - 1);
    Game().Tap("m_btnBuy_1[0]");
    EXPECT_EQ(Owned(Potion), potions);
    SetGold(price);
    Game().Tap("m_btnBuy_1[0]");
    // The second button of a cell buys 20 at once, and its label is the price of all 20.
    EXPECT_EQ(Owned(Potion), potions + 20);
    EXPECT_EQ(Gold(), 0);

    WatchAd("m_freeClaimPotionSet/m_btnAd");
    EXPECT_EQ(Owned(Food), food + 20);

    // A full bag still takes what fits on a stack, but neither a new kind nor a gift.
    FillBag();
    SetGold(1'000'000);
    const std::int64_t unitPrice = PriceOn("m_txtPrice_0[0]");
    // The first button buys one, which fits on the stack already held. That makes 21 potions in
    // all, and this single unit is the only gold spent: the new kind and the gift are both turned
    // away.
    Game().Tap("m_btnBuy_0[0]");
    TapTo("m_btnBuy_0[5]", "TipUIForm");
    WatchAd("m_freeClaimPotionSet/m_btnAd");
    EXPECT_EQ(Owned(Potion), potions + 21);
    EXPECT_EQ(Gold(), 1'000'000 - unitPrice);
    EXPECT_EQ(Owned(Food), food + 20);
}

TEST_F(ShopsTest, TheGroceryKeepsGeneralResourcesAtTheEndOfItsShelves) {
    constexpr int SmithyToken = KnownRows::SmithyDataRowID;
    const int before = Owned(SmithyToken), price = 20 * Tables().GetGeneralResDataRow(SmithyToken)->BuyPrice;
    Open(UIFormId::GroceriesUIForm, GroceriesUIFormData{});
    // The token stands at the far end of the shelves, so its row has to be scrolled into view. The
    // wait lets the scrolling settle before the tap.
    for (int swipe = 0; swipe < 6; ++swipe) Game().Drag("Shelves", 0, -300);
    Game().Wait(1);
    EXPECT_EQ(Game().TextOf("m_allGeneralResItems/m_txtPrice_1[11]"), ToText(price));
    SetGold(price);
    Game().Tap("m_allGeneralResItems/m_btnBuy_1[11]");
    EXPECT_EQ(Owned(SmithyToken), before + 20);
    EXPECT_EQ(Gold(), 0);
}

TEST_F(ShopsTest, AGroceryPriceBeyond32BitsIsShownAndChargedInFull) {
    // Changed before the form opens, so that its labels use it. Twenty at 200,000,000 make
    // 4,000,000,000, beyond the 2,147,483,647 of a signed 32-bit int, which would wrap to
    // -294,967,296.
    const_cast<DRPotion*>(Tables().GetPotion(10000001))->BuyPrice = 200'000'000;
    Open(UIFormId::GroceriesUIForm, GroceriesUIFormData{});
    EXPECT_EQ(Game().TextOf("m_txtPrice_1[0]"), "4,000,000,000");
    SetGold(4'000'000'001);
    Game().Tap("m_btnBuy_1[0]");
    EXPECT_EQ(Gold(), 1);
}

TEST_F(ShopsTest, ARecipeFollowsTheBagAndMakesAPotionAtOnce) {
    const DRMadeConfig& recipe = FirstRecipeFor(ResType::Potion);
    Game().Tap("MainUIForm/m_btnWorkShop");
    Game().Tap("WorkShopWindow/m_btnPotion");
    EXPECT_EQ(State().WorkShopWindowIndex(), 4);
    EXPECT_FALSE(IsEnabled("m_btnMade[0]"));

    // The ingredients are added while another tab is open, so the recipe must take in the new bag
    // when the workshop is shown again.
    Game().Tap("MainUIForm/m_btnBag");
    for (const MadeNeedResInfo& need : recipe.AllNeedResInfoSet) GiveStack(need, need.Count);
    Game().Tap("MainUIForm/m_btnWorkShop");
    const int before = Owned(recipe.OutPutDataRowID);
    SetGold(PriceOn("WorkShopWindow/m_txtPrice[0]"));
    // A potion is made straight away, with no question asked. It uses up the ingredients, so the
    // button is disabled again at the end.
    TapTo("m_btnMade[0]", "RewardResourceUIForm");
    EXPECT_EQ(Owned(recipe.OutPutDataRowID), before + recipe.OutPutCount);
    EXPECT_EQ(Gold(), 0);
    EXPECT_FALSE(IsEnabled("m_btnMade[0]"));
}

TEST_F(ShopsTest, AnEquipmentRecipeCountsThePiecesThatQualifyAndAsksFirst) {
    const DRMadeConfig& recipe = FirstRecipeFor(ResType::Equipment);
    // A reference into the recipe's own list, so that the edits also reach the workshop, which has
    // to open after them.
    MadeNeedResInfo& base = const_cast<DRMadeConfig&>(recipe).AllNeedResInfoSet.front();
    base.Count = 3;
    base.QualityLevel = 2;
    for (const MadeNeedResInfo& need : recipe.AllNeedResInfoSet) GiveStack(need, need.Count);
    for (const int quality : {1, 2, 3}) GivePiece(base.DataRowID, quality);
    Game().Tap("MainUIForm/m_btnWorkShop");
    Game().Tap("m_btnHolyEquipment");
    // Three pieces are needed at quality 2 or better. Of the qualities 1, 2 and 3 two qualify,
    // hence "3/2"; the piece added below is the third.
    EXPECT_EQ(Game().TextOf("m_allNeedMadeResInfoSet/m_txtCount[0]"), "3/2");
    EXPECT_FALSE(IsEnabled("m_btnMade[0]"));

    GivePiece(base.DataRowID, 2);
    SetGold(recipe.MadeConsumeGold);
    TapTo("m_btnMade[0]", "MessageUIForm");
    // Asking must cost nothing: the gold is taken on confirmation.
    EXPECT_EQ(Gold(), recipe.MadeConsumeGold);
    TapTo("MessageUIForm/m_btnConfirm", "RewardResourceUIForm");
    EXPECT_EQ(Gold(), 0);
}

}  // namespace
}  // namespace orv
