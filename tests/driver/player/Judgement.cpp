/*
 * Reads the game's state and turns it into yes-or-no answers, prices and rankings. Two chains
 * carry most of the weight: Affords sets a price against the gold left over by SavingsGoal, which
 * depends on the main task and the shop, and IsBetterThanWorn compares two pieces through Worth.
 * Results are worked out afresh on each call, so an answer holds only until the next purchase,
 * change of equipment or finished task.
 */
#include "driver/player/Judgement.h"

#include "battle/HeroBaseEntity.h"
#include "state/Boxes.h"
#include "state/Equipment.h"
#include "state/HeroValues.h"
#include "state/PartnerGrowth.h"
#include "state/Partners.h"
#include "ui/windows/TaskRequirement.h"

namespace orv::player {
namespace {

using Attribute = ObjectAttributeType;

/// The share of his gold that the player spends on other things while he saves up.
constexpr float PocketMoney = 0.1f;

/// How much a fight gains when an attribute doubles.
constexpr std::pair<Attribute, float> AttributeWeights[] = {
    {Attribute::Attack, 1.3f},    {Attribute::Hp, 1},           {Attribute::Defend, 0.5f},
    {Attribute::HpRecover, 0.2f}, {Attribute::HitRatio, 0.15f}, {Attribute::DodgeRatio, 0.2f},
    {Attribute::Mp, 0.05f},       {Attribute::MpRecover, 0.1f}, {Attribute::CriticalRatio, 0.1f},
};

float Worth(const ResEquipmentData& piece, int strengthenLevel) {
    float worth = 0;
    for (const auto& [attribute, weight] : AttributeWeights) {
        float value = HeroValues::GetEquipmentFixedPropertiesValue(ValueOr(RowOf(piece).AttributeSet, attribute),
                                                                   piece.QualityLevel, strengthenLevel, attribute,
                                                                   piece.StarLevel, piece.StarCount);
        for (const RandomAttributeData& rolled : piece.RandomAttribute) {
            if (rolled.Attribute != attribute) continue;
            value += HeroValues::GetEquipmentRandomPropertiesValue(rolled.Value, attribute, piece.StarLevel,
                                                                   piece.StarCount);
        }
        // Dividing by origin value plus equipment value makes unlike attributes comparable, as a
        // relative gain. With 100 from origin, 300 from equipment and 40 Attack on the piece, the
        // term is 1.3 * 40 / 400 = 0.13.
        worth += weight * value /
                 (HeroValues::GetOriginValue(attribute) + HeroValues::GetEquipmentPropertiesValue(attribute));
    }
    return worth;
}

// A partner star asked for by the main task comes before the shop. The shop's price counts only
// when the upgrade has been earned and opens a higher grade; otherwise nothing is held back.
std::int64_t SavingsGoal() {
    if (TaskAsks(TaskRequirementType::UpgradePartnerStarLevel)) return PartnerStepPrice();
    const bool isUpgradeDue = Boxes::IsShopUpgradeEarned() && ShopUpgradeOpensGrade();
    return isUpgradeDue ? Tables().GetShopLevel(State().ShopLevel())->UpgradeConsumeGold : 0;
}

}  // namespace

bool IsHeroAtRest() { return State().Hero() && !State().Hero()->IsDeath() && !State().Hero()->IsMoving(); }

const DRTaskMain& MainTask() { return *Tables().GetTaskMain(State().CurrentTaskMainID()); }

bool IsMainTaskMet() {
    const DRTaskMain& task = MainTask();
    const int count = State().CurrentTaskMainRequirementCount();
    return JudgeTask(TaskKind::Main, task.Requirement, task.RequirementParameterSet, count).IsMet;
}

bool TaskAsks(TaskRequirementType requirement) { return MainTask().Requirement == requirement && !IsMainTaskMet(); }

// The order of the tests matters: the first parameter is read as a map number only once the task
// is known to be FinishMap.
bool TaskAsksGroundMap() {
    return TaskAsks(TaskRequirementType::FinishMap) &&
           MainTask().RequirementParameterSet.front() == Tables().MaxDungeonMapCount;
}

bool Affords(std::int64_t price, float share) {
    const double gold = State().CurrentHeroGold();
    // The larger of the two amounts keeps a tenth of the gold spendable even when the goal is out
    // of reach. With 1000 gold and a goal of 800, 200 is free, and a share of 0.5 allows 100. With
    // a goal of 950, the floor of about 100 applies and the same share allows 50.
    return price <= share * std::max(gold - SavingsGoal(), gold * PocketMoney);
}

bool Affords(const Cost& cost, float share) { return cost.IsAffordable() && Affords(cost.Gold, share); }

// A partner must be selected, since the data is dereferenced unchecked. Below the cap the next
// step is an advance, otherwise an upgrade, and each has its own price.
std::int64_t PartnerStepPrice() {
    const PartnerData& partner = *Partners::GetSelectedPartnerData();
    return HasLimitBelowCap(partner) ? Partners::GetPartnerAdvanceConsume(partner.ResID)
                                     : Partners::GetPartnerUpgradeConsume(partner.ResID);
}

const DREquipment& RowOf(const ResEquipmentData& piece) { return *Tables().GetEquipment(piece.DataRowId); }

const ResEquipmentData* WornOn(EquipPartType part) {
    return MyGameEntry::MyRes->GetEquipmentData(Equipment::GetHeroPositionEquipment(part));
}

std::vector<const ResEquipmentData*> WornPieces() {
    std::vector<const ResEquipmentData*> pieces;
    for (const auto& part : Enumerators<EquipPartType>) {
        if (const ResEquipmentData* piece = WornOn(part.value)) pieces.push_back(piece);
    }
    return pieces;
}

std::vector<const ResEquipmentData*> PiecesInBag() {
    std::vector<const ResEquipmentData*> pieces;
    for (const auto& [number, grid] : State().Bag()) {
        if (const ResEquipmentData* piece = MyGameEntry::MyRes->GetEquipmentData(grid.ResID)) pieces.push_back(piece);
    }
    return pieces;
}

/// A new piece can be strengthened too, so it is credited with half of what the worn one has had. One that was taken
/// off stays off.
bool IsBetterThanWorn(const ResEquipmentData& piece) {
    if (!Contains(State().CurrentHeroEquipmentMaterial(), RowOf(piece).EquipmentMaterial)) return false;
    const ResEquipmentData* worn = WornOn(RowOf(piece).Part);
    if (!worn) return true;
    // Comparing IDs keeps two pieces from replacing each other in turn: with 57 worn, piece 41 is
    // refused whatever its worth.
    if (piece.ResID < worn->ResID) return false;
    // Stars are for good, so they go on the last grade, however polished the old piece is.
    const int gradesGained = RowOf(piece).GradeLevel - RowOf(*worn).GradeLevel;
    // After a rebirth, a difference in grade settles the matter alone; Worth decides only between
    // equal grades.
    if (State().SamsaraCount() > 0 && gradesGained != 0) return gradesGained > 0;
    // The credit never lowers a piece's own level. Against a worn piece at level 8, a new one at 0
    // is judged as if at 4, and one at 6 stays at 6.
    return Worth(piece, std::max(piece.StrengthenLevel, worn->StrengthenLevel / 2)) >
           Worth(*worn, worn->StrengthenLevel);
}

int GradeOnSale() { return Tables().GetShopLevel(State().ShopLevel())->DeblockEquipmentGradeLevel; }

// At the last shop level there is no next row, and the answer is false.
bool ShopUpgradeOpensGrade() {
    const DRShopLevel* next = Tables().GetShopLevel(State().ShopLevel() + 1);
    return next && next->DeblockEquipmentGradeLevel > GradeOnSale();
}

/// The strongest that is not mostly wasted.
const DRPotion& FittingPotion(Attribute attribute) {
    // The first row for the attribute is taken whatever its strength, and later rows replace it
    // only within the limit, so "strongest" relies on the table listing potions from weak to
    // strong. With a limit of 300 and effects of 100, 250 and 500, the 250 is chosen. Attributes
    // with a limit of 0 keep their first row unless a later effect is 0 or less.
    const int limit = attribute == Attribute::Hp   ? HeroValues::MaxHp()
                      : attribute == Attribute::Mp ? HeroValues::MaxMp() / 2
                                                   : 0;
    const DRPotion* fitting = nullptr;
    for (const auto& [id, row] : Tables().AllPotion) {
        if (row->Attribute == attribute && (!fitting || row->AttributeEffectValue <= limit)) fitting = row;
    }
    return *fitting;
}

bool CanBeForged(const ResEquipmentData& piece) {
    return piece.QualityLevel < Tables().GameConfig->MaxEquipmentQualityLevel;
}

// With two rebirths, a piece at star level 1 qualifies whatever its count, and one at level 2 only
// while its count is below the maximum.
bool CanTakeStar(const ResEquipmentData& piece) {
    return State().SamsaraCount() > 0 &&
           (piece.StarLevel < State().SamsaraCount() || piece.StarCount < Tables().MaxEquipmentStarCount);
}

// Adds up one recast for each worn piece that can take a star: two such pieces that take 3 units
// each make 6. Before the first rebirth the sum is 0.
int NeededForStars(int dataRowID) {
    int needed = 0;
    for (const ResEquipmentData* piece : WornPieces()) {
        for (const MaterialCost& material : Prices::Recast(*piece).Materials) {
            if (material.DataRowID == dataRowID && CanTakeStar(*piece)) needed += material.Count;
        }
    }
    return needed;
}

}  // namespace orv::player
