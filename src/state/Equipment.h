// The current hero's worn pieces: read, and changed by the game master's edits and by blessings. Every change here
// tells the forms, as the smithy's do.
#pragma once

#include <cstdint>
#include <vector>

#include "state/ResData.h"

namespace orv::Equipment {

/// Each worn piece once, in the order of the parts.
std::vector<const ResEquipmentData*> Worn();

/// Every worn piece at the highest strengthen level.
void StrengthenWornToMax();
/// Every inlay slot of the worn pieces holds the gem of that row.
void InlayWorn(int gemDataRowID);

/// Sets a piece's strengthen level, kept within the table's levels.
void SetStrengthenLevel(std::int64_t resID, int level);
/// Gives a piece `count` new random attributes, kept within the configured most.
void RerollAttributes(std::int64_t resID, int count);

}  // namespace orv::Equipment
