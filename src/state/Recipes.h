#pragma once

#include "data/ShopRows.h"

namespace orv::Recipes {

/// How much of a recipe's material the bag holds. Of equipment, only the pieces that meet the minimums count.
int CountInBag(const MadeNeedResInfo& need);

}  // namespace orv::Recipes
