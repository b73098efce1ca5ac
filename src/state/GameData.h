// The saved game, "MyGameData". Member names and their order are the save format, and a member that a document
// lacks keeps the default given here.
#pragma once

#include "state/HeroData.h"

namespace orv {

struct AllHeroData {
    OrderedMap<HeroProfessionType, HeroData> MyHeroSet;
    HeroProfessionType CurrentHeroProfession = HeroProfessionType::Soldier;
};
BOOST_DESCRIBE_STRUCT(AllHeroData, (), (MyHeroSet, CurrentHeroProfession))

struct TimeBoxData {
    int Number{};
    /// Seconds until the box is ready.
    double Timer{};
    int OpenCount{};
};
BOOST_DESCRIBE_STRUCT(TimeBoxData, (), (Number, Timer, OpenCount))

struct PartBoxData {
    int OpenCount{};
};
BOOST_DESCRIBE_STRUCT(PartBoxData, (), (OpenCount))

struct ShopData {
    int Level = 1;
    /// Part boxes opened towards the next level.
    int CachedOpenBoxCount{};
    OrderedMap<int, TimeBoxData> AllTimBoxSet;
    OrderedMap<EquipPartType, PartBoxData> AllPartBoxSet;
    bool AutoSell{};
    std::vector<int> AutoSellQualitySet;
    std::vector<int> AutoSellGradeSet;
    bool ShowSellInfo = true;
    bool MultiOpen{};
};
BOOST_DESCRIBE_STRUCT(ShopData, (),
                      (Level, CachedOpenBoxCount, AllTimBoxSet, AllPartBoxSet, AutoSell, AutoSellQualitySet,
                       AutoSellGradeSet, ShowSellInfo, MultiOpen))

struct DeepSeaExplorationData {
    int PigboatLevel = 1;
    float DivingdeDurability = 1;
    int FishArrowCount = 10;
};
BOOST_DESCRIBE_STRUCT(DeepSeaExplorationData, (), (PigboatLevel, DivingdeDurability, FishArrowCount))

struct MapExplorationData {
    int MapID{};
    ExplorationStatusType ExplorationStatus{};
    float ExplorationTime{};
    float ExplorationRewardResTimer{};
    std::int64_t Gold{};
    /// General-resource row to the count found.
    OrderedMap<int, int> RewardDataSet;
    OrderedMap<PaoPaoPropertiesType, int> PaoPaoProperteisSet;
    /// The levels with which the running exploration set out.
    OrderedMap<PaoPaoPropertiesType, int> CachedPaoPaoProperteisSet;
    OrderedMap<int, bool> MapDeblockStatusSet;
};
BOOST_DESCRIBE_STRUCT(MapExplorationData, (),
                      (MapID, ExplorationStatus, ExplorationTime, ExplorationRewardResTimer, Gold, RewardDataSet,
                       PaoPaoProperteisSet, CachedPaoPaoProperteisSet, MapDeblockStatusSet))

struct ByworkData {
    DeepSeaExplorationData SeaExploration;
    MapExplorationData MapExploration;
};
BOOST_DESCRIBE_STRUCT(ByworkData, (), (SeaExploration, MapExploration))

struct SignInInfo {
    /// The game day of the signing.
    std::optional<std::string> SignInDate;

    bool IsSigned() const { return SignInDate && !SignInDate->empty(); }
};
BOOST_DESCRIBE_STRUCT(SignInInfo, (), (SignInDate))

struct SignInData {
    OrderedMap<int, SignInInfo> SignInSet;
    int SignCount{};
};
BOOST_DESCRIBE_STRUCT(SignInData, (), (SignInSet, SignCount))

struct TurnTableData {
    int DailyRunCount{};
};
BOOST_DESCRIBE_STRUCT(TurnTableData, (), (DailyRunCount))

struct EquipmentCollectData {
    bool IsClaimedReward{};
    bool IsLocked{};
};
BOOST_DESCRIBE_STRUCT(EquipmentCollectData, (), (IsClaimedReward, IsLocked))

struct AllEquipmentCollectData {
    OrderedMap<int, EquipmentCollectData> CollectSet;
};
BOOST_DESCRIBE_STRUCT(AllEquipmentCollectData, (), (CollectSet))

struct GameData {
    AllHeroData MyHeroDatas;
    ChildWindowType ChildWindow = ChildWindowType::Task;
    int LogWindowIndex{};
    EquipPartType EquipmentCollectPart{};
    int TaskWindowIndex{};
    int WorkShopWindowIndex{};
    int ByworkWindowIndex{};
    ShopData MyShop;
    ByworkData MyBywork;
    SignInData MySignIn;
    TurnTableData MyTurnTable;
    StatisticsData MyStatisticsData;
    AllEquipmentCollectData MyEquipmentCollect;
    /// Every version of the game that has opened this save.
    std::vector<std::string> CachedVersionSet;
    std::optional<std::string> LasteGameVersion;
    /// The instant up to which time away has been counted, with its UTC offset.
    std::optional<std::string> LastGameTime;
    /// Seconds away that have not been claimed yet.
    int OffLineTime{};
    int FrameRate = 60;
    bool AutoUploadArchive{};
    bool FirstSetAutoUploadArchiveStatus{};
    float CachedLastGameTime{};
    double TotalGameTime{};
    /// The game day of the last daily reset.
    std::optional<std::string> DailyDataDate;
    bool PartnerMessageStatus = true;
    bool PartnerInfoStatus = true;
    bool IsDeblockBywork{};
    int OnlineRewardID{};
    double OnlineRewardTime{};
    std::int64_t OnlineRewardCount{};
    double OnlineIncomeBuffTime{};
};
BOOST_DESCRIBE_STRUCT(GameData, (),
                      (MyHeroDatas, ChildWindow, LogWindowIndex, EquipmentCollectPart, TaskWindowIndex,
                       WorkShopWindowIndex, ByworkWindowIndex, MyShop, MyBywork, MySignIn, MyTurnTable,
                       MyStatisticsData, MyEquipmentCollect, CachedVersionSet, LasteGameVersion, LastGameTime,
                       OffLineTime, FrameRate, AutoUploadArchive, FirstSetAutoUploadArchiveStatus, CachedLastGameTime,
                       TotalGameTime, DailyDataDate, PartnerMessageStatus, PartnerInfoStatus, IsDeblockBywork,
                       OnlineRewardID, OnlineRewardTime, OnlineRewardCount, OnlineIncomeBuffTime))

}  // namespace orv
