// What the reference player sees, and what it thinks things are worth. Nothing here acts.
#pragma once

#include <cstdint>
#include <vector>

#include "common/MyGameEntry.h"
#include "data/DataTableCacheComponent.h"
#include "engine/Containers.h"
#include "state/Bag.h"
#include "state/GameDataComponent.h"
#include "state/Prices.h"
#include "state/ResComponent.h"

namespace orv::player {

constexpr int HammerRow = 10078;

inline GameDataComponent& State() { return *MyGameEntry::MyGameData; }
inline const DataTableCacheComponent& Tables() { return *MyGameEntry::MyDataTable; }
inline int Owned(int dataRowID) { return Bag::GetBagResCountByDataRowID(dataRowID); }

/// Alive, and not walking.
bool IsHeroAtRest();

const DRTaskMain& MainTask();
bool IsMainTaskMet();
/// Whether the main task still waits for that.
bool TaskAsks(TaskRequirementType requirement);
bool TaskAsksGroundMap();

/// Whether the price is at most that share of the gold that is not being saved up for something.
bool Affords(std::int64_t price, float share);
/// The same, and the bag holds the materials.
bool Affords(const Cost& cost, float share);
/// The price of the selected partner's next step towards a star.
std::int64_t PartnerStepPrice();

const DREquipment& RowOf(const ResEquipmentData& piece);
/// Null for a bare part.
const ResEquipmentData* WornOn(EquipPartType part);
std::vector<const ResEquipmentData*> WornPieces();
std::vector<const ResEquipmentData*> PiecesInBag();
bool IsBetterThanWorn(const ResEquipmentData& piece);
/// The highest grade that the boxes give now.
int GradeOnSale();
bool ShopUpgradeOpensGrade();

/// The row of the potion for that attribute that suits the hero, or the partner, as he is now.
const DRPotion& FittingPotion(ObjectAttributeType attribute);
bool CanBeForged(const ResEquipmentData& piece);
/// Whether the piece has fewer stars than the hero's rebirths allow.
bool CanTakeStar(const ResEquipmentData& piece);
/// The units of a material that the worn pieces' next stars take.
int NeededForStars(int dataRowID);

}  // namespace orv::player
