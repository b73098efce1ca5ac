// The saved registry of owned resources, "MyResData". Grids hold only ids and counts; the rest is here.
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "data/Enums.h"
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

    bool IsEmpty() const {
        return AllEquipmentDatas.empty() && AllPotionDatas.empty() && AllGemDatas.empty() &&
               AllGeneralResDatas.empty() && Places.empty() && Partners.empty();
    }
};
BOOST_DESCRIBE_STRUCT(WithheldResData, (),
                      (AllEquipmentDatas, AllPotionDatas, AllGemDatas, AllGeneralResDatas, Places, Partners))

}  // namespace orv
