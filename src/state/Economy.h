// The current hero's gold and power, and the game's statistics.
#pragma once

#include <cstdint>

#include "data/Enums.h"

namespace orv::Economy {

/// Credits income at once, with the hero's bonuses when `excuteBuff` is set, and logs it.
void AddGoldValue(std::int64_t goldValue, bool excuteBuff);
/// The way to give gold as a reward: opens the gold reward form, which settles the amount after its pop-in.
/// If the form never does, the gold is credited all the same, and always before a save.
void GrantGold(std::int64_t gold);
/// Credits the grant of that ticket, unless that has been done.
void SettleGold(int ticket);
void SettleAllGold();
/// Takes the price when the hero has it.
[[nodiscard]] bool SpendGold(std::int64_t price);
/// The gold that the time away pays at that power.
std::int64_t GetOffLineRewardGold(int power);
std::int64_t GetStatisticsValue(StatisticsType type);
void SetStatisticsValue(StatisticsType type, std::int64_t value);
void AddStatisticsValue(StatisticsType type, std::int64_t amount = 1);
/// Takes that much power, unless power is infinite today; false when there is too little.
bool ConsumePower(int consumeCount);
/// Changes the power by the offset, kept within 0 and the most.
void SetPowerValueOffset(int offsetValue);
bool TodayInfinitePower();
float ResumePowerCDTimePercent();

}  // namespace orv::Economy
