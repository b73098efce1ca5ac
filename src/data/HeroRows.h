// The tables of professions, scrolls, rebirths and partners.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/AttributeValues.h"
#include "data/Enums.h"
#include "engine/OrderedMap.h"
#include "framework/DataRow.h"

namespace orv {

/// One row for each profession.
struct DRHeroBaseProperties : DataRow {
    HeroProfessionType Profession{};
    std::vector<EquipmentMaterialType> EquipmentMaterial;  ///< What the profession may wear.
    std::string CharacterName;
    bool IsOpen{};
    bool Deblock{};  ///< Unlocked in a new save.
    int Hp{};
    int HpRecover{};
    int Mp{};
    int MpRecover{};
    int Attack{};
    int Defend{};
    float HitRatio{};
    float DodgeRatio{};
    float CriticalRatio{};
    int GoodEvil{};
    float OriginAttackCDTime{};
    float OriginMoveSpeed{};
    OrderedMap<HeroAttributePointType, AttributeValues> AttributeValueSet;  ///< What one point of each kind adds.

    void ParseDataRow(CellReader& cells);
};

/// The k-th scroll of a kind (from 0) gives AttributeValue - DescendingValue * k, but at least MinValue.
struct ScrollConfigData {
    ObjectAttributeType Attribute{};
    PropertiesScrollEffectType Effect{};
    float AttributeValue{};
    float DescendingValue{};
    float MinValue{};

    void Parse(CellReader& fields);
};

/// One row for each kind of scroll.
struct DRScrollConfig : DataRow {
    PropertiesScrollType Scroll{};
    std::vector<ScrollConfigData> ConfigDataSet;
    std::vector<float> SoulFavourWeightValueSet;  ///< By the hero's scroll favour, 0 to 2.

    void ParseDataRow(CellReader& cells);
};

/// The id is the rebirth count.
struct DRSamsaraConfig : DataRow {
    AttributeValues SamsaraPropertiesRatioSet;
    float DamageRatio{};
    float OffLineRewardPower{};

    void ParseDataRow(CellReader& cells);
};

/// The id is the partner's entity type id. The Base lists and the Set lists go by star level, from 0.
/// The upper bounds of the talent and message ranges are exclusive.
struct DRPartnerBaseProperties : DataRow {
    bool IsOpen{};
    bool IsDeblock{};                            ///< Owned by every hero from the start.
    OrderedMap<PartnerBuffType, float> BuffSet;  ///< The gold buff is a factor; the others are fractions.
    std::vector<int> BaseAttack;
    std::vector<float> BaseAttackSpeed;
    std::vector<float> BaseHit;
    std::vector<float> BaseCritical;
    std::vector<float> BaseGrowth;
    float MinAttackCDTime{};
    float MaxAttackCDTime{};
    int OriginTalentRandomMinValue{};
    int OriginTalentRandomMaxValue{};
    int OriginTalentToplimitMinValue{};
    int OriginTalentToplimitMaxValue{};
    std::vector<int> StarLevelTalentMaxValueSet;
    std::vector<std::int64_t> AdvanceConsumeSet;
    std::vector<std::int64_t> UpgradeStarLevelConsumeSet;
    int MaxSatiety{};
    int ConsumeSatietyCDTime{};
    int MessageRandomMinCDTime{};
    int MessageRandomMaxCDTime{};
    std::string MessageLanguageKey;  ///< A prefix, to which the number of the message is added.
    int MessageRandomMinIndex{};
    int MessageRandomMaxIndex{};
    int UpgradeNeedKillEnemyCount{};
    float UpgradeNeedKillEnemyRatio{};
    std::vector<int> MaxLevel;  ///< By rebirth count.
    float UpgradeAdvanceAttackRatio{};

    void ParseDataRow(CellReader& cells);
};

}  // namespace orv
