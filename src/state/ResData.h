// The saved registry of owned resources, "MyResData". Grids hold only ids and counts; the rest is here.
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <map>
#include <vector>

#include "data/Enums.h"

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

}  // namespace orv
