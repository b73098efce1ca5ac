// The box shop, the grocery and the dealer.
#include "data/UIFormId.h"
#include "driver/player/Habits.h"
#include "framework/Localize.h"
#include "state/Bag.h"
#include "state/Boxes.h"
#include "state/KnownRows.h"

namespace orv::player {
namespace {

using Game = KnownRows;

constexpr int BoxesAtOnce = 10;
/// The grids that stay free for what enemies drop.
constexpr int SpareGrids = 5;
/// The grocery's larger pack.
constexpr int PackSize = 20;

// Waiting for the piece's form proves that the box was opened. It is then closed, so that the next
// tap is not covered.
void OpenBox(Hands& hands, const std::string& box) {
    hands.OpenTab(ChildWindowType::Shop);
    hands.Tap(box);
    hands.Game.Until("EquipmentInfoUIForm");
    hands.CloseForms();
}

/// The share of his gold that the player would give for a box of that part.
float BoxAppeal(EquipPartType part) {
    const ResEquipmentData* worn = WornOn(part);
    // The cases run from most to least wanted, and the first that fits wins. A bare part therefore
    // never reaches the lines below, which read the worn piece.
    if (!worn || TaskAsks(TaskRequirementType::OpenShopPartBoxCount)) return 0.8f;
    if (RowOf(*worn).GradeLevel < GradeOnSale()) return 0.4f;
    // A piece with stars that is not below the grade on sale is kept, so a box for its part is
    // worth no gold.
    if (worn->StarLevel > 0) return 0;
    const int boxesToUpgrade = Tables().GetShopLevel(State().ShopLevel())->NeedOpenBoxCount;
    return ShopUpgradeOpensGrade() && State().CachedOpenBoxCount() < boxesToUpgrade ? 0.15f : 0.02f;
}

std::optional<EquipPartType> BestPartBox() {
    std::optional<EquipPartType> best;
    // Ranks by appeal for each coin, not by appeal alone: 0.4 at a price of 100 gives 0.004 and
    // beats 0.8 at 1000, which gives 0.0008. On a tie the earlier part stays.
    const auto value = [](EquipPartType part) { return BoxAppeal(part) / State().GetPartBoxPrice(part); };
    for (const auto& part : Enumerators<EquipPartType>) {
        if (!best || value(part.value) > value(*best)) best = part.value;
    }
    // Only the winner is checked against the gold. If it is too dear, no cheaper box is tried, and
    // the gold is kept for it.
    return Affords(State().GetPartBoxPrice(*best), BoxAppeal(*best)) ? best : std::nullopt;
}

/// Something that the player keeps in stock.
struct Supply {
    int Row;
    // The level below which a pack is bought, not a ceiling: with a stock of 20 and 19 owned, a
    // pack of 20 brings 39. Zero means that none is bought.
    int Stock;
    /// The share of his gold that he would give for a pack.
    float Share;
    int Pack = PackSize;
};

bool WantsBeads() {
    return std::ranges::any_of(WornPieces(), [](const ResEquipmentData* piece) { return CanBeForged(*piece); });
}

// The stocks follow the hero's progress: magic light, for one, is kept at 40 plus 40 for each
// rebirth, so 120 after two. A task that asks for smithy work raises the share for its material to
// all the free gold.
std::vector<Supply> Supplies() {
    return {
        {Game::GroceriesDataRowID, 5, 1},
        {Game::SmithyDataRowID, 5, 0.5f},
        {FittingPotion(ObjectAttributeType::Hp).Id, 20, 0.5f},
        {FittingPotion(ObjectAttributeType::Satiety).Id, 5, 0.3f},
        {FittingPotion(ObjectAttributeType::Mp).Id, 20, 0.05f},
        {Game::MagicLightDataRowID, 40 + 40 * State().SamsaraCount(),
         TaskAsks(TaskRequirementType::SmithyUseWashCount) ? 1 : 0.1f},
        {Game::MoniBeadDataRowID, WantsBeads() ? 3 : 0,
         TaskAsks(TaskRequirementType::SmithyUseUpgradeCount) ? 1 : 0.05f, 1},
        {Game::DungeonDoorKeyID, TaskAsksGroundMap() ? 1 : 0, 1, 1},
    };
}

void Buy(Hands& hands, const Supply& supply) {
    const DRPotion* potion = Tables().GetPotion(supply.Row);
    const DRGeneralRes* general = Tables().GetGeneralResDataRow(supply.Row);
    const std::int64_t price = std::int64_t{supply.Pack} * (potion ? potion->BuyPrice : general->BuyPrice);
    const std::string name = Localize(potion ? potion->NameLanguageKey : general->NameLanguageKey);
    const std::string_view shelf = potion ? "m_allPotionItems" : "m_allGeneralResItems";

    while (Owned(supply.Row) < supply.Stock && Affords(price, supply.Share) && Bag::HasBagEmptyGrid()) {
        // The last token is for buying more of them.
        const int tokensNeeded = supply.Row == Game::GroceriesDataRowID ? 1 : 2;
        // Tokens matter only while the form is closed, since an open one serves further packs
        // without another call. For other goods two must be owned, so that one is left after the
        // call.
        if (!IsOpen(UIFormId::GroceriesUIForm) && Owned(Game::GroceriesDataRowID) < tokensNeeded) return;
        hands.CallService("m_btnGroceries", UIFormId::GroceriesUIForm);
        int row = 0;
        while (hands.Game.TextOf(Format("{0}[{1}]/m_txtName", shelf, row)) != name) ++row;
        // The button must agree with Pack, from which the price was worked out: the first sells
        // single units, the second the larger pack.
        hands.TapInRow(shelf, row, supply.Pack == 1 ? "m_btnBuy_0" : "m_btnBuy_1");
    }
}

/// The share of his gold that the player would give for the offer.
float Appeal(const DRDealer& offer) {
    const int row = offer.DataRowID;
    // Material for the next stars comes first, but only up to what the worn pieces can take now;
    // beyond that the offer is judged like any other.
    if (Owned(row) < NeededForStars(row)) return 0.8f;
    if (row == Game::MoniBeadDataRowID) return WantsBeads() ? 0.2f : 0;
    const bool isScarce = Owned(row) < PackSize;
    return isScarce && (Tables().GetStrengthGemDataRow(row) || row == Game::MagicLightDataRowID) ? 0.2f : 0;
}

}  // namespace

void OpenTimeBoxes(Hands& hands) {
    for (const auto& [number, row] : Tables().AllTimeBoxSet) {
        // Box numbers start at 1 and the controls at 0, so box 1 is m_allTimeBoxSet[0]. The bag is
        // checked anew for each box, as the one before may have filled it.
        if (State().GetTimeBoxTimer(number) <= 0 && Bag::HasBagEmptyGrid())
            OpenBox(hands, Format("m_allTimeBoxSet[{0}]", number - 1));
    }
}

void OpenPartBoxes(Hands& hands) {
    for (int opened = 0; opened < BoxesAtOnce && Bag::HasBagEmptyGridCount(SpareGrids); ++opened) {
        const std::optional<EquipPartType> part = BestPartBox();
        if (!part) return;
        OpenBox(hands, Format("m_allPartBoxSet[{0}]", static_cast<int>(*part)));
        // Wearing the find at once changes the next choice: a part that was bare loses its appeal
        // of 0.8 as soon as it is covered.
        WearBetterPieces(hands);
    }
}

void UpgradeShop(Hands& hands) {
    if (!Boxes::IsShopUpgradeEarned()) return;
    const std::int64_t price = Tables().GetShopLevel(State().ShopLevel())->UpgradeConsumeGold;
    // An upgrade that opens a grade may take all the gold. SavingsGoal holds back this very price,
    // so Affords would count it twice and refuse. Any other upgrade must fit into a fifth of the
    // free gold: a price of 1000 needs about 5000.
    if (ShopUpgradeOpensGrade() ? State().CurrentHeroGold() < price : !Affords(price, 0.2f)) return;
    hands.OpenTab(ChildWindowType::Shop);
    hands.Tap("ShopWindow/m_btnUpgrade");
    hands.Tap("UpgradeShopUIForm/m_btnUpgrade");
}

void BuyGroceries(Hands& hands) {
    // The form stays open from one supply to the next, so one token can serve the whole list.
    for (const Supply& supply : Supplies()) Buy(hands, supply);
}

void VisitDealer(Hands& hands) {
    if (State().CurrentMapNode() != MapNodeType::Dealer || !hands.IsCountingDown()) return;
    hands.Tap("NPCBase/Button");
    if (!IsOpen(UIFormId::DealerUIForm)) return;
    hands.Game.Until("DealerUIForm");
    if (const auto* offers = Find(State().CurrentHeroData().MapData.DealerResCachedSet, State().CurrentMapIndex())) {
        for (int row = 0; row < Count(*offers); ++row) {
            const DRDealer& offer = *Tables().GetDealerDataRow((*offers)[row]);
            // The price is for the whole offer, units times count. Gold and need are looked at
            // again for each row, so earlier purchases count.
            if (Affords(offer.Price * offer.Count, Appeal(offer))) hands.TapInRow("DealerResItem", row, "m_btnBuy");
        }
    }
    // Reached even when nothing was bought, because opening the dialog alone can hold up auto
    // battle.
    hands.WalkOn();
}

}  // namespace orv::player
