#pragma once

namespace orv::Boxes {

/// Whether the box shop's next level lacks nothing but its price.
bool IsShopUpgradeEarned();

}  // namespace orv::Boxes
