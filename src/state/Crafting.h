// Whether the smith can take a piece any further, cost aside. A form offers, and the rule allows, by the same answer.
#pragma once

namespace orv {

struct ResEquipmentData;

namespace Crafting {

bool CanStrengthen(const ResEquipmentData& piece);
bool CanAddSlot(const ResEquipmentData& piece);
bool CanWash(const ResEquipmentData& piece);
bool CanForge(const ResEquipmentData& piece);
/// Each rebirth of the current hero opens one star level.
bool CanRecast(const ResEquipmentData& piece);

}  // namespace Crafting
}  // namespace orv
