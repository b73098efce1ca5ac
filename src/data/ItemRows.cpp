/*
 * Fills the rows of the bag's items from the cells of their tables. Each row moves the reader to
 * its first column with From, then takes the cells one after another, so the order of the names in
 * a Read call is the order of the columns. Cells that hold several values go through the small
 * Parse methods or through Split. A column added to a table needs its field at the same place
 * here, or all the later fields take their neighbours' cells.
 */
#include "data/ItemRows.h"

#include <algorithm>

#include "framework/CellReader.h"

namespace orv {

// The weight comes first in the cell. Attribute is left alone here, so the caller has to set it.
void EquipmentRandomPropertiesData::Parse(CellReader& fields) { fields.Read(Weight, MinValue, MaxValue); }

void RandomInlaySlotInfo::Parse(CellReader& fields) { fields.Read(SlotCount, Weight); }

void DREquipment::ParseDataRow(CellReader& cells) {
    cells.From(3).Read(NameLanguageKey, IconName, EquipmentMaterial, Part, Type);
    for (const ObjectAttributeType attribute : BattleAttributes) {
        // Relies on the order of the enum: the attributes before HitRatio are read as whole
        // numbers, and those from HitRatio on as fractions.
        const bool whole = attribute < ObjectAttributeType::HitRatio;
        AttributeSet[attribute] = whole ? static_cast<float>(cells.Next<int>()) : cells.Next<float>();
    }
    // The ranges form a second block of columns, after all the base values, so the two loops can't
    // be merged.
    for (const ObjectAttributeType attribute : BattleAttributes) {
        EquipmentRandomPropertiesData& range = RandomAttributeSet[attribute];
        range.Attribute = attribute;
        cells.Read(range);
    }
    cells.Read(RandomInlaySlotInfoSet, SellPrice, StrengthenBaseConsume, StrengthenConsumeRatio,
               StrengthenProbabilityRatio, StrengthenConsumeMagicLightCount, GradeLevel, DifficultyLevel, TimeBoxWeight,
               PartBoxWeight, AllowCollect, CollectReward, AddSlotConsumeGold, WashConsumeGoldBase,
               WashConsumeMagicLightBase, UpgradeConsumeGoldBase, UpgradeConsumeMoniBeadCount,
               UpgradeConsumeMagicLightBase, RecastConsumeGoldBase, RecastConsumeStrengthGemBase,
               RecastConsumeMagicLightBase, RecastConsumeStrengthStone, RecastConsumeHealthStone,
               RecastConsumeWisdomStone, RecastConsumeAgilityStone, RecastConsumeSpiritStone);
    // The weights play no part: choices of 0, 1 and 3 slots give 3. An empty list leaves the count
    // at 0.
    for (const RandomInlaySlotInfo& choice : RandomInlaySlotInfoSet) {
        MaxInlaySlotCount = std::max(MaxInlaySlotCount, choice.SlotCount);
    }
}

void DREquipmentStar::ParseDataRow(CellReader& cells) {
    cells.From(3).Read(StarColor);
    // There is one cell for each star count, 0 first. Each holds the factors in the order of
    // BattleAttributes, with "_" between them.
    for (int starCount = 0; starCount <= 5; ++starCount) {
        CellReader factors = cells.Split('_');
        for (const ObjectAttributeType attribute : BattleAttributes) {
            factors.Read(StarPropertiesRatioSet[starCount][attribute]);
        }
    }
}

void DRPotion::ParseDataRow(CellReader& cells) {
    cells.From(3).Read(NameLanguageKey, DescriptionLanguageKey, IconName, Level, TargetObjectSet, Attribute,
                       AttributeEffectValue, CDTime, CDChannelID, BuyPrice, SellPrice);
}

void DRInlayGem::ParseDataRow(CellReader& cells) {
    cells.From(3).Read(NameLanguageKey, DescriptionLanguageKey, IconName, Level, Gem, InlayAttribute,
                       AttributePointValue, SellPrice, InlayConsume);
}

void DRStrengthGem::ParseDataRow(CellReader& cells) {
    cells.From(3).Read(NameLanguageKey, DescriptionLanguageKey, IconName, Gem, SuitableStrengthLevelMin,
                       SuitableStrengthLevelMax, SellPrice);
}

void DRGeneralRes::ParseDataRow(CellReader& cells) {
    // Starts one cell earlier than the other items, because Remark is kept here.
    cells.From(2).Read(Remark, NameLanguageKey, DescriptionLanguageKey, IconName, ResFunction, Special,
                       AllowSetFunctionSlot, AllowSetStatus, AllowSell, AllowDelete, AllowTakeInStoreHouse,
                       ParameterValue, BuyPrice, SellPrice, ExplorationMapRandomRewardWeight);
}

}  // namespace orv
