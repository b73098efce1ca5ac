#pragma once

#include <array>

#include "data/Enums.h"
#include "engine/OrderedMap.h"

namespace orv {

/// A value or a factor for each of some attributes, in the order of the table that gave them.
using AttributeValues = OrderedMap<ObjectAttributeType, float>;

/// The nine attributes that equipment can carry, in the order of their table columns.
inline constexpr std::array BattleAttributes{
    ObjectAttributeType::Hp,        ObjectAttributeType::HpRecover,  ObjectAttributeType::Mp,
    ObjectAttributeType::MpRecover, ObjectAttributeType::Attack,     ObjectAttributeType::Defend,
    ObjectAttributeType::HitRatio,  ObjectAttributeType::DodgeRatio, ObjectAttributeType::CriticalRatio,
};

}  // namespace orv
