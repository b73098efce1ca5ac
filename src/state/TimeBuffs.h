// The current hero's timed buffs: each kind held once, counted down by the state's clock.
#pragma once

#include "data/BuffData.h"

namespace orv::TimeBuffs {

/// Holds `buffInfo` in place of any buff of its kind.
void AddHeroTimeBuff(const TimeBuffInfo& buffInfo);
void ClearHeroTimeBuff();

}  // namespace orv::TimeBuffs
