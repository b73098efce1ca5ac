// The smithy and the workshop's recipes.
#include "data/UIFormId.h"
#include "driver/player/Habits.h"
#include "state/Bag.h"
#include "state/KnownRows.h"
#include "state/Recipes.h"
#include "state/Rewards.h"

namespace orv::player {
namespace {

using Piece = ResEquipmentData;
using Requirement = TaskRequirementType;

// Bounds a craft or a recipe in one visit. Some crafts, such as washing, can leave the piece as
// suitable as before, and would otherwise go on as long as the gold lasts.
constexpr int StepsAtOnce = 20;
/// Of a strength gem: fewer are made up from ore, and more are refined into better ones.
constexpr int GemStock = 30;

/// One of the smithy's operations on a single worn piece.
struct Craft {
    /// Of its button and of its form.
    std::string_view Name;
    UIFormId Form;
    Requirement Task;
    /// The share of his gold that the player would give for it when no task asks.
    float Share;
    // Whether the craft can be done on the piece at all, its price aside.
    bool (*Suits)(const Piece&);
    Cost (*Price)(const Piece&);
};

// VisitSmithy goes through the table from top to bottom, so an earlier craft has the first call on
// the gold. Washing has a share of 0: no gold is set aside for it unless its task asks. The
// lambdas capture nothing, as they must to become plain function pointers.
constexpr Craft Crafts[] = {
    {"Recast", UIFormId::RecastEquipmentUIForm, Requirement::Null, 0.8f,
     [](const Piece& piece) { return CanTakeStar(piece) && RowOf(piece).GradeLevel == GradeOnSale(); }, Prices::Recast},
    {"Strengthen", UIFormId::StrengthenEquipmentUIForm, Requirement::SmithyUseStrengthenCount, 0.15f,
     [](const Piece& piece) { return piece.StrengthenLevel < Tables().MaxStrengthLevel; }, Prices::Strengthen},
    {"Forge", UIFormId::ForgeEquipmentUIForm, Requirement::SmithyUseUpgradeCount, 0.3f, CanBeForged, Prices::Forge},
    {"AddSlot", UIFormId::AddSlotEquipmentUIForm, Requirement::SmithyUseAddSlotCount, 0.05f,
     [](const Piece& piece) { return piece.SlotCount() < RowOf(piece).MaxInlaySlotCount; },
     [](const Piece& piece) { return Prices::AddSlot(piece, HammerRow); }},
    {"Wash", UIFormId::WashEquipmentUIForm, Requirement::SmithyUseWashCount, 0,
     [](const Piece& piece) { return piece.PropertiesLevel() > 0; }, Prices::Wash},
};

// Returns at once if the form is open, so a loop may call it before every step.
void OpenCraftForm(Hands& hands, std::string_view name, UIFormId form) {
    if (IsOpen(form)) return;
    hands.CallService("m_btnSmithy", UIFormId::SmithyUIForm);
    hands.Tap(Format("SmithyUIForm/m_btn{0}", name));
    hands.Game.Until(ToText(form));
}

void PutWornPieceIn(Hands& hands, UIFormId form, const Piece& piece) {
    const std::string add = Format("{0}/m_btnAdd", form);
    // Find sees only visible nodes, so this takes the add button if it is shown, and otherwise the
    // one that replaces the piece already in the form.
    hands.Tap(hands.Game.Find(add) ? add : Format("{0}/m_btnReplace", form));
    hands.Tap(Format("SelectEquipmentUIForm/m_btn{0}", RowOf(piece).Part));
}

/// The worn piece on which the craft is cheapest, of those that the player would pay for.
const Piece* NextPiece(const Craft& craft) {
    // A task that asks for the craft puts all of the gold at its disposal.
    const float share = TaskAsks(craft.Task) ? 1 : craft.Share;
    const Piece* next = nullptr;
    for (const Piece* piece : WornPieces()) {
        if (!craft.Suits(*piece) || !Affords(craft.Price(*piece), share)) continue;
        // Of equal prices the piece that comes first stays.
        if (!next || craft.Price(*piece).Gold < craft.Price(*next).Gold) next = piece;
    }
    return next;
}

void Practise(Hands& hands, const Craft& craft) {
    const Piece* inForm = nullptr;
    for (int step = 0; step < StepsAtOnce; ++step) {
        // Chosen again after every craft, since the last one may have changed the piece, its price
        // and the gold left.
        const Piece* piece = NextPiece(craft);
        if (!piece) break;
        OpenCraftForm(hands, craft.Name, craft.Form);
        // A piece stays in the form between crafts, so it is put in only when the choice changes:
        // for A, A, B that is at the first and the third step.
        if (std::exchange(inForm, piece) != piece) PutWornPieceIn(hands, craft.Form, *piece);
        hands.Tap(Format("{0}/m_btnConfirm", craft.Form));
    }
    // Also reached when no piece suited and the form was never opened.
    hands.Close(craft.Form);
}

/// The best one in the bag that the player would pay for, and that no star needs.
const DRInlayGem* BestSpareGem() {
    const float share = TaskAsks(Requirement::SmithyUseInlayCount) ? 1 : 0.25f;
    const DRInlayGem* best = nullptr;
    for (const auto& [number, grid] : State().Bag()) {
        const DRInlayGem* gem = Tables().GetInlayGemDataRow(MyGameEntry::MyRes->GetDataRowID(grid.ResID));
        // Only what exceeds the stars' need is spare: if they need 3, owning 3 offers none and
        // owning 4 offers one.
        if (!gem || Owned(gem->Id) <= NeededForStars(gem->Id) || !Affords(gem->InlayConsume, share)) continue;
        if (!best || gem->Level > best->Level) best = gem;
    }
    return best;
}

// Fills empty slots and replaces weaker gems, piece by piece, and stops as soon as no spare gem is
// left.
void InlayGems(Hands& hands) {
    constexpr UIFormId Form = UIFormId::InlayEquipmentUIForm;
    const DRInlayGem* gem = BestSpareGem();
    for (const Piece* piece : WornPieces()) {
        for (int slot = 0; gem && slot < piece->SlotCount(); ++slot) {
            const DRInlayGem* inlaid = Tables().GetInlayGemDataRow(piece->InlayAttribute[slot]);
            // While the task asks, a gem of another row is replaced even if it is better, so that
            // full slots do not block the task. The pointers can be compared because both come
            // from the same table.
            const bool isAsked = TaskAsks(Requirement::SmithyUseInlayCount) && inlaid != gem;
            if (inlaid && inlaid->Level >= gem->Level && !isAsked) continue;
            OpenCraftForm(hands, "Inlay", Form);
            PutWornPieceIn(hands, Form, *piece);
            hands.Tap(Format("{0}/m_processResSet[{1}]", Form, slot));
            hands.UseBagItem(MyGameEntry::MyRes->GetGemResID(gem->Id), "GemInfoUIForm/m_btnTakeIn");
            hands.Tap(Format("{0}/m_btnConfirm", Form));
            // The gem is used up and gold is spent, so the choice is made again; null ends both
            // loops' work.
            gem = BestSpareGem();
        }
    }
    hands.Close(Form);
}

/// Only for the task: twins are rare, and the result is left to chance.
void MergeTwins(Hands& hands) {
    if (!TaskAsks(Requirement::SmithyUseMergeCount)) return;
    // Two pieces are twins when all three of these values agree.
    const auto kind = [](const Piece* piece) {
        return std::tuple(piece->DataRowId, piece->QualityLevel, piece->PropertiesLevel());
    };
    std::vector<const Piece*> pieces = PiecesInBag();
    // Brings pieces of one kind next to each other, which the search for neighbours needs.
    std::ranges::stable_sort(pieces, {}, kind);
    const auto twins = std::ranges::adjacent_find(pieces, {}, kind);
    // The end is tested first, as there is no piece to price there.
    if (twins == pieces.end() || !Affords(Prices::Merge(**twins), 1)) return;

    OpenCraftForm(hands, "Merge", UIFormId::MergeEquipmentUIForm);
    for (const Piece* piece : {twins[0], twins[1]}) hands.UseBagItem(piece->ResID, "EquipmentInfoUIForm/m_btnTakeIn");
    hands.Tap("MergeEquipmentUIForm/m_btnMerge");
    hands.Close(UIFormId::MergeEquipmentUIForm);
}

bool IsWorthMaking(const DRMadeConfig& recipe) {
    if (recipe.OutPutRes != ResType::Gem || !Bag::HasBagEmptyGrid()) return false;
    const MadeNeedResInfo& material = recipe.AllNeedResInfoSet.front();
    // Only the first material is counted.
    if (Recipes::CountInBag(material) < material.Count) return false;
    // For the task any gem recipe will do that has its material and can be paid for, whatever the
    // stock.
    if (TaskAsks(Requirement::UseWorkShopCount)) return Affords(recipe.MadeConsumeGold, 1);
    if (!Affords(recipe.MadeConsumeGold, 0.05f)) return false;
    if (Tables().GetInlayGemDataRow(recipe.OutPutDataRowID)) return true;
    const bool isRefining = Tables().GetStrengthGemDataRow(material.DataRowID);
    // Keeps the stock near 30 from both sides: at 31 the gems are refined, at 29 more are made
    // from ore, and at exactly 30 neither happens, so the two do not undo each other.
    return isRefining ? Owned(material.DataRowID) > GemStock : Owned(recipe.OutPutDataRowID) < GemStock;
}

}  // namespace

void VisitSmithy(Hands& hands) {
    if (Owned(KnownRows::SmithyDataRowID) == 0) return;
    // Merging comes before the other crafts, so its price is met before they spend the gold.
    MergeTwins(hands);
    for (const Craft& craft : Crafts) Practise(hands, craft);
    InlayGems(hands);
}

void MakeGems(Hands& hands) {
    std::map<RewardType, int> rowsByTab;
    for (const auto& [id, recipe] : Tables().AllMadeConfigSet) {
        const RewardType tab = Rewards::TypeOf(recipe->OutPutRes, recipe->OutPutDataRowID);
        // Counts every recipe of the tab, also those that are not made, because the number is the
        // item's place in the tab's list. Recipes of tabs A, B, A get the rows 0, 0 and 1.
        const int row = rowsByTab[tab]++;
        // Asked before each making, as material, gold and room in the bag may have run out with
        // the last.
        for (int step = 0; step < StepsAtOnce && IsWorthMaking(*recipe); ++step) {
            hands.OpenTab(ChildWindowType::WorkShop);
            // The tab is chosen once for each recipe; the later steps count on the window still
            // showing it when it is opened again.
            if (step == 0) hands.Tap(Format("WorkShopWindow/m_btn{0}", tab));
            hands.TapInRow("MadeItem", row, "m_btnMade");
            hands.CloseForms();
        }
    }
}

}  // namespace orv::player
