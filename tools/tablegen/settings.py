"""The one row of global settings. Times are in seconds."""

from . import curves

GROUND_Y = -3.5


def game_base_config():
    yield {
        "Id": 1,
        "OriginProfession": "Soldier",
        "OriginGold": 2000,
        "BagGridCapacity": 120,
        "BagGridOriginDeblockedCapacity": 72,
        "GridMaxUnitCapacity": 999,
        "StoreHouseMaxCapacity": 80,
        "StoreHouseOriginDeblockedCapacity": 40,
        "UploadArchiveCDTime": 120,
        "DailyFreeDownLoadArchiveCount": 3,
        "ResetDailyDateHour": 5,
        "ResetDailyDateMinute": 0,
        # A door costs one power and a node takes longer than a point's return: only events drain it.
        "MaxPowerTopLimit": 200,
        "ResumePowerCDTime": 5,
        "AdResumePowerCount": 80,
        "DailyInfinitePowerAdCount": 5,
        "AdDeblockBagGridCount": 8,
        "AdDeblockStoreHouseGridCount": 8,
        "QualityLevelStrengthenConsumeRatio": 1.1,
        "EquipmentQualityLevelEffectRatioSet": curves.QUALITY_BONUS,
        "EquipmentStrengthenLevelEffectRatio": curves.STRENGTHEN_GROWTH,
        "MaxEquipmentQualityLevel": len(curves.QUALITY_BONUS) - 1,
        "MaxEquipmentPropertiesLevel": 6,
        "RandomMinDamageRate": 0.9,
        "RandomMaxDamageRate": 1.1,
        "MinDamageValue": 1,
        "MaxDamageValue": 500_000_000,
        "CriticalDamagePower": 1.8,
        "TimeBoxAdAddSpeedTime": 1800,
        "DailyTimeBoxAdCount": 5,
        "DailyFreeBoxAdCount": 3,
        "FreeBoxAdRewardCount": 5,
        "SignInADRewardPower": 2,
        "TurnTableDailyFreeCount": 3,
        "TurnTableDailyADCount": 5,
        "OriginAllowDrinkHpPotionMaxValue": curves.by_stage(
            lambda r, d: curves.price(curves.POTION_ALLOWANCE * curves.stage_strength(r, d))
        ),
        "AutoBattleDelayTime": 2,
        "CheckAutoFeedPartnerCDTime": 5,
        "MapLeftMovePoint": (-9, GROUND_Y, 0),
        "MapRightMovePoint": (9, GROUND_Y, 0),
        "MapHeroBattlePoint": (-2, GROUND_Y, 0),
        "MapHeroStrongholdPoint": (0, GROUND_Y, 0),
        "CheckAutoDrinkPotionCDTime": 0.5,
        "CheckAutoFireSkillCDTime": 0.5,
        "AutoFireSkillIntervalTime": 1.5,
        "MinOffLineTime": 300,
        "MaxOffLineTime": 8 * 3600,
        "OffLineRewardAdClaimPower": 2,
        "OffLineTimeRewardGoldRatio": curves.OFFLINE_GOLD_PER_SECOND,
        "DeblockByworkNeedConsumeGold": 20_000,
        "OnlineRewardAdClaimPower": 2,
        "OnlineIncomeBuffPower": 2,
        "OnlineIncomeBuffAdTime": 1800,
        "OnlineIncomeBuffMaxTime": 4 * 3600,
        "DeblockTaskDailyNeedFinishTaskMainID": 8,
    }
