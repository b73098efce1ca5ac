// The saved registry of owned resources, "MyResData". Grids hold only ids and counts; the rest is here.
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "data/Enums.h"
#include "state/GameData.h"
#include "state/HeroData.h"

namespace orv {

struct RandomAttributeData {
    ObjectAttributeType Attribute{};
    float Value{};

    bool operator==(const RandomAttributeData&) const = default;
};
BOOST_DESCRIBE_STRUCT(RandomAttributeData, (), (Attribute, Value))

struct ResEquipmentData {
    std::int64_t ResID{};
    int DataRowId{};
    int QualityLevel{};
    int StrengthenLevel{};
    std::vector<RandomAttributeData> RandomAttribute;
    int WashPropertiesCount{};
    /// The gem row in each slot; 0 when empty.
    std::vector<int> InlayAttribute;
    int StarLevel{};
    int StarCount{};

    int PropertiesLevel() const { return static_cast<int>(RandomAttribute.size()); }
    int SlotCount() const { return static_cast<int>(InlayAttribute.size()); }

    bool operator==(const ResEquipmentData&) const = default;
};
BOOST_DESCRIBE_STRUCT(ResEquipmentData, (),
                      (ResID, DataRowId, QualityLevel, StrengthenLevel, RandomAttribute, WashPropertiesCount,
                       InlayAttribute, StarLevel, StarCount))

struct PotionData {
    std::int64_t ResID{};
    int DataRowId{};
};
BOOST_DESCRIBE_STRUCT(PotionData, (), (ResID, DataRowId))

struct GemData {
    std::int64_t ResID{};
    GemType Gem{};
    int DataRowId{};
};
BOOST_DESCRIBE_STRUCT(GemData, (), (ResID, Gem, DataRowId))

struct GeneralResData {
    std::int64_t ResID{};
    int DataRowId{};
};
BOOST_DESCRIBE_STRUCT(GeneralResData, (), (ResID, DataRowId))

/// Ids only grow, so the order of the keys is the order of creation.
struct AllResData {
    std::int64_t ResSerialID = 1;
    std::map<std::int64_t, ResEquipmentData> AllEquipmentDatas;
    std::map<std::int64_t, PotionData> AllPotionDatas;
    std::map<std::int64_t, GemData> AllGemDatas;
    std::map<std::int64_t, GeneralResData> AllGeneralResDatas;
    std::vector<std::int64_t> CachedEquipmentDataSet;
    /// Equipment that the next load removes.
    std::vector<std::int64_t> TemporaryEquipmentDataSet;
};
BOOST_DESCRIBE_STRUCT(AllResData, (),
                      (ResSerialID, AllEquipmentDatas, AllPotionDatas, AllGemDatas, AllGeneralResDatas,
                       CachedEquipmentDataSet, TemporaryEquipmentDataSet))

/// Where a withheld record lay.
struct WithheldPlace {
    std::int64_t ResID{};
    /// The hero who wore or carried it; none in the store house.
    std::optional<HeroProfessionType> Hero;
    /// The part on which it was worn; none in a grid.
    std::optional<EquipPartType> Part;
    int GridID{};
    int Count{};

    bool operator==(const WithheldPlace&) const = default;
};
BOOST_DESCRIBE_STRUCT(WithheldPlace, (), (ResID, Hero, Part, GridID, Count))

/// A gem inlaid in a piece, whose row the tables do not list.
struct WithheldInlay {
    /// The piece.
    std::int64_t ResID{};
    int Slot{};
    int DataRowId{};

    bool operator==(const WithheldInlay&) const = default;
};
BOOST_DESCRIBE_STRUCT(WithheldInlay, (), (ResID, Slot, DataRowId))

/// What a hero has earned under rows that the tables do not list.
struct WithheldHeroData {
    /// The main task, when it lies beyond the table's last.
    std::optional<TaskMainData> TaskMain;
    /// The level of each studied skill, by skill.
    OrderedMap<int, int> SkillData;

    bool IsEmpty() const { return !TaskMain && SkillData.empty(); }
};
BOOST_DESCRIBE_STRUCT(WithheldHeroData, (), (TaskMain, SkillData))

/// The saved "MyWithheldResData": the records whose rows the tables of this version do not list, as they were, and
/// where they lay. Nothing in play sees them; the first load whose tables list a record's row gives it back.
struct WithheldResData {
    std::map<std::int64_t, ResEquipmentData> AllEquipmentDatas;
    std::map<std::int64_t, PotionData> AllPotionDatas;
    std::map<std::int64_t, GemData> AllGemDatas;
    std::map<std::int64_t, GeneralResData> AllGeneralResDatas;
    std::vector<WithheldPlace> Places;
    /// Partners of a kind that the tables do not list, by their hero. A partner is no item, but its id is one.
    std::map<HeroProfessionType, std::map<std::int64_t, PartnerData>> Partners;
    /// Gems taken out of the slots of pieces in play; their slots are empty meanwhile.
    std::vector<WithheldInlay> Inlays;
    /// The equipment collection's entries for rows that the tables do not list, by row.
    OrderedMap<int, EquipmentCollectData> CollectSet;
    /// By hero; an entry is there only while it holds anything.
    std::map<HeroProfessionType, WithheldHeroData> Heroes;

    bool IsEmpty() const {
        return AllEquipmentDatas.empty() && AllPotionDatas.empty() && AllGemDatas.empty() &&
               AllGeneralResDatas.empty() && Places.empty() && Partners.empty() && Inlays.empty() &&
               CollectSet.empty() && Heroes.empty();
    }
};
BOOST_DESCRIBE_STRUCT(WithheldResData, (),
                      (AllEquipmentDatas, AllPotionDatas, AllGemDatas, AllGeneralResDatas, Places, Partners, Inlays,
                       CollectSet, Heroes))

}  // namespace orv
