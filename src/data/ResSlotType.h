#pragma once

#include <boost/describe/enum.hpp>

namespace orv {

/// Where a grid slot lives.
BOOST_DEFINE_ENUM_CLASS(ResSlotType, Null, StoreHouseSlot, BagSlot, EquipmentSlot, GroceriesSlot, DealerSlot, SignIn);
/// What a click on a resource icon does. BatchAccess moves the whole stack between bag and store house.
BOOST_DEFINE_ENUM_CLASS(ResIconClickType, Null, OpenInfoUIForm, Selectable, BatchAccess);

}  // namespace orv
