// The tables of everything that lies in a bag. No two of these items share an id.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/AttributeValues.h"
#include "data/Enums.h"
#include "engine/OrderedMap.h"
#include "framework/DataRow.h"

namespace orv {

/// The chance and the inclusive range of one random attribute.
struct EquipmentRandomPropertiesData {
    ObjectAttributeType Attribute{};  ///< Given by the column, not by the cell.
    float Weight{};
    float MinValue{};
    float MaxValue{};

    void Parse(CellReader& fields);
};

struct RandomInlaySlotInfo {
    int SlotCount{};
    float Weight{};

    void Parse(CellReader& fields);
};

struct DREquipment : DataRow {
    std::string NameLanguageKey;
    std::string IconName;
    EquipmentMaterialType EquipmentMaterial{};
    EquipPartType Part{};
    EquipmentType Type{};
    AttributeValues AttributeSet;  ///< Before quality, strengthening and stars.
    OrderedMap<ObjectAttributeType, EquipmentRandomPropertiesData> RandomAttributeSet;
    std::vector<RandomInlaySlotInfo> RandomInlaySlotInfoSet;
    int MaxInlaySlotCount{};  ///< The largest SlotCount above; it has no cell.
    std::int64_t SellPrice{};
    std::int64_t StrengthenBaseConsume{};
    float StrengthenConsumeRatio{};
    float StrengthenProbabilityRatio{};
    int StrengthenConsumeMagicLightCount{};
    int GradeLevel{};
    int DifficultyLevel{};  ///< The lowest at which boxes yield it.
    float TimeBoxWeight{};
    float PartBoxWeight{};
    bool AllowCollect{};
    std::int64_t CollectReward{};
    std::int64_t AddSlotConsumeGold{};
    std::int64_t WashConsumeGoldBase{};
    int WashConsumeMagicLightBase{};
    std::int64_t UpgradeConsumeGoldBase{};  ///< The Upgrade columns price forging.
    int UpgradeConsumeMoniBeadCount{};
    int UpgradeConsumeMagicLightBase{};
    std::int64_t RecastConsumeGoldBase{};
    int RecastConsumeStrengthGemBase{};
    int RecastConsumeMagicLightBase{};
    int RecastConsumeStrengthStone{};
    int RecastConsumeHealthStone{};
    int RecastConsumeWisdomStone{};
    int RecastConsumeAgilityStone{};
    int RecastConsumeSpiritStone{};

    void ParseDataRow(CellReader& cells);
};

/// The id is the star level.
struct DREquipmentStar : DataRow {
    std::string StarColor;                                    ///< Hexadecimal, without "#".
    OrderedMap<int, AttributeValues> StarPropertiesRatioSet;  ///< Attribute factors by star count, 0 to 5.

    void ParseDataRow(CellReader& cells);
};

struct DRPotion : DataRow {
    std::string NameLanguageKey;
    std::string DescriptionLanguageKey;
    std::string IconName;
    int Level{};
    std::vector<ObjectType> TargetObjectSet;  ///< Who may drink it.
    ObjectAttributeType Attribute{};
    float AttributeEffectValue{};
    float CDTime{};
    int CDChannelID{};  ///< Potions of one channel share a cool-down.
    int BuyPrice{};
    std::int64_t SellPrice{};

    void ParseDataRow(CellReader& cells);
};

struct DRInlayGem : DataRow {
    std::string NameLanguageKey;
    std::string DescriptionLanguageKey;
    std::string IconName;
    int Level{};
    GemType Gem{};
    HeroAttributePointType InlayAttribute{};
    int AttributePointValue{};
    std::int64_t SellPrice{};
    std::int64_t InlayConsume{};

    void ParseDataRow(CellReader& cells);
};

/// The gem is needed to reach the strengthen levels from Min to Max, both included.
struct DRStrengthGem : DataRow {
    std::string NameLanguageKey;
    std::string DescriptionLanguageKey;
    std::string IconName;
    GemType Gem{};
    int SuitableStrengthLevelMin{};
    int SuitableStrengthLevelMax{};
    std::int64_t SellPrice{};

    void ParseDataRow(CellReader& cells);
};

struct DRGeneralRes : DataRow {
    std::string Remark;
    std::string NameLanguageKey;
    std::string DescriptionLanguageKey;
    std::string IconName;
    ResFunctionType ResFunction{};
    SpecialResType Special{};
    bool AllowSetFunctionSlot{};
    bool AllowSetStatus{};
    bool AllowSell{};
    bool AllowDelete{};
    bool AllowTakeInStoreHouse{};
    std::string ParameterValue;  ///< Some consumables read an integer here: growth, a skill id, a delay.
    int BuyPrice{};
    std::int64_t SellPrice{};
    float ExplorationMapRandomRewardWeight{};

    void ParseDataRow(CellReader& cells);
};

}  // namespace orv
