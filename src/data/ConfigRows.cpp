#include "data/ConfigRows.h"

#include "framework/CellReader.h"

namespace orv {

void DRGameBaseConfig::ParseDataRow(CellReader& cells) {
    cells.From(2).Read(
        OriginProfession, OriginGold, BagGridCapacity, BagGridOriginDeblockedCapacity, GridMaxUnitCapacity,
        StoreHouseMaxCapacity, StoreHouseOriginDeblockedCapacity, UploadArchiveCDTime, DailyFreeDownLoadArchiveCount,
        ResetDailyDateHour, ResetDailyDateMinute, MaxPowerTopLimit, ResumePowerCDTime, AdResumePowerCount,
        DailyInfinitePowerAdCount, AdDeblockBagGridCount, AdDeblockStoreHouseGridCount,
        QualityLevelStrengthenConsumeRatio, EquipmentQualityLevelEffectRatioSet, EquipmentStrengthenLevelEffectRatio,
        MaxEquipmentQualityLevel, MaxEquipmentPropertiesLevel, RandomMinDamageRate, RandomMaxDamageRate, MinDamageValue,
        MaxDamageValue, CriticalDamagePower, TimeBoxAdAddSpeedTime, DailyTimeBoxAdCount, DailyFreeBoxAdCount,
        FreeBoxAdRewardCount, SignInADRewardPower, TurnTableDailyFreeCount, TurnTableDailyADCount,
        OriginAllowDrinkHpPotionMaxValue, AutoBattleDelayTime, CheckAutoFeedPartnerCDTime, MapLeftMovePoint,
        MapRightMovePoint, MapHeroBattlePoint, MapHeroStrongholdPoint, CheckAutoDrinkPotionCDTime,
        CheckAutoFireSkillCDTime, AutoFireSkillIntervalTime, MinOffLineTime, MaxOffLineTime, OffLineRewardAdClaimPower,
        OffLineTimeRewardGoldRatio, DeblockByworkNeedConsumeGold, OnlineRewardAdClaimPower, OnlineIncomeBuffPower,
        OnlineIncomeBuffAdTime, OnlineIncomeBuffMaxTime, DeblockTaskDailyNeedFinishTaskMainID);
}

void DRServerConfig::ParseDataRow(CellReader& cells) {
    cells.From(2).Read(TapClientID, TapLoginIsCN, TapLoginIsRoundCorner, COSBucket, COSScretId, COSSecretKey, COSRegion,
                       ArchiveBucketPath, ArchiveURL, COSURL);
}

}  // namespace orv
