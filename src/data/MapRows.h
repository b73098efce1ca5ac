// The tables of the adventure's maps and of the two side jobs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/DataRow.h"

namespace orv {

struct RandomEnemyInfo {
    int EnemyID{};
    float RandomWeight{};

    void Parse(CellReader& fields);
};

/// The id is the map number. Lists of numbers go by difficulty; grouped ones by rebirth count, then by difficulty.
/// The Strengthen columns are what each enemy killed adds to later enemies (takes off, for the wait time).
struct DRMap : DataRow {
    std::vector<int> MinNodeCount;
    std::vector<int> MaxNodeCount;
    std::vector<int> MinMysticalMapCount;  ///< Dealer nodes.
    std::vector<int> MaxMysticalMapCount;
    std::vector<int> MinEventCount;
    std::vector<int> MaxEventCount;
    std::vector<int> RandomOriginEmptyCount;  ///< Leading nodes that get no event and no dealer.
    std::vector<int> MaxRandomMapCount;       ///< How many looks a node can have.
    std::vector<RandomEnemyInfo> EnemyIDSet;
    std::vector<float> EnemyDropScrollProbability;
    std::vector<int> MaxDropScrollCount;
    std::vector<float> EnemyDropSoulProbability;
    std::vector<int> MaxDropSoulCount;
    GroupedList<float> EnemyHpStrengthen;
    GroupedList<float> EnemyRecoverHpStrengthen;
    GroupedList<float> EnemyMpStrengthen;
    GroupedList<float> EnemyRecoverMpStrengthen;
    GroupedList<float> EnemyAttackStrengthen;
    GroupedList<float> EnemyDefendStrengthen;
    GroupedList<float> EnemyDamageStrengthen;
    GroupedList<float> EnemyHitRatioStrengthen;
    GroupedList<float> EnemyDodgeRatioStrengthen;
    GroupedList<float> EnemyCriticalRatioStrengthen;
    GroupedList<float> EnemyAttackBaseWaitTimeStrengthen;
    int DeblockNeedDifficultyLevel{};
    std::vector<float> DifficultyLevelOffLineRewardRatioSet;
    int MusicID{};
    bool AddDifficultyLevel{};    ///< Finishing the map raises the difficulty.
    bool DungeonOrGround{};       ///< True for a dungeon map.
    bool BackOriginStronghold{};  ///< Finishing the map leads back to map 0.
    int GoHomeScrollMapID{};

    void ParseDataRow(CellReader& cells);
};

/// The id is the difficulty level.
struct DRDifficultyLevel : DataRow {
    float PartnerAttackRatio{};
    float PartnerAttackSpeedRatio{};
    float PartnerHitRatio{};
    float PartnerCriticalRatio{};
    float PartnerGrowthRatio{};
    float EnemyDropGoldRatio{};

    void ParseDataRow(CellReader& cells);
};

struct DRExplorationMap : DataRow {
    std::string Remark;
    std::string LanguageKey;
    bool Deblock{};  ///< Unlocked in a new save.
    std::int64_t DeblockConsume{};
    float AdvanceGoldPercent{};  ///< Extra gold, as a fraction.

    void ParseDataRow(CellReader& cells);
};

/// One level of the exploring pet. Stamina, gold and resources each read the row of their own level.
struct DRPaoPao : DataRow {
    std::string Remark;
    int Level{};
    float ExplorationStamina{};  ///< The longest exploration, in seconds.
    std::int64_t UpgradeExplorationStaminaConsume{};
    float ExplorationGold{};  ///< Per second.
    std::int64_t UpgradeExplorationGoldConsume{};
    float ExplorationResCDTime{};
    int ExplorationResCapacity{};  ///< Most kinds of resource held at once.
    std::int64_t UpgradeExplorationResConsume{};

    void ParseDataRow(CellReader& cells);
};

/// One level of the fishing boat.
struct DRPigboatLevel : DataRow {
    int Level{};
    std::int64_t UpgradeConsumeGold{};
    int AttackValue{};
    std::int64_t RepairDivingdePrice{};  ///< For a full repair of the diving suit.
    std::int64_t BuyFishArrowPrice{};
    int MaxFishArrowCount{};

    void ParseDataRow(CellReader& cells);
};

/// The id is the GeneralRes id of the catch.
struct DRFishConfig : DataRow {
    int Hp{};
    float HpRecoverCDTime{};
    int HpRecover{};
    int Defend{};

    void ParseDataRow(CellReader& cells);
};

}  // namespace orv
