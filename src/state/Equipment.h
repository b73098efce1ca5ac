// The current hero's worn pieces: which piece each part wears, and the changes that the game master's edits and
// blessings make to them. Every change here tells the forms, as the smithy's do.
#pragma once

#include <cstdint>
#include <vector>

#include "data/Enums.h"
#include "state/ResData.h"

namespace orv::Equipment {

/// Each worn piece once, in the order of the parts.
std::vector<const ResEquipmentData*> Worn();

/// The piece that the part wears, or 0.
std::int64_t GetHeroPositionEquipment(EquipPartType part);
std::int64_t GetHeroPositionEquipment(HeroProfessionType profession, EquipPartType part);
inline bool HasHeroPositionEquipment(EquipPartType part) { return GetHeroPositionEquipment(part) > 0; }
// Kept though only the tests call these two: the questions of the two hands, beside the one of any part.
inline bool HasMainWeapon() { return HasHeroPositionEquipment(EquipPartType::MainWeapon); }
inline bool HasAssistant() { return HasHeroPositionEquipment(EquipPartType::Assistant); }
bool HasHeroEquipment(std::int64_t resID);
bool HasHeroEquipment(HeroProfessionType profession, std::int64_t resID);
inline bool HasEquipmentOnHeroBody(std::int64_t resID) { return HasHeroEquipment(resID); }
/// Takes the piece off whichever part wears it.
void ClearHeroBodyEquipment(std::int64_t resID);

/// Every worn piece at the highest strengthen level.
void StrengthenWornToMax();
/// Every inlay slot of the worn pieces holds the gem of that row.
void InlayWorn(int gemDataRowID);

/// Sets a piece's strengthen level, kept within the table's levels.
void SetStrengthenLevel(std::int64_t resID, int level);
/// Gives a piece `count` new random attributes, kept within the configured most.
void RerollAttributes(std::int64_t resID, int count);

}  // namespace orv::Equipment
