// What the road's doors cost.
#pragma once

namespace orv::Road {

/// Takes `Prices::Door` in power for walking through a door of the road, the dungeon's door too. Answers whether the
/// hero had it; power is free on a day of enough power adverts.
[[nodiscard]] bool PayDoor();

}  // namespace orv::Road
