// The current hero's quick bar: what each slot holds.
#pragma once

#include "state/HeroData.h"

namespace orv::FunctionSlots {

/// Null for an empty slot.
const HeroFunctionSlotData* GetFunctionSlotData(int slot);
bool HasFunctionSlotTargetID(int targetID);

}  // namespace orv::FunctionSlots
