// The saved records of one hero. Member names and their order are the save format.
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/BuffData.h"
#include "data/Enums.h"
#include "engine/OrderedMap.h"
#include "state/Grids.h"

namespace orv {

struct PowerData {
    int Power{};
    int PowerAdCount{};
    /// Seconds gathered towards the next point.
    double ResumePowerCDTime{};
};
BOOST_DESCRIBE_STRUCT(PowerData, (), (Power, PowerAdCount, ResumePowerCDTime))

struct PartnerTalentInfo {
    int CurrentValue{};
    /// How far fruits can raise the current value.
    int MaxValue{};
};
BOOST_DESCRIBE_STRUCT(PartnerTalentInfo, (), (CurrentValue, MaxValue))

struct PartnerData {
    std::int64_t ResID{};
    int PartnerTypeID{};
    int SatietyValue{};
    int StarLevel{};
    OrderedMap<PartnerTalentType, PartnerTalentInfo> TalentSet;
    int GrowValue{};
    int Level{};
};
BOOST_DESCRIBE_STRUCT(PartnerData, (), (ResID, PartnerTypeID, SatietyValue, StarLevel, TalentSet, GrowValue, Level))

struct AllPartnerData {
    std::map<std::int64_t, PartnerData> AllPartnerSet;
    std::int64_t SelectPartnerResID{};
    std::int64_t ActivePartnerResID{};
    float ScrollBarValue{};
};
BOOST_DESCRIBE_STRUCT(AllPartnerData, (), (AllPartnerSet, SelectPartnerResID, ActivePartnerResID, ScrollBarValue))

struct StatisticsData {
    OrderedMap<StatisticsType, std::int64_t> DataSet;
    float ScrollBarValue{};
};
BOOST_DESCRIBE_STRUCT(StatisticsData, (), (DataSet, ScrollBarValue))

struct HeroFunctionSlotData {
    int SlotNumber{};
    FunctionSlotType FunctionType{};
    /// A skill id, a potion row or a consumable row.
    int TargetID{};
};
BOOST_DESCRIBE_STRUCT(HeroFunctionSlotData, (), (SlotNumber, FunctionType, TargetID))

struct PropertiesScrollData {
    PropertiesScrollType ScrollType{};
    int MapNumber{};
};
BOOST_DESCRIBE_STRUCT(PropertiesScrollData, (), (ScrollType, MapNumber))

struct PropertiesScrollDataSet {
    std::vector<PropertiesScrollData> ScrollDataSet;
    /// A scroll that has dropped and is not chosen yet: the kinds on offer, empty until the choice opens. It stays
    /// the hero's whatever ends the scene first, and is offered again when the map is shown.
    std::optional<std::vector<PropertiesScrollType>> DroppedScroll;
};
BOOST_DESCRIBE_STRUCT(PropertiesScrollDataSet, (), (ScrollDataSet, DroppedScroll))

struct MapNodeData {
    MapType Map{};
    int MapNumber{};
    MapNodeType Node{};
    /// The entity row of the enemy or random event; 0 on other nodes.
    int NodeID{};
    int MapFacadeID{};
};
BOOST_DESCRIBE_STRUCT(MapNodeData, (), (Map, MapNumber, Node, NodeID, MapFacadeID))

struct AllMapData {
    std::vector<MapNodeData> DataSet;
    int CurrentMapIndex{};
    MapStatusType CurrentMapStatus{};
    int MaxMapNumber{};
    int TotalDrinkHpPotion{};
    int GraceReliveCount{};
    /// The dealer rows on offer, by node index.
    OrderedMap<int, std::vector<int>> DealerResCachedSet;
    /// The dealer rows bought on this map.
    std::vector<int> DealerCachedSet;
    /// The kills of this run, by map number.
    OrderedMap<int, int> CachedEnemyCountSet;
};
BOOST_DESCRIBE_STRUCT(AllMapData, (),
                      (DataSet, CurrentMapIndex, CurrentMapStatus, MaxMapNumber, TotalDrinkHpPotion, GraceReliveCount,
                       DealerResCachedSet, DealerCachedSet, CachedEnemyCountSet))

struct SoulData {
    int MapNumber{};
    int Count{};
};
BOOST_DESCRIBE_STRUCT(SoulData, (), (MapNumber, Count))

struct SoulDataSet {
    int ScrollFavour{};
    OrderedMap<int, SoulData> MapSoulDataSet;
};
BOOST_DESCRIBE_STRUCT(SoulDataSet, (), (ScrollFavour, MapSoulDataSet))

struct SoulSacrificeData {
    OrderedMap<SoulSacrificeType, int> SoulSacrificeSet;
};
BOOST_DESCRIBE_STRUCT(SoulSacrificeData, (), (SoulSacrificeSet))

struct AutoSoulSacrificeData {
    SoulSacrificeType SoulSacrifice{};
    bool Status{};
};
BOOST_DESCRIBE_STRUCT(AutoSoulSacrificeData, (), (SoulSacrifice, Status))

struct AutoBattleData {
    float AutoDrinkHpPotionPercentThreshold = 0.7f;
    bool AutoDrinkHpPotionStatus = true;
    float AutoDrinkMpPotionPercentThreshold = 0.5f;
    bool AutoDrinkMpPotionStatus = true;
    float AutoFeedSatietyPercentThreshold = 0.2f;
    bool AutoFeedSatietyStatus = true;
    bool EnterStrongholdStopAutoBattle{};
    bool DeathStopAutoBattleStatus{};
    bool RandomEventStopAutoBattle{};
    std::vector<int> SkillIgnoreSet;
    /// In order of priority.
    std::vector<AutoSoulSacrificeData> AllAutoSoulSacrificeDataSet;
};
BOOST_DESCRIBE_STRUCT(AutoBattleData, (),
                      (AutoDrinkHpPotionPercentThreshold, AutoDrinkHpPotionStatus, AutoDrinkMpPotionPercentThreshold,
                       AutoDrinkMpPotionStatus, AutoFeedSatietyPercentThreshold, AutoFeedSatietyStatus,
                       EnterStrongholdStopAutoBattle, DeathStopAutoBattleStatus, RandomEventStopAutoBattle,
                       SkillIgnoreSet, AllAutoSoulSacrificeDataSet))

struct RandomEventData {
    OrderedMap<std::string, std::int64_t> RandomEventCachedSet;
};
BOOST_DESCRIBE_STRUCT(RandomEventData, (), (RandomEventCachedSet))

struct MapChallengeData {
    int MapNumber{};
    int DifficultyLevel{};
    float ChallengeTime{};
};
BOOST_DESCRIBE_STRUCT(MapChallengeData, (), (MapNumber, DifficultyLevel, ChallengeTime))

/// Best times by map number, then by difficulty.
using ChallengeRecords = OrderedMap<int, OrderedMap<int, MapChallengeData>>;

struct AllMapChallengeData {
    ChallengeRecords AllChallengeDataSet;
};
BOOST_DESCRIBE_STRUCT(AllMapChallengeData, (), (AllChallengeDataSet))

struct TaskProgress {
    int TaskID{};
    int CachedRequirementCount{};
    bool ConfirmFinished{};
};
BOOST_DESCRIBE_STRUCT(TaskProgress, (), (TaskID, CachedRequirementCount, ConfirmFinished))
using TaskMainData = TaskProgress;
using TaskDailyData = TaskProgress;

struct AllTaskDailyData {
    std::vector<TaskDailyData> TaskDailySet;
};
BOOST_DESCRIBE_STRUCT(AllTaskDailyData, (), (TaskDailySet))

struct TaskData {
    TaskMainData TaskMain;
    AllTaskDailyData TaskDaily;
};
BOOST_DESCRIBE_STRUCT(TaskData, (), (TaskMain, TaskDaily))

/// Everything that one profession has earned apart from the others.
struct HeroData {
    HeroProfessionType Profession{};
    bool IsDeblock{};
    int HpValue{};
    int MpValue{};
    int GoodEvil{};
    /// Always present after the load, which needs to tell a missing record from spent power.
    std::optional<PowerData> PowerInfo;
    /// Skill id to level, in the order learned.
    OrderedMap<int, int> SkillData;
    std::int64_t Gold{};
    /// The resource id worn on each part; 0 when bare.
    OrderedMap<EquipPartType, std::int64_t> EquipFieldData;
    GridSet BagData;
    std::vector<TimeBuffInfo> AllTimeBuffSet;
    AllPartnerData MyPartner;
    /// Older saves counted per hero; the load folds these into the shared record.
    StatisticsData MyStatistics;
    std::map<int, HeroFunctionSlotData> FunctionSlotData;
    PropertiesScrollDataSet ScrollData;
    AllMapData MapData;
    SoulDataSet MySoulData;
    SoulSacrificeData MySoulSacrifice;
    float FunctionSlotSliderValue{};
    int DifficultyLevel{};
    int MaxDifficultyLevel{};
    int MaxDifficultyLevelMapNumber{};
    int TimeBoxAdCount{};
    int FreeBoxAdCount{};
    int FreeBoxCount{};
    AutoBattleData MyAutoData;
    RandomEventData MyRandomEvenData;
    AllMapChallengeData MyMapChallengeData;
    float CurrentMapChallengeTime{};
    float CurrentChallengeTime{};
    bool OpenDungeonDoor{};
    TaskData MyTaskData;
    int FunctionPanelIndex{};
    int SamsaraCount{};
};
BOOST_DESCRIBE_STRUCT(HeroData, (),
                      (Profession, IsDeblock, HpValue, MpValue, GoodEvil, PowerInfo, SkillData, Gold, EquipFieldData,
                       BagData, AllTimeBuffSet, MyPartner, MyStatistics, FunctionSlotData, ScrollData, MapData,
                       MySoulData, MySoulSacrifice, FunctionSlotSliderValue, DifficultyLevel, MaxDifficultyLevel,
                       MaxDifficultyLevelMapNumber, TimeBoxAdCount, FreeBoxAdCount, FreeBoxCount, MyAutoData,
                       MyRandomEvenData, MyMapChallengeData, CurrentMapChallengeTime, CurrentChallengeTime,
                       OpenDungeonDoor, MyTaskData, FunctionPanelIndex, SamsaraCount))

}  // namespace orv
