/*
 * Drives the item popups through simulated taps and checks what they show and what they do to the
 * bag. A test fills the bag or a table-driven form, taps nodes by path, then compares texts, the
 * presence of nodes and bag counts. The bag ID returned when an item is added is the thread
 * through a test: it finds the cell to tap, the grid to tamper with and the count to verify.
 * Counts go through one shared picker form, which Pick fills in and confirms. Popups close over
 * time, so several checks need a wait before them.
 */
#include "data/UIFormId.h"
#include "framework/UIComponent.h"
#include "presentation/ItemView.h"
#include "state/Bag.h"
#include "state/DailyRewards.h"
#include "state/FunctionSlots.h"
#include "state/HeroValues.h"
#include "state/KnownRows.h"
#include "state/Writable.h"
#include "ui/workshop/ItemFormsTest.h"

namespace orv {
namespace {

class PopupsTest : public ItemFormsTest {
protected:
    // A data row ID, not a bag ID. Adding it to the bag yields the 64-bit ID that Cell, Swap and
    // GetBagResCount take, while Owned counts by this row.
    static constexpr int Potion = 10000001;

    // Needs the picker to be open already, and leaves it open if the form rejects the text, so a
    // test can type again.
    void Pick(std::string_view count) {
        Tap("m_inputCount");
        Game().Type(count);
        Tap("SetCountUIForm/m_btnConfirm");
    }

