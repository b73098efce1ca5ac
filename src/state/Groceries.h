// The grocer's goods: potions and general resources, bought for gold or given after an advert.
#pragma once

#include <cstdint>

#include "data/Enums.h"

namespace orv::Groceries {

/// Buys `count` units of a potion or general resource row at `Prices::Groceries`. Returns the id of the stack that took
/// them, or 0 when the bag had no room (a tip says so), the gold did not cover the price or `count` is not positive.
std::int64_t Buy(ResType res, int dataRowID, int count);
/// Gives `count` units as the advert's reward, when the bag has room. Returns the id as `Buy` does.
std::int64_t Claim(ResType res, int dataRowID, int count);

}  // namespace orv::Groceries
