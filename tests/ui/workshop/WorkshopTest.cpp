/*
 * Takes equipment through the smithy forms, the store house and the grocer, and checks the prices
 * charged, the previews, the marks in the bag and the refusals. Most tests put pieces or gems in
 * from the bag and then compare the live record and the gold with what the form showed. Prices are
 * computed from the piece as it stands, so a cost has to be taken after the previous craft and
 * before the next.
 */
#include "data/UIFormId.h"
#include "events/FlowEvents.h"
#include "events/WorkshopEvents.h"
#include "state/Bag.h"
#include "state/Equipment.h"
#include "state/KnownRows.h"
#include "state/Prices.h"
#include "state/Writable.h"
#include "ui/workshop/ItemFormsTest.h"

namespace orv {
namespace {

class WorkshopTest : public ItemFormsTest {
protected:
    // A material row is either a general resource or a gem. The lookup decides which: IDs without
    // a general row are given as gems. Entries with a count of zero add nothing to the bag.
    static void GiveMaterials(const Cost& cost) {
        for (const auto& [dataRowID, count] : cost.Materials) {
            if (count == 0) continue;
            if (Tables().GetGeneralResDataRow(dataRowID)) {
                Bag::AddGeneralResToBag(dataRowID, count, false);
            } else {
                GiveGem(dataRowID, count);
            }
        }
    }

    void UseToken(int dataRowID) { Act(MyGameEntry::MyRes->GetGeneralResID(dataRowID), "m_btnUse"); }

    void EnterWithWornHat(std::string_view craft) {
        Tap(Format("SmithyUIForm/m_btn{0}", craft));
        Tap(craft == "Merge" ? "m_btnAddButton" : Format("{0}EquipmentUIForm/m_btnAdd", craft));
        Tap("SelectEquipmentUIForm/m_btnHat");
    }

    // Price and gold are both read before the tap, since the tap changes them. The check for more
    // than zero keeps a free craft from passing as 0 equal to 0.
    void ConfirmForThePriceShown(std::string_view button = "m_btnConfirm",
                                 std::string_view price = "m_txtConsumeCount") {
        const std::int64_t shown = NumberOn(price), before = Gold();
        Tap(button);
        EXPECT_GT(shown, 0);
        EXPECT_EQ(before - Gold(), shown);
    }

