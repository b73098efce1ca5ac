// The two tables of global settings. Only the first row of each counts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "engine/Math.h"
#include "framework/DataRow.h"

namespace orv {

/// Times are in seconds. "Power" is the hero's stamina, except at the end of a reward's or buff's name: a multiplier.
struct DRGameBaseConfig : DataRow {
    HeroProfessionType OriginProfession{};
    std::int64_t OriginGold{};
    int BagGridCapacity{};
    int BagGridOriginDeblockedCapacity{};
    int GridMaxUnitCapacity{};  ///< Most units of a stackable resource in one grid.
    int StoreHouseMaxCapacity{};
    int StoreHouseOriginDeblockedCapacity{};
    int UploadArchiveCDTime{};
    int DailyFreeDownLoadArchiveCount{};
    int ResetDailyDateHour{};
    int ResetDailyDateMinute{};
    int MaxPowerTopLimit{};
    int ResumePowerCDTime{};
    int AdResumePowerCount{};
    int DailyInfinitePowerAdCount{};
    int AdDeblockBagGridCount{};
    int AdDeblockStoreHouseGridCount{};
    float QualityLevelStrengthenConsumeRatio{};
    std::vector<float> EquipmentQualityLevelEffectRatioSet;  ///< By quality level.
    float EquipmentStrengthenLevelEffectRatio{};
    int MaxEquipmentQualityLevel{};
    int MaxEquipmentPropertiesLevel{};
    float RandomMinDamageRate{};
    float RandomMaxDamageRate{};
    int MinDamageValue{};
    int MaxDamageValue{};
    float CriticalDamagePower{};
    int TimeBoxAdAddSpeedTime{};
    int DailyTimeBoxAdCount{};
    int DailyFreeBoxAdCount{};
    int FreeBoxAdRewardCount{};
    int SignInADRewardPower{};
    int TurnTableDailyFreeCount{};
    int TurnTableDailyADCount{};
    GroupedList<int> OriginAllowDrinkHpPotionMaxValue;  ///< Hit points per map, by rebirth count and difficulty.
    int AutoBattleDelayTime{};
    int CheckAutoFeedPartnerCDTime{};
    Vec2 MapLeftMovePoint{};
    Vec2 MapRightMovePoint{};
    Vec2 MapHeroBattlePoint{};
    Vec2 MapHeroStrongholdPoint{};
    float CheckAutoDrinkPotionCDTime{};
    float CheckAutoFireSkillCDTime{};
    float AutoFireSkillIntervalTime{};
    int MinOffLineTime{};
    int MaxOffLineTime{};
    int OffLineRewardAdClaimPower{};
    float OffLineTimeRewardGoldRatio{};
    std::int64_t DeblockByworkNeedConsumeGold{};
    int OnlineRewardAdClaimPower{};
    int OnlineIncomeBuffPower{};
    int OnlineIncomeBuffAdTime{};
    int OnlineIncomeBuffMaxTime{};
    int DeblockTaskDailyNeedFinishTaskMainID{};

    void ParseDataRow(CellReader& cells);
};

/// The two credentials ship empty: they are only a fallback for the configuration file's. Never log them.
/// The archive patterns take {0} publisher, {1} channel, {2} platform and {3} file name.
struct DRServerConfig : DataRow {
    std::string TapClientID;
    bool TapLoginIsCN{};
    bool TapLoginIsRoundCorner{};
    std::string COSBucket;
    std::string COSScretId;
    std::string COSSecretKey;
    std::string COSRegion;
    std::string ArchiveBucketPath;
    std::string ArchiveURL;
    std::string COSURL;

    void ParseDataRow(CellReader& cells);
};

}  // namespace orv
