// Going through the bag.
#include "state/Bag.h"
#include "data/HeroSkillDataComponent.h"
#include "driver/player/Habits.h"
#include "state/KnownRows.h"
#include "state/Skills.h"

namespace orv::player {
namespace {

using Game = KnownRows;

// The books follow the packs without a gap, and UseItems relies on it: it runs through both ranges
// in one loop.
constexpr int FirstGiftPack = 10057, LastGiftPack = 10060, FirstSkillBook = 10061, LastSkillBook = 10072;
constexpr int Tools[] = {Game::MagicLightDataRowID, Game::MoniBeadDataRowID, Game::WashScrollDataRowID, HammerRow,
                         Game::GroceriesDataRowID,  Game::SmithyDataRowID};
/// More than any gift pack takes.
constexpr int GiftGrids = 10;
/// Stacks are sold only when fewer grids than this are free.
constexpr int ComfortableRoom = 20;

bool IsSkillBook(int row) { return FirstSkillBook <= row && row <= LastSkillBook; }
// Throws if the book's parameter is not a number.
int SkillOf(int book) { return ParseInt(Tables().GetGeneralResDataRow(book)->ParameterValue).value(); }

// The current task counts too, and tasks with a lower id are taken as done.
bool IsHandedInLater(int row) {
    for (const auto& [id, task] : Tables().AllTaskMainSet) {
        if (id >= MainTask().Id && std::ranges::count(task->TaskRequirementResSet, row, &ResData::DataRowID) > 0)
            return true;
    }
    return false;
}

// Looks only at the first material of a recipe, which must therefore have one.
bool MakesGems(int row) {
    for (const auto& [id, recipe] : Tables().AllMadeConfigSet) {
        if (recipe->OutPutRes == ResType::Gem && recipe->AllNeedResInfoSet.front().DataRowID == row) return true;
    }
    return false;
}

// A skill book is judged by its skill alone: it is of use until the skill is at its highest level.
// For other items one reason to keep them is enough.
bool IsOfUse(const DRGeneralRes& row) {
    if (IsSkillBook(row.Id)) {
        const int skill = SkillOf(row.Id);
        return Skills::GetHeroSkillLevel(skill) < MyGameEntry::MyHeroSkill->GetHeroSkillMaxLevel(skill);
    }
    return !row.AllowDelete || row.Special == SpecialResType::InnateFruit || Contains(Tools, row.Id) ||
           MakesGems(row.Id) || IsHandedInLater(row.Id);
}

// Equipment is judged first, however much room there is. While a task asks for a merge no piece is
// sold, since MergeTwins needs pairs from the bag.
bool IsSurplus(const GridData& grid) {
    if (const ResEquipmentData* piece = MyGameEntry::MyRes->GetEquipmentData(grid.ResID))
        return !IsBetterThanWorn(*piece) && !TaskAsks(TaskRequirementType::SmithyUseMergeCount);
    if (grid.IsEmpty() || Bag::HasBagEmptyGridCount(ComfortableRoom)) return false;

    const int row = MyGameEntry::MyRes->GetDataRowID(grid.ResID);
    // Stands before the tests of usefulness, so even a useful item is sold when there is plenty:
    // with grids of 99, a full one goes at 199 owned but not at 198.
    if (grid.Count == Tables().GameConfig->GridMaxUnitCapacity && Owned(row) > 2 * grid.Count) return true;
    if (const DRPotion* potion = Tables().GetPotion(row)) return potion->Level < FittingPotion(potion->Attribute).Level;
    // At difficulty 2 gems of level 1 go; from 3 on those of level 2 go too, and level 3 is kept.
    if (const DRInlayGem* gem = Tables().GetInlayGemDataRow(row))
        return gem->Level < std::min(State().CurrentHeroMaxDifficultyLevel(), 3);
    const DRGeneralRes* general = Tables().GetGeneralResDataRow(row);
    return general && !IsOfUse(*general);
}

}  // namespace

void UseItems(Hands& hands) {
    for (int row = FirstGiftPack; row <= LastSkillBook; ++row) {
        if (Owned(row) == 0) continue;
        // The condition to skip: a pack waits until its contents have room, and a book is passed
        // over once its skill is studied. At most one item of each row is used in a call.
        if (row <= LastGiftPack ? !Bag::HasBagEmptyGridCount(GiftGrids) : Skills::IsStudyedSkill(SkillOf(row)))
            continue;
        hands.UseBagItem(MyGameEntry::MyRes->GetGeneralResID(row), "GeneralResInfoUIForm/m_btnUse");
    }
}

void WearBetterPieces(Hands& hands) {
    if (TaskAsks(TaskRequirementType::SmithyUseMergeCount)) return;
    for (const ResEquipmentData* piece : PiecesInBag()) {
        // Asked anew for each piece, after the earlier ones have been put on.
        if (IsBetterThanWorn(*piece)) hands.UseBagItem(piece->ResID, "EquipmentInfoUIForm/m_btnEquip");
    }
}

void SellSurplus(Hands& hands) {
    // The grids are gathered before the first tap, so that the sale is not opened for nothing and
    // the bag is not walked while it changes.
    std::vector<int> grids;
    for (const auto& [number, grid] : State().Bag()) {
        if (IsSurplus(grid)) grids.push_back(number);
    }
    if (grids.empty()) return;
    hands.OpenTab(ChildWindowType::Bag);
    hands.Tap("BagWindow/m_btnSell");
    for (const int grid : grids) hands.TapBagGrid(grid);
    hands.Tap("BagWindow/m_btnConfirm");
    hands.Tap("MessageUIForm/m_btnConfirm");
}

}  // namespace orv::player
