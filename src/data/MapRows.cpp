/*
 * Fills the rows of the maps, difficulty levels, exploration and fishing from the cells of their
 * tables. Each method picks its first column and then reads straight on, so the names must stand
 * in the order of the columns. Two numbers swapped here would still compile and load, each with
 * the other's value.
 */
#include "data/MapRows.h"

#include "framework/CellReader.h"

namespace orv {

// The id comes before the weight.
void RandomEnemyInfo::Parse(CellReader& fields) { fields.Read(EnemyID, RandomWeight); }

void DRMap::ParseDataRow(CellReader& cells) {
    // Each lower bound stands before its upper bound.
    cells.From(3).Read(MinNodeCount, MaxNodeCount, MinMysticalMapCount, MaxMysticalMapCount, MinEventCount,
                       MaxEventCount, RandomOriginEmptyCount, MaxRandomMapCount, EnemyIDSet, EnemyDropScrollProbability,
                       MaxDropScrollCount, EnemyDropSoulProbability, MaxDropSoulCount, EnemyHpStrengthen,
                       EnemyRecoverHpStrengthen, EnemyMpStrengthen, EnemyRecoverMpStrengthen, EnemyAttackStrengthen,
                       EnemyDefendStrengthen, EnemyDamageStrengthen, EnemyHitRatioStrengthen, EnemyDodgeRatioStrengthen,
                       EnemyCriticalRatioStrengthen, EnemyAttackBaseWaitTimeStrengthen, DeblockNeedDifficultyLevel,
                       DifficultyLevelOffLineRewardRatioSet, MusicID, AddDifficultyLevel, DungeonOrGround,
                       BackOriginStronghold, GoHomeScrollMapID);
}

void DRDifficultyLevel::ParseDataRow(CellReader& cells) {
    cells.From(3).Read(PartnerAttackRatio, PartnerAttackSpeedRatio, PartnerHitRatio, PartnerCriticalRatio,
                       PartnerGrowthRatio, EnemyDropGoldRatio);
}

void DRExplorationMap::ParseDataRow(CellReader& cells) {
    // Starts at cell 2, as DRPaoPao does, because both keep the Remark; the other rows here start
    // at 3.
    cells.From(2).Read(Remark, LanguageKey, Deblock, DeblockConsume, AdvanceGoldPercent);
}

void DRPaoPao::ParseDataRow(CellReader& cells) {
    // Stamina and gold are each followed by the cost of raising them, but the last cost comes
    // after two values, the cool-down and the capacity.
    cells.From(2).Read(Remark, Level, ExplorationStamina, UpgradeExplorationStaminaConsume, ExplorationGold,
                       UpgradeExplorationGoldConsume, ExplorationResCDTime, ExplorationResCapacity,
                       UpgradeExplorationResConsume);
}

void DRPigboatLevel::ParseDataRow(CellReader& cells) {
    cells.From(3).Read(Level, UpgradeConsumeGold, AttackValue, RepairDivingdePrice, BuyFishArrowPrice,
                       MaxFishArrowCount);
}

// The time between recoveries comes before the amount recovered.
void DRFishConfig::ParseDataRow(CellReader& cells) { cells.From(3).Read(Hp, HpRecoverCDTime, HpRecover, Defend); }

}  // namespace orv