    /// Changes a grid without a bag event, as a sort does.
    static void Swap(std::int64_t a, std::int64_t b) {
        // Both grids are looked up before either changes. As the exchange is symmetric, a second
        // call with the same pair puts everything back, which the tests use to reuse one bag for
        // several cases.
        GridData &first = Write().Bag().at(Bag::GetGridNumber(a)), &second = Write().Bag().at(Bag::GetGridNumber(b));
        std::swap(first.ResID, second.ResID);
        std::swap(first.Count, second.Count);
    }
};

TEST_F(PopupsTest, ABagPieceStandsBesideTheWornOneAndABoxCanDelayTheClose) {
    const std::int64_t id = Bag::AddEquipmentToBag(Armor, 2, 3, 0, 0);
    // The Hp attribute of 0 is there to be left out: the text expected below holds the HitRatio
    // line alone. The 0 beside Ruby is an empty second slot, which the popup does caption.
    Piece(id).RandomAttribute = {{ObjectAttributeType::Hp, 0}, {ObjectAttributeType::HitRatio, 0.125f}};
    Piece(id).InlayAttribute = {Ruby, 0};
    int closes = 0;
    Open(UIFormId::EquipmentInfoUIForm, EquipmentInfoUIFormData{.ResID = id,
                                                                .Slot = ResSlotType::BagSlot,
                                                                .GridNumber = Bag::GetGridNumber(id),
                                                                .ShowSellButton = true,
                                                                .DelayCanClose = true,
                                                                .CloseCallBack = [&](const UserData&) { ++closes; }});
    EXPECT_EQ(Game().TextOf("m_target/m_txtName"),
              Localize("Equipment_100000002") + Localize("PropertiesLevel_2") + "+3：" + Localize("QualityLevel_2"));
    EXPECT_EQ(Game().TextOf("m_target/m_txtRandomAttribute"), Localize("HitRatio") + "：+0.125");
    EXPECT_TRUE(Game().TextOf("m_target/m_txtInlayAttribute").ends_with(Localize("Slot") + "2：" + Localize("Empty")));
    EXPECT_TRUE(Has("m_current") && Has("m_target/m_btnSell"));
    // The worn piece is shown for comparison, so it gets no buttons, and the closing hint is still
    // absent because the delay has only begun.
    EXPECT_FALSE(Has("m_current/m_goButtonSet") || Has("m_btnTakeIn") || Has("m_txtCloseTime"));

    Button& veil = Game().Require("EquipmentInfoUIForm").Child("m_btnClose").Require<Button>();
    // Raising the click directly tests the handler itself. The first click falls inside the delay
    // and must be swallowed; once the hint has appeared the same button closes the form, and the
    // callback has run exactly once.
    veil.Clicked();
    EXPECT_EQ(closes, 0);
    Game().Until("m_txtCloseTime", 1);
    veil.Clicked();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Has("EquipmentInfoUIForm"));
}

TEST_F(PopupsTest, EveryKindOfItemHasAPreview) {
    // Copies the text before closing the form, as the node is not there to be read afterwards, and
    // closes it so that the next preview starts from a clear screen.
    const auto preview = [&](ResType res, int dataRowID, std::string_view form) {
        ItemView::Of(res, dataRowID).OpenPreview(0, 2);
        Game().Until(form, 2);
        const std::string text = Game().TextOf(form);
        Tap(Format("{0}/m_btnClose", form));
        return text;
    };
    // A named predicate for EXPECT_PRED2, which prints both strings when the part is missing.
    const auto has = [](const std::string& text, const std::string& part) { return text.find(part) != text.npos; };

    EXPECT_PRED2(has, preview(ResType::Equipment, Hat, "EquipmentPreviewUIForm"), "???\n???");
    EXPECT_PRED2(has, preview(ResType::Gem, Ruby, "GemPreviewUIForm"), Localize("Strength") + ":+");
    const DRStrengthGem& gem = *Tables().GetStrengthGemDataRow(StrengthGem);
    EXPECT_PRED2(has, preview(ResType::Gem, StrengthGem, "GemPreviewUIForm"), ToText(gem.SuitableStrengthLevelMax));
    EXPECT_PRED2(has, preview(ResType::Potion, Potion, "PotionPreviewUIForm"), Localize("CDTime") + "：");
    EXPECT_PRED2(has, preview(ResType::GeneralRes, KnownRows::DungeonDoorKeyID, "GeneralResPreviewUIForm"),
                 Format("({0})\n({1})", Localize("DontSell"), Localize("DontDelete")));
}

TEST_F(PopupsTest, TheCellsOfShopsAndPrizesPreviewTheirOwnItem) {
    const auto expectPreview = [&](std::string_view cell, const ItemView& item) {
        SCOPED_TRACE(cell);
        // The kind of item picks the form to expect: a potion gives "PotionPreviewUIForm". A cell
        // that opened the preview of another kind would fail here, and one of the same kind but
        // another row at the name check.
        const std::string form = Format("{0}PreviewUIForm", item.Res);
        TapTo(cell, form);
        EXPECT_TRUE(Shows(form + "/m_txtName", item.Name));
        Tap(form + "/m_btnClose");
    };
    const auto expectPrize = [&](std::string_view cell, const auto& row) {
        // Gold has no preview. Its cell is tapped and, after time for a form to open, must still
        // be tappable, which shows that nothing came up over it. The row is generic because
        // sign-in and turntable rows are different types with the same reward fields.
        if (row.RewardType != RewardType::Gold) return expectPreview(cell, ItemView::Of(row.RewardType, row.RewardID));
        Tap(cell);
        Game().Wait(0.2f);
        EXPECT_TRUE(Game().CanTap(Game().Require(cell)));
    };

    Open(UIFormId::DealerUIForm, DealerUIFormData{});
    // The counter ties cell i to entry i of the set, so this also checks that the shelf keeps the
    // order of the set.
    for (int i = 0; const DRDealer* goods : DailyRewards::GetDealerResSet(8))
        expectPreview(Format("DealerUIForm/m_btnBackGround[{0}]", i++), ItemView::Of(goods->Res, goods->DataRowID));
    Tap("DealerUIForm/m_btnClose");

    Open(UIFormId::GroceriesUIForm, GroceriesUIFormData{});
    expectPreview("m_allPotionItems/m_txtName[0]", ItemView::Of(ResType::Potion, Potion));
    expectPreview("m_freeClaimGeneralResSet/m_btnBackGround[0]", ItemView::Of(ResType::GeneralRes, 10073));
    Tap("GroceriesUIForm/m_btnClose");

    Tap("MainUIForm/m_btnWorkShop");
    // The workshop is expected to list recipes in table order, starting with equipment, so the
    // first equipment recipe belongs to output cell 0 and its first need to need cell 0.
    const DRMadeConfig& recipe = *std::ranges::find_if(Tables().AllMadeConfigSet, [](const auto& entry) {
                                      return entry.second->OutPutRes == ResType::Equipment;
                                  })->second;
    const MadeNeedResInfo& need = recipe.AllNeedResInfoSet.front();
    expectPreview("m_madeResOutPutItem/m_btnSelect[0]", ItemView::Of(recipe.OutPutRes, recipe.OutPutDataRowID));
    expectPreview("m_allNeedMadeResInfoSet/m_btnSelect[0]", ItemView::Of(need.Res, need.DataRowID));

    TapTo("MainUIForm/m_btnSignIn", "SignInUIForm");
    for (int i = 0; const int id : DailyRewards::GetSignInIDs())
        expectPrize(Format("SignInUIForm/m_btnSelect[{0}]", i++), *At(Tables().AllSignInSet, id));
    Tap("SignInUIForm/m_btnClose");

    TapTo("MainUIForm/m_btnBtnTurnTable", "TurnTableUIForm");
    for (int i = 0; const DRTurnTable* prize : Tables().GetRandomTurnTableSet(State().CurrentHeroDifficultyLevel()))
        expectPrize(Format("TurnTableUIForm/m_btnSelect[{0}]", i++), *prize);
}

TEST_F(PopupsTest, StacksOfEachKindAreStoredFetchedAndSoldByTheCountPicked) {
    // One stack for each of three kinds, all of 12, so that the same numbers hold for every pass
    // of both loops.
    const std::int64_t stacks[] = {Bag::AddPotionToBag(Potion, 12), GiveGem(Ruby, 12),
                                   Bag::AddGeneralResToBag(Hammer, 12, false)};
    Open(UIFormId::StoreHouseUIForm);
    for (const std::int64_t id : stacks) {
        PutIn(id);
        Pick("5");
        // Each pass empties the storehouse again, so the stack just stored is in cell 0. With 5 of
        // 12 put in, the card reads 5 stored and 7 in the bag.
        Tap("StoreHouseUIForm/m_allGrids[0]");
        Game().Until("m_btnTakeOut");
        EXPECT_EQ(Game().TextOf("m_card/m_txtCount"), Localize("Count") + "：5/7");
        Tap("m_btnTakeOut");
        // 999 is more than the 5 stored. The picker limits it, so 5 come back and the bag holds 7
        // + 5 = 12 under the same ID.
        Pick("999");
        EXPECT_EQ(Bag::GetBagResCount(id), 12);
    }
    Tap("StoreHouseUIForm/m_btnClose");

    Open(UIFormId::GroceriesUIForm);
    for (const std::int64_t id : stacks) {
        Tap(Cell(id));
        Game().Until("m_txtSellPrice");
        // Worked out before the sale, while the unit price is on screen: the gold now plus 12
        // units. Selling 11 and then 1 must add up to the same sum.
        const std::int64_t expected = Gold() + 12 * NumberOn("m_txtSellPrice");
        Tap("m_goButtonSet/m_btnSell");
        Pick("11");
        Act(id, "m_goButtonSet/m_btnSell");
        EXPECT_EQ(Bag::GetBagResCount(id), 0) << "the last unit needs no picker";
        // Gold from a sale arrives through a timed form, so the total is right only after that
        // form has run.
        Game().Wait(GoldFormSeconds);
        EXPECT_EQ(Gold(), expected);
    }
}

TEST_F(PopupsTest, NothingHappensToWhatHasTakenTheItemsGrid) {
    const std::int64_t potion = Bag::AddPotionToBag(Potion, 5), gem = GiveGem(Ruby, 5), piece = GivePiece();
    const std::int64_t token = MyGameEntry::MyRes->GetGeneralResID(KnownRows::SmithyDataRowID);
    // The listeners must exist before the first tap, since the last line relies on them having
    // heard the whole test.
    Heard<RequestTakeInResToStoreHouseEventArgs> stored;
    Heard<RequestDrinkingPotionEventArgs> drunk;
    Heard<RequestUseConsumableByGridNumberEventArgs> used;
    Open(UIFormId::StoreHouseUIForm);

    const std::pair<std::int64_t, std::string_view> actions[] = {
        {potion, "m_btnDrinking"}, {potion, "m_btnTakeIn"}, {piece, "m_btnTakeIn"}, {token, "m_btnUse"}};
    for (const auto& [id, button] : actions) {
        TapTo(Cell(id), button);
        // The popup was opened for one item, and its grid now holds the gem. The button must close
        // the popup without acting or asking for a count; the second swap restores the bag for the
        // next pass.
        Swap(id, gem);
        Tap(button);
        EXPECT_FALSE(Has("m_card") || Has("SetCountUIForm")) << button;
        Swap(id, gem);
    }
    // The same change, made one step later: the picker is already open when the item leaves its
    // grid, so confirming 2 must store nothing.
    PutIn(potion);
    Swap(potion, gem);
    Pick("2");
    EXPECT_FALSE(Has("PotionInfoUIForm"));
    EXPECT_TRUE(stored.Records.empty() && drunk.Records.empty() && used.Records.empty());
}

TEST_F(PopupsTest, APopupOutlivesACancelledOrRefusedPickerAndTakesItsOwnAlong) {
    const std::int64_t gem = GiveGem(Ruby, 5);
    Open(UIFormId::StoreHouseUIForm);
    PutIn(gem);
    // While the picker is up the popup stays open but hides its window. Cancelling brings it back,
    // which the next tap on its button proves.
    EXPECT_FALSE(Has("GemInfoUIForm/m_goWindow"));
    Tap("SetCountUIForm/m_btnClose");
    TapTo("m_btnTakeIn", "SetCountUIForm");
    // Closing the popup that asked for the count must close the picker too, or a confirmation
    // would reach an owner that is gone.
    MyGameEntry::UI->CloseUIForm(Game().Require("GemInfoUIForm").Require<UIFormLogic>());
    EXPECT_FALSE(Has("SetCountUIForm"));

    Game().Wait(0.1f);
    TapTo(Cell(gem), "GemInfoUIForm");
    // A picker opened by someone else makes the popup's own request fail. The click is raised
    // directly because the picker lies over the button. Afterwards the popup must be able to ask
    // again, and storing 2 of 5 leaves 3.
    Open(UIFormId::SetCountUIForm, SetCountUIFormData{});
    Game().Require("m_btnTakeIn").Require<Button>().Clicked();
    Tap("SetCountUIForm/m_btnConfirm");
    Tap("m_btnTakeIn");
    Pick("2");
    EXPECT_EQ(Owned(Ruby), 3);
}

TEST_F(PopupsTest, ThePickerKeepsItsCountInRange) {
    std::vector<int> picked;
    Open(UIFormId::SetCountUIForm,
         SetCountUIFormData{.Name = "宝石", .Count = 25, .DSetResCountCallBack = [&](std::int64_t, int count) {
                                picked.push_back(count);
                            }});
    // The side buttons move by 10 and stop at 1 and at the count given: 25, 15, 5, then 1 instead
    // of -5; up to 11; and 25 stays 25.
    const std::pair<std::string_view, int> steps[] = {{"m_btnLeft", 15},  {"m_btnLeft", 5}, {"m_btnLeft", 1},
                                                      {"m_btnRight", 11}, {"m_btnMax", 25}, {"m_btnRight", 25},
                                                      {"m_btnMin", 1}};
    for (const auto& [button, count] : steps) {
        Tap(Format("SetCountUIForm/{0}", button));
        EXPECT_EQ(NumberOn("m_inputCount"), count) << button;
    }
    Tap("m_inputCount");
    // The largest 32-bit int. Adding 10 to it would overflow, so the step has to be limited to 25
    // without wrapping round.
    Game().Type("2147483647");
    Tap("SetCountUIForm/m_btnRight");
    EXPECT_EQ(NumberOn("m_inputCount"), 25);
    // Text that is no number leaves the form open with 0 in the field. Over both confirmations the
    // callback runs just once, with 0, and then the form is gone.
    Pick("many");
    EXPECT_EQ(NumberOn("m_inputCount"), 0);
    Pick("-5");
    EXPECT_EQ(picked, std::vector{0});
    EXPECT_FALSE(Has("SetCountUIForm"));
}

TEST_F(PopupsTest, APotionCoolsDownBetweenDrinksAndTheLastOneClosesThePopup) {
    const std::int64_t potion = Bag::AddPotionToBag(Potion, 2);
    // Leaves the hero with health to regain before drinking.
    HeroValues::SetHpValue(1, true);
    Act(potion, "m_btnDrinking");
    EXPECT_EQ(Game().TextOf("m_card/m_txtCount"), Localize("Count") + "：1");
    EXPECT_FALSE(IsEnabled("m_btnDrinking"));
    // An ASSERT, as the tap that follows means nothing while the button is still cooling down.
    ASSERT_TRUE(Game().WaitFor([&] { return IsEnabled("m_btnDrinking"); }));
    Tap("m_btnDrinking");
    EXPECT_EQ(Owned(Potion), 0);
    EXPECT_FALSE(Has("PotionInfoUIForm"));
}

TEST_F(PopupsTest, AConsumableMovesFromQuickSlotToQuickSlot) {
    const int token = KnownRows::SmithyDataRowID;
    Act(MyGameEntry::MyRes->GetGeneralResID(token), "m_btnFunctionSlot");
    Tap("m_allSlotSet[1]/m_btnAdd");
    Tap("m_allSlotSet[9]/m_btnAdd");
    // The consumable is moved, not copied: adding it to slot 9 turns slot 1 back into an empty
    // one.
    EXPECT_TRUE(Has("m_allSlotSet[1]/m_imgAddIcon") && Has("m_allSlotSet[9]/m_imgIcon"));
    EXPECT_EQ(FunctionSlots::GetFunctionSlotData(9)->FunctionType, FunctionSlotType::Consumable);
    Tap("m_allSlotSet[9]/m_btnClear");
    // Asks by item instead of by slot, so a copy left in another slot would be found as well.
    EXPECT_FALSE(FunctionSlots::HasFunctionSlotTargetID(token));
}

}  // namespace
}  // namespace orv
