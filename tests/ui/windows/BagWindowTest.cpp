/*
 * Exercises the bag window's filters, sorting and sell mode, comparing its slots with the bag and
 * the hero's gold. SetUp empties the bag, so the items a test adds take grids from 0 upwards in
 * the order of adding. Several tests change the bag while a view or dialog is open, which checks
 * that a selection follows the item and not its position.
 */
#include "WindowTest.h"
#include "events/BagEvents.h"
#include "presentation/ResSlotItem.h"
#include "state/Bag.h"
#include "state/KnownRows.h"
#include "state/Prices.h"
#include "state/Writable.h"

namespace orv {
namespace {

// These are data rows, that is, kinds of item. The Add functions return a separate id for what
// lies in the bag, and icons and HasResInHeroBag work with that id.
constexpr int Helmet = 100000001, Potion = 10000001, Ruby = 1000001, Fruit = 10024;

class BagWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The bag is emptied before its tab is shown; starting items would otherwise shift the
        // positions that the tests rely on.
        for (auto& [id, grid] : Write().Bag()) grid.Clear();
        ShowTab("Bag");
    }

    static std::int64_t AddHelmet() { return Bag::AddEquipmentToBag(Helmet, 1, 0, 1, 0); }
    // The position counts slots of the current view. Under a filter it is not the bag's grid
    // number.
    static std::string SlotName(int position) { return Format("BagWindow/m_allResSlots[{0}]", position); }
    ResIconItem& Icon(int position) { return Game().Require(SlotName(position)).Require<ResSlotItem>().Icon(); }
};

TEST_F(BagWindowTest, AFilterPacksItsKindAndForbidsSorting) {
    const auto helmet = AddHelmet();
    const auto potion = Bag::AddPotionToBag(Potion, 5);

    Tap("BagWindow/m_btnPotion");
    // The potion lies in grid 1 behind the helmet, but the filtered view moves it up to slot 0.
    EXPECT_EQ(Icon(0).ResID(), potion);
    EXPECT_EQ(Icon(1).ResID(), 0);
    EXPECT_FALSE(IsEnabled("BagWindow/m_btnSort"));
    EXPECT_TRUE(Icon(119).Slot().IsLock());

    Tap("BagWindow/m_btnAll");
    EXPECT_EQ(Icon(0).ResID(), helmet);
    Tap("BagWindow/m_btnSort");
    EXPECT_EQ(Icon(0).ResID(), potion);
}

TEST_F(BagWindowTest, SelectAllSellsWhatIsNeitherSpecialNorInAWorkshop) {
    const auto helmet = AddHelmet(), inWorkshop = AddHelmet();
    const auto potion = Bag::AddPotionToBag(Potion, 5);
    const auto fruit = Bag::AddGeneralResToBag(Fruit, 1, false);
    Fire<RequestEnableBagResIconMaskEventArgs>(std::vector{inWorkshop});
    // Prices are taken before the sale, while both items still exist. The potions count as a whole
    // stack of 5.
    const auto expectedGold = Gold() + Prices::Sell(helmet, 1) + Prices::Sell(potion, 5);

    Tap("BagWindow/m_btnSell");
    // The button toggles: the first tap selects, the second clears, and the third selects again
    // for the sale.
    Tap("BagWindow/m_btnSelectAll");
    Tap("BagWindow/m_btnSelectAll");
    EXPECT_FALSE(Icon(0).Selected());
    Tap("BagWindow/m_btnSelectAll");
    Tap("BagWindow/m_btnConfirm");
    Game().Until("MessageUIForm");
    EXPECT_THAT(TextOf("MessageUIForm"), testing::HasSubstr(" x 5"));
    Tap("MessageUIForm/m_btnConfirm");

    EXPECT_EQ(Gold(), expectedGold);
    EXPECT_FALSE(Bag::HasResInHeroBag(helmet) || Bag::HasResInHeroBag(potion));
    EXPECT_TRUE(Bag::HasResInHeroBag(inWorkshop) && Bag::HasResInHeroBag(fruit));
    // This sale also yields one magic light; the sale of gems alone in the next test yields none.
    EXPECT_EQ(Bag::GetBagResCountByDataRowID(KnownRows::MagicLightDataRowID), 1);
    EXPECT_TRUE(Shows("BagWindow/m_btnSell"));
    for (int grid = 0; grid < 4; ++grid) EXPECT_EQ(Icon(grid).ResID(), Bag::GetBagGridResID(grid));
}

