// The box shop: its prices and timers, what it sells by itself, and the multi-open run.
#pragma once

#include <cstdint>

#include "data/Enums.h"

namespace orv::Boxes {

/// Whether the box shop's next level lacks nothing but its price.
bool IsShopUpgradeEarned();
std::int64_t GetPartBoxPrice(EquipPartType part);
float GetTimeBoxTimer(int number);
bool IsAutoSellQualityLevel(int qualityLevel);
bool IsAutoSellGradeLevel(int gradeLevel);
/// Starts a run of part boxes of `part`, when the shop's level, the gold and the bag allow it, or ends the run.
void StartOrStopShopMultiOpen(bool value, EquipPartType part);
bool IsMultiOpening();
/// The run's step of this frame: the state's clock calls it.
void ExcutePartBoxMultiOpen();

}  // namespace orv::Boxes