    void CraftWornHat(std::string_view craft, const Cost& cost) {
        SCOPED_TRACE(craft);
        GiveMaterials(cost);
        EnterWithWornHat(craft);
        // The form has one cell for each entry of the cost, including entries whose count is zero.
        EXPECT_EQ(Count(Game().FindAll("m_processResSet")), Count(cost.Materials));
        ConfirmForThePriceShown();
        Tap(Format("{0}EquipmentUIForm/m_btnClose", craft));
    }
};

TEST_F(WorkshopTest, APieceGoesFromItsBoxThroughAllSevenFormsAndTheStoreHouseToTheGrocer) {
    // One transbirth opens recasting, which is locked without it.
    Write().CurrentHeroData().SamsaraCount = 1;
    Tap("MainUIForm/m_btnShop");
    Tap("m_allPartBoxSet[0]");
    Game().Until("EquipmentInfoUIForm", 3);
    Tap("EquipmentInfoUIForm/m_btnEquip");
    Game().Wait(1);
    EXPECT_FALSE(State().IsOpeningBox());
    const std::int64_t hat = Equipment::GetHeroPositionEquipment(EquipPartType::Hat);
    ASSERT_GT(hat, 0);
    ResEquipmentData& piece = Piece(hat);
    // Starts the piece without slots, so that adding one slot and one gem later leaves exactly one
    // ruby in the list.
    piece.InlayAttribute.clear();
    // A copy, because the reference above follows every craft; the final checks compare the two.
    const ResEquipmentData fresh = piece;

    Tap("MainUIForm/m_btnBag");
    UseToken(KnownRows::SmithyDataRowID);
    // Merging needs the same row, quality and attribute level, so the twin takes all three from
    // the piece.
    const std::int64_t twin =
        Bag::AddEquipmentToBag(piece.DataRowId, piece.QualityLevel, 0, piece.PropertiesLevel(), 0);
    EnterWithWornHat("Merge");
    PutIn(twin);
    ConfirmForThePriceShown("m_btnMerge", "m_txtConsume");
    EXPECT_EQ(piece.PropertiesLevel(), fresh.PropertiesLevel() + 1);
    EXPECT_TRUE(Has("m_txtEmptyTipRight"));
    Tap("MergeEquipmentUIForm/m_btnClose");

    // Each price is worked out only when its line runs, from the piece as the merge and the
    // earlier crafts have left it.
    CraftWornHat("Strengthen", Prices::Strengthen(piece));
    CraftWornHat("Forge", Prices::Forge(piece));
    CraftWornHat("Wash", Prices::Wash(piece));
    CraftWornHat("Recast", Prices::Recast(piece));
    CraftWornHat("AddSlot", Prices::AddSlot(piece, Hammer));
    EnterWithWornHat("Inlay");
    PutIn(GiveGem(Ruby, 1));
    ConfirmForThePriceShown();
    Tap("InlayEquipmentUIForm/m_btnClose");
    Tap("SmithyUIForm/m_btnClose");
    EXPECT_EQ(piece.StrengthenLevel, 1);
    EXPECT_EQ(piece.QualityLevel, fresh.QualityLevel + 1);
    EXPECT_EQ(piece.StarCount, 1);
    EXPECT_EQ(piece.InlayAttribute, std::vector{Ruby});

    // The hat is still worn here. It has to come off first, because the store house and the grocer
    // are served from bag cells.
    Tap("HeroInfoWindow/m_resSlotHat");
    Tap("EquipmentInfoUIForm/m_btnTakeDown");
    UseToken(KnownRows::StoreHouseDataRowID);
    Game().Until("StoreHouseUIForm");
    PutIn(hat);
    EXPECT_EQ(MyGameEntry::MyStoreHouse->GetResID(0), hat);
    Tap("StoreHouseUIForm/m_allGrids[0]");
    Tap("m_btnTakeOut");
    Tap("StoreHouseUIForm/m_btnClose");

    UseToken(KnownRows::GroceriesDataRowID);
    Game().Until("GroceriesUIForm");
    Tap(Cell(hat));
    Game().Until("m_txtSellPrice");
    // Worked out before the sale, while the popup still shows the price. Afterwards the gold form
    // is given time to finish before the sums are compared.
    const std::int64_t expected = Gold() + NumberOn("m_txtSellPrice");
    Tap("EquipmentInfoUIForm/m_btnSell");
    Game().Wait(GoldFormSeconds);
    EXPECT_EQ(Gold(), expected);
    EXPECT_FALSE(Bag::HasResInHeroBag(hat));
}

TEST_F(WorkshopTest, TheSmithyGuardsRecastingAndHandsOnItsAutomaticClose) {
    // The automatic close goes first because it leaves nothing open for the second pass. With the
    // flag off, both forms survive the close request and are shut by hand after the loop.
    for (const bool autoClose : {true, false}) {
        Open(UIFormId::SmithyUIForm, SmithyUIFormData{{autoClose}});
        EXPECT_TRUE(Has("m_btnRecast/m_goRecastLock"));
        Tap("m_btnRecast");
        EXPECT_EQ(LastTip(), Localize("Open this function after transbirth"));
        // The close request must treat both forms alike, so the flag given to the smithy has to
        // reach the form opened from it.
        TapTo("m_btnForge", "ForgeEquipmentUIForm");
        EXPECT_FALSE(Has("RecastEquipmentUIForm"));
        Fire<RequestCloseMiddleUIFormEventArgs>();
        EXPECT_EQ(Has("ForgeEquipmentUIForm"), !autoClose);
        EXPECT_EQ(Has("SmithyUIForm"), !autoClose);
    }
    Tap("ForgeEquipmentUIForm/m_btnClose");
    Tap("SmithyUIForm/m_btnClose");
    Write().CurrentHeroData().SamsaraCount = 1;
    Open(UIFormId::SmithyUIForm, SmithyUIFormData{{true}});
    EXPECT_FALSE(Has("m_btnRecast/m_goRecastLock"));
}

TEST_F(WorkshopTest, TheBagMarksThePieceInTheSlotAndTheCostShowsWhatIsShort) {
    const std::int64_t first = GivePiece(), second = GivePiece();
    Open(UIFormId::StrengthenEquipmentUIForm);
    PutIn(first);
    // The form holds one piece, so the second replaces the first and the mark in the bag moves
    // with it.
    PutIn(second);
    EXPECT_FALSE(IsMarked(first));
    EXPECT_TRUE(IsMarked(second));
    EXPECT_EQ(Game().TextOf("m_txtProbability"), "（" + Localize("StrengthenProbability") + "：96%）");

    const Cost cost = Prices::Strengthen(Piece(second));
    // One gold less than the cost gives the colour for too little, and the exact cost the colour
    // for enough.
    SetGold(cost.Gold - 1);
    EXPECT_EQ(ColorOf("m_txtConsumeCount"), KnownRows::NotHasGold);
    SetGold(cost.Gold);
    GiveGem(StrengthGem, 1);
    EXPECT_EQ(ColorOf("m_txtConsumeCount"), KnownRows::HasGold);
    EXPECT_EQ(ColorOf("m_processResSet[0]/m_txtName"), Colors::Red);
    EXPECT_EQ(ColorOf("m_processResSet[1]/m_txtName"), Colors::White);
    // The gold suffices, but the first material is still short, so confirming must take nothing.
    Tap("m_btnConfirm");
    EXPECT_EQ(Gold(), cost.Gold);

    Tap("m_btnReplace");
    Tap("SelectEquipmentUIForm/m_btnHat");
    Tap("SelectEquipmentUIForm/m_btnClose");
    EXPECT_TRUE(IsMarked(second)) << "a bare part picks nothing";
    Tap("m_btnTakeDown");
    EXPECT_TRUE(Has("m_goEmptyTip"));
    EXPECT_FALSE(IsMarked(second));
    PutIn(first);
    Tap("StrengthenEquipmentUIForm/m_btnClose");
    EXPECT_FALSE(IsMarked(first));
}

TEST_F(WorkshopTest, APreviewComesTrueAndTheLastStepEndsTheOffer) {
    Write().CurrentHeroData().SamsaraCount = 1;
    // The piece stands one quality level below the top and one star below the full count, so a
    // single recast and a single forge are each the last step.
    const std::int64_t id = Bag::AddEquipmentToBag(Hat, Config().MaxEquipmentQualityLevel - 1, 14, 6, 2);
    Piece(id).StarLevel = 1;
    Piece(id).StarCount = Tables().MaxEquipmentStarCount - 1;

    // Turns a preview into the text expected after the craft by cutting the old value and the
    // arrow. In UTF-8 the wide colon takes 3 bytes, so for "A：10->12" the value starts at 4 and
    // the arrow at 6; erasing 4 bytes from 4 leaves "A：12". Lines without an arrow stay as they
    // are.
    const auto foretold = [&](std::string_view text) {
        std::vector<std::string> lines;
        const std::string shown = Game().TextOf(text);
        for (const std::string_view line : Split(shown, '\n')) {
            const std::size_t value = line.find("：") + std::strlen("："), arrow = line.find("->");
            lines.emplace_back(line);
            if (arrow != line.npos) lines.back().erase(value, arrow + 2 - value);
        }
        return Join(lines, "\n");
    };
    for (const auto& [form, price] : {std::pair{UIFormId::RecastEquipmentUIForm, &Prices::Recast},
                                      {UIFormId::ForgeEquipmentUIForm, &Prices::Forge}}) {
        // Priced inside the loop, so the forge is paid for the piece as the recast left it.
        GiveMaterials(price(Piece(id)));
        Open(form, WorkshopUIFormData{{}, id});
        EXPECT_TRUE(Shows("m_txtFixedAttribute", "->"));
        // Both crafts foretell the fixed attributes, but only recasting foretells the random ones.
        EXPECT_EQ(Shows("m_txtRandomAttribute", "->"), form == UIFormId::RecastEquipmentUIForm);
        // Must be read before confirming, since the craft rewrites these same two texts.
        const std::string fixed = foretold("m_txtFixedAttribute"), random = foretold("m_txtRandomAttribute");
        Tap("m_btnConfirm");
        EXPECT_EQ(Game().TextOf("m_txtFixedAttribute"), fixed);
        EXPECT_EQ(Game().TextOf("m_txtRandomAttribute"), random);
        EXPECT_FALSE(Has("m_btnConfirm") || Has("m_goGoldIcon") || Has("m_processResSet"));
        Tap(ToText(form) + "/m_btnClose");
    }

    // Only the strengthening has to be raised. The two slots the piece was created with already
    // count as the maximum in the slot form.
    Piece(id).StrengthenLevel = Tables().MaxStrengthLevel;
    for (const UIFormId form : {UIFormId::StrengthenEquipmentUIForm, UIFormId::AddSlotEquipmentUIForm}) {
        Open(form, WorkshopUIFormData{{}, id});
        EXPECT_EQ(Game().TextOf("m_txtConsumeTip"), Localize("Maxed"));
        EXPECT_FALSE(Has("m_btnConfirm") || Has("m_txtProbability"));
        Tap(ToText(form) + "/m_btnClose");
    }
    Open(UIFormId::WashEquipmentUIForm, WorkshopUIFormData{{}, GivePiece()});
    EXPECT_FALSE(Has("m_btnConfirm") || Has("m_goRandomAttributeLine") || Has("m_goInlayAttributeLine"));
}

TEST_F(WorkshopTest, InlayingCountsPendingGemsAgainstTheBagAndKeepsThemWhenRefused) {
    const std::int64_t id = GivePiece(), ruby = GiveGem(Ruby, 1), topaz = GiveGem(Topaz, 1);
    // A zero is an empty slot, so the piece has one free slot and one that holds a ruby.
    Piece(id).InlayAttribute = {0, Ruby};
    Open(UIFormId::InlayEquipmentUIForm);
    PutIn(id);
    Tap("m_processResSet[1]/m_btnSelect");
    // The slot already holds a ruby, so another one is refused as a repetition.
    PutIn(ruby);
    EXPECT_EQ(LastTip(), Localize("Do not repeat the addition"));
    PutIn(topaz);
    EXPECT_TRUE(Shows("m_processResSet[1]", Localize("Replace")));
    EXPECT_TRUE(IsMarked(topaz));

    Tap("m_processResSet[0]/m_btnSelect");
    // The only topaz is pending in the other slot. Pending gems count against the stock, so none
    // is left for this one.
    PutIn(topaz);
    EXPECT_TRUE(LastTip().ends_with(Localize("NumberNotEnough")));
    PutIn(ruby);
    // The price is the sum over the pending gems; clearing the ruby afterwards leaves only the
    // topaz to pay for.
    EXPECT_EQ(NumberOn("m_txtConsumeCount"), Prices::Inlay(Ruby) + Prices::Inlay(Topaz));
    Tap("m_processResSet[0]/m_btnClear");
    EXPECT_FALSE(IsMarked(ruby));

    SetGold(Prices::Inlay(Topaz) - 1);
    // Refused for one missing gold. The pending topaz must remain, because the next confirmation
    // pays for it without putting it in again.
    Tap("m_btnConfirm");
    SetGold(Prices::Inlay(Topaz));
    ConfirmForThePriceShown();
    EXPECT_EQ(Piece(id).InlayAttribute, (std::vector{0, Topaz}));
    EXPECT_FALSE(Has("m_btnConfirm"));
}

TEST_F(WorkshopTest, InlayingFollowsAPieceThatGainsASlotOrIsSold) {
    const std::int64_t id = Bag::AddEquipmentToBag(Hat, 0, 0, 0, 1), ruby = GiveGem(Ruby, 2);
    Bag::AddGeneralResToBag(Hammer, 1, false);
    Open(UIFormId::InlayEquipmentUIForm);
    PutIn(id);
    // Opened over the inlay form for the same piece. Once it is closed, the inlay form must offer
    // the second slot, although the piece had one when it was put in.
    Open(UIFormId::AddSlotEquipmentUIForm, WorkshopUIFormData{{}, id});
    Tap("AddSlotEquipmentUIForm/m_btnConfirm");
    Tap("AddSlotEquipmentUIForm/m_btnClose");
    Tap("m_processResSet[1]/m_btnSelect");
    PutIn(ruby);
    Tap("m_btnConfirm");
    EXPECT_EQ(Piece(id).InlayAttribute, (std::vector{0, Ruby}));

    // The sale empties the inlay form, so the ruby put in next has no slot to go to.
    Fire<RequestSellEquipmentEventArgs>(id);
    PutIn(ruby);
    EXPECT_TRUE(Has("m_goEmptyTip"));
    EXPECT_EQ(LastTip(), Localize("PleaseSelectInlaySlot"));
}

TEST_F(WorkshopTest, MergingTakesOnlyTwinsAndLetsGoOfAPieceThatIsPutOn) {
    const std::int64_t main = GivePiece(), twin = GivePiece(), triplet = GivePiece();
    Open(UIFormId::MergeEquipmentUIForm);
    PutIn(main);
    // The third piece differs from the first in quality and attribute level, yet the quality tip
    // is expected, so quality is compared first. The fourth differs only in attribute level.
    const std::pair<std::int64_t, std::string_view> refusals[] = {
        {main, "Do not repeat the addition"},
        {GivePiece(Armor, 1), "Please put in the same type of equipment"},
        {Bag::AddEquipmentToBag(Hat, 1, 0, 1, 0), "Please add the same quality of equipment"},
        {Bag::AddEquipmentToBag(Hat, 0, 0, 1, 0), "Please put in the equipment with the same attribute level"}};
    for (const auto& [piece, tip] : refusals) {
        PutIn(piece);
        EXPECT_EQ(LastTip(), Localize(tip));
        EXPECT_FALSE(Has("m_btnMerge"));
    }

    PutIn(twin);
    // With both sides taken, a further twin replaces the right one and the main piece stays on the
    // left.
    PutIn(triplet);
    EXPECT_TRUE(IsMarked(main) && IsMarked(triplet) && !IsMarked(twin));
    Tap("m_btnLeftTakeDown");
    EXPECT_TRUE(Has("m_txtEmptyTipLeft"));
    PutIn(twin);
    EXPECT_TRUE(Has("m_btnMerge"));
    // The triplet is put on from the bag while it lies in the right side, which must let go of it.
    // The twin on the left stays marked.
    Act(triplet, "m_btnEquip");
    EXPECT_TRUE(Has("m_txtEmptyTipRight") && IsMarked(twin));
}

}  // namespace
}  // namespace orv