TEST_F(BagWindowTest, ASaleFollowsTheBagWhileTheDialogIsOpen) {
    const auto drunk = Bag::AddPotionToBag(Potion, 1);
    const auto gems = Bag::AddGemToBag(GemType::InlayGem, Ruby, 2);
    Tap("BagWindow/m_btnSell");
    Tap("BagWindow/m_btnSelectAll");
    Tap("BagWindow/m_btnConfirm");

    // Using up the only potion frees grid 0 while the dialog is open, and the new helmet drops
    // into it. A sale that remembered grids would sell the helmet.
    Bag::ConsumeResData(drunk, 1);
    const auto dropped = AddHelmet();
    // If the helmet landed elsewhere, the test would prove nothing, so it stops here.
    ASSERT_EQ(Bag::GetGridNumber(dropped), 0);
    Bag::AddGemToBag(GemType::InlayGem, Ruby, 3);
    // The ticked stack grows from 2 to 5 gems, and the sale must cover its size at the moment of
    // confirming.
    const auto expectedGold = Gold() + Prices::Sell(gems, 5);
    Tap("MessageUIForm/m_btnConfirm");

    EXPECT_TRUE(Bag::HasResInHeroBag(dropped));
    EXPECT_EQ(Gold(), expectedGold);
    EXPECT_EQ(Bag::GetBagResCountByDataRowID(KnownRows::MagicLightDataRowID), 0);
}

TEST_F(BagWindowTest, ATickMovesWithItsItemWhenAFilteredViewIsRepacked) {
    const auto first = AddHelmet(), ticked = AddHelmet(), last = AddHelmet();
    Tap("BagWindow/m_btnEquipment");
    Tap("BagWindow/m_btnSell");
    Tap(SlotName(1) + "/m_icon");

    // Removing the first helmet moves the ticked one from slot 1 to slot 0, and the untouched last
    // one into slot 1.
    Bag::ConsumeResData(first, 1);
    EXPECT_TRUE(Icon(0).Selected());
    EXPECT_FALSE(Icon(1).Selected());
    Tap("BagWindow/m_btnConfirm");
    Tap("MessageUIForm/m_btnConfirm");
    EXPECT_FALSE(Bag::HasResInHeroBag(ticked));
    EXPECT_TRUE(Bag::HasResInHeroBag(last));
}

TEST_F(BagWindowTest, SellModeEndsWithoutADialogAndGivesWayToTheStoreHouse) {
    const auto potion = Bag::AddPotionToBag(Potion, 5);
    // Nothing is ticked in either pass, so confirming must leave sell mode just as cancelling
    // does.
    for (const char* leave : {"BagWindow/m_btnConfirm", "BagWindow/m_btnCancel"}) {
        Tap("BagWindow/m_btnSell");
        Tap(leave);
        Game().Wait(0.2f);
        EXPECT_TRUE(Shows("BagWindow/m_btnSell") && !Shows("MessageUIForm")) << leave;
    }

    // In batch mode a tap on an icon moves the item to the store house at once, even after the
    // sell button was tapped.
    Fire<RequestSetStoreHouseBatchModeStatusEventArgs>(true);
    Tap("BagWindow/m_btnSell");
    Tap(SlotName(0) + "/m_icon");
    EXPECT_FALSE(Bag::HasResInHeroBag(potion));
}

}  // namespace
}  // namespace orv
