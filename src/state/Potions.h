// The cooldowns of the potion channels, and how much HP potions may restore on one map.
#pragma once

#include <cstdint>

namespace orv::Potions {

bool PotionCDTimeIsReady(std::int64_t resID);
bool PotionCDTimeIsReadyByDataRowId(int dataRowID);
/// Rises from 0 to 1 as the channel cools down.
float GetPotionCDTimePercent(int channel);
float GetPotionSurplusCDTime(int channel);
/// Starts the cooldown of the potion's channel, unless it is still cooling down.
bool StartPotionCDTime(std::int64_t resID);
/// The allowance of one map before the Rescue perk.
int OriginMapDrinkHpPotion();
/// The HP that potions may restore on one map, and what is left of it.
int MapDrinkHpPotion();
int SurplusMapDrinkHpPotion();
void SetBattleMapHpPotionDrinkCount(int value);

}  // namespace orv::Potions
