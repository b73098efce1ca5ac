/*
 * Fills the hero, scroll, samsara and partner rows from table cells. From(3) sets the start, and
 * each later read goes on where the last one stopped, so adding, dropping or reordering a read
 * shifts everything after it.
 */
#include "data/HeroRows.h"

#include "framework/CellReader.h"

namespace orv {

void DRHeroBaseProperties::ParseDataRow(CellReader& cells) {
    cells.From(3).Read(Profession, EquipmentMaterial, CharacterName, IsOpen, Deblock, Hp, HpRecover, Mp, MpRecover,
                       Attack, Defend, HitRatio, DodgeRatio, CriticalRatio, GoodEvil, OriginAttackCDTime,
                       OriginMoveSpeed);
    using enum HeroAttributePointType;
    // The attribute points follow OriginMoveSpeed in exactly this order; the loop decides which
    // column belongs to which point.
    for (const HeroAttributePointType point : {Strength, Health, Wisdom, Agility, Spirit}) {
        cells.Read(AttributeValueSet[point]);
    }
}

void ScrollConfigData::Parse(CellReader& fields) {
    fields.Read(Attribute, Effect, AttributeValue, DescendingValue, MinValue);
}

void DRScrollConfig::ParseDataRow(CellReader& cells) {
    cells.From(3).Read(Scroll, ConfigDataSet);
    cells.ReadSpread(SoulFavourWeightValueSet, 3);
}

void DRSamsaraConfig::ParseDataRow(CellReader& cells) {
    cells.From(3);
    // The order of BattleAttributes is the column order here, so changing that list also changes
    // how this table is read.
    for (const ObjectAttributeType attribute : BattleAttributes) cells.Read(SamsaraPropertiesRatioSet[attribute]);
    cells.Read(DamageRatio, OffLineRewardPower);
}

void DRPartnerBaseProperties::ParseDataRow(CellReader& cells) {
    // Shared by the three lists below, whose values belong to star levels 0 to 5. The length of
    // StarLevelTalentMaxValueSet later sets PartnerMaxStarLevel, so the table and this number must
    // change together.
    constexpr std::size_t starLevels = 6;
    cells.From(3).Read(IsOpen, IsDeblock, BuffSet, BaseAttack, BaseAttackSpeed, BaseHit, BaseCritical, BaseGrowth,
                       MinAttackCDTime, MaxAttackCDTime, OriginTalentRandomMinValue, OriginTalentRandomMaxValue,
                       OriginTalentToplimitMinValue, OriginTalentToplimitMaxValue);
    cells.ReadSpread(StarLevelTalentMaxValueSet, starLevels);
    cells.ReadSpread(AdvanceConsumeSet, starLevels);
    cells.ReadSpread(UpgradeStarLevelConsumeSet, starLevels);
    cells.Read(MaxSatiety, ConsumeSatietyCDTime, MessageRandomMinCDTime, MessageRandomMaxCDTime, MessageLanguageKey,
               MessageRandomMinIndex, MessageRandomMaxIndex, UpgradeNeedKillEnemyCount, UpgradeNeedKillEnemyRatio,
               MaxLevel, UpgradeAdvanceAttackRatio);
}

}  // namespace orv
