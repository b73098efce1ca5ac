// The run: from node to node and map to map, the difficulty, deaths and returns home.
#include "common/Notices.h"
#include "common/SoundExtension.h"
#include "data/SoulSacrificeComponent.h"
#include "engine/Log.h"
#include "events/BagEvents.h"
#include "events/BattleEvents.h"
#include "events/FlowEvents.h"
#include "events/HeroEvents.h"
#include "events/MapEvents.h"
#include "events/WindowEvents.h"
#include "events/WorkshopEvents.h"
#include "framework/BaseComponent.h"
#include "state/Bag.h"
#include "state/Economy.h"
#include "state/HeroValues.h"
#include "state/KnownRows.h"
#include "state/Partners.h"
#include "state/Potions.h"
#include "state/Prices.h"
#include "state/Road.h"
#include "state/Rules.h"
#include "state/Souls.h"
#include "state/Tasks.h"
#include "state/Writable.h"

namespace orv {

using namespace rules;

namespace {

// Drives a run by answering events: a finished move either steps CurrentMapIndex to the next node
// or, from the last node, closes the map and draws another. BuildMap, BeginMap and BeginRun nest,
// each resetting more than the one inside it, so the choice among them decides how much of the run
// survives. The handlers change the hero's map data through Run() and Write() and announce the
// result with events. The GameDataComponent methods at the end read the same data, keep the best
// times and mend a run that stopped between nodes.
constexpr int BossMapMusicID = 4;

// Looked up anew on each call, so the helpers below follow whichever hero is current.
AllMapData& Run() { return Write().CurrentHeroData().MapData; }
const DRMap& CurrentMapRow() { return MapRow(State().CurrentMapNumber()); }

// The smallest reset: new nodes and a fresh count of potions drunk. Kills, clocks and grace
// revivals are left to the callers.
void BuildMap(int mapNumber) {
    State().FillMapData(Write().CurrentHeroData(), mapNumber);
    Potions::SetBattleMapHpPotionDrinkCount(0);
}

/// Goes back to the start of a map, whose kills no longer count.
void RestartMap(int mapNumber) {
    BuildMap(mapNumber);
    // Only an existing entry is zeroed, since a map without one adds nothing to CachedEnemyCount
    // anyway. With kills {0: 12, 1: 7}, restarting map 1 leaves a total of 12.
    if (int* kills = Find(Run().CachedEnemyCountSet, mapNumber)) *kills = 0;
}

// Adds what is counted per map. RestartMap goes without these two lines, so a restarted map keeps
// its running time and its spent grace revivals.
void BeginMap(int mapNumber) {
    BuildMap(mapNumber);
    Write().CurrentMapChallengeTime() = 0;
    Write().MapGraceReliveCount() = 0;
}

/// Begins a map without anything that the last run gathered.
void BeginRun(int mapNumber) {
    BeginMap(mapNumber);
    Write().CurrentChallengeTime() = 0;
    // The whole set goes, because CachedEnemyCount sums every map in it.
    Run().CachedEnemyCountSet.clear();
    Write().CurrentHeroData().MySoulData.MapSoulDataSet.clear();
    // Comes after the set is emptied, so that a listener reading the souls finds the new state.
    Fire<SoulCountChangedEventArgs>();
    Fire<RequestResetSoulSacrificeDataEventArgs>();
    Fire<RequestClearScrollEventArgs>();
    State().ClearHeroTimeBuff();
    // Partner levels last for one run only; talents and stars are not touched.
    Partners::ResetAllPartnerGrowValueData();
}

void EnterNextNode() {
    // The index moves first, because the node type, the status and the music check below all read
    // the new position. The caller has made sure that a next node exists.
    ++Run().CurrentMapIndex;
    const MapNodeType node = State().CurrentMapNode();
    // Strongholds and dealers count as finished on arrival. Any other node starts at Null, which
    // CheckMapData later takes as not cleared.
    Run().CurrentMapStatus =
        node == MapNodeType::Stronghold || node == MapNodeType::Dealer ? MapStatusType::Finished : MapStatusType::Null;
    Fire<HeroMoveToNextMapSuccessEventArgs>();
    // With 10 nodes, the step from index 8 to 9 changes the music.
    if (Run().CurrentMapIndex == State().MapCount() - 1) SoundExtension::PlayMusic(BossMapMusicID);
}

void CountFinishedMap(int mapNumber) {
    const DRTaskMain* task = Tables().GetTaskMain(State().CurrentTaskMainID());
    // The main task advances only if its first parameter names this map, while the daily count
    // below rises for any map. The empty() test must stay ahead of front(), which is undefined on
    // an empty set.
    if (task && !task->RequirementParameterSet.empty() && task->RequirementParameterSet.front() == mapNumber) {
        Tasks::AddTaskMainDataValue(TaskRequirementType::FinishMap, 1);
    }
    Tasks::AddTaskDailyDataValue(TaskRequirementType::FinishMap, 1);
}

void FinishMap() {
    // Taken before the road is redrawn: afterwards CurrentMapNumber names the new map, while
    // CountFinishedMap still needs the old one.
    const int finished = State().CurrentMapNumber();
    const DRMap& row = MapRow(finished);
    // The record is filed before the difficulty can rise and before BeginMap zeroes the clock. Any
    // later, the time could land under the wrong level or be read as 0.
    State().SetMapChallengeData(finished, State().CurrentHeroDifficultyLevel(), State().CurrentMapChallengeTime());
    if (row.AddDifficultyLevel) Fire<RequestSetDifficultyLevelEventArgs>(State().CurrentHeroDifficultyLevel() + 1);

    // The last map and any map flagged for it lead home to map 0 with a new run. Otherwise
    // BeginMap carries kills, souls and the run's clock on to the next map.
    if (finished >= Tables().MaxMapNumber || row.BackOriginStronghold) {
        if (MyGameEntry::Base->IsEditor()) EngineLog::Info("过关：{0}", finished + 1);
        BeginRun(0);
    } else {
        // A high mark that replaying cannot lower: with 7 stored, finishing map 3 gives max(7, 4)
        // = 7.
        Run().MaxMapNumber = std::max(Run().MaxMapNumber, finished + 1);
        BeginMap(finished + 1);
    }
    Fire<HeroMoveToNextMapSuccessEventArgs>();
    Fire<RequestPlayMapMusicEventArgs>();

    // Uploading switches itself on once, when there is progress worth keeping.
    if (State().CurrentMapNumber() >= 1 && !std::exchange(Write().MyData().FirstSetAutoUploadArchiveStatus, true) &&
        !State().AutoUploadArchive()) {
        Fire<RequestSetAutoUploadArchiveStatusEventArgs>(true);
    }
    CountFinishedMap(finished);
}

void OnHeroMoveToNextMapFinishedEvent(const HeroMoveToNextMapFinishedEventArgs&) {
    // Indexes run from 0 to MapCount() - 1: with 10 nodes, a move from index 8 enters node 9, and
    // a move from 9 finishes the map.
    if (Run().CurrentMapIndex < State().MapCount() - 1) {
        EnterNextNode();
    } else {
        FinishMap();
    }
    HeroData& hero = Write().CurrentHeroData();
    // Checked after the move, so the number is that of the map now entered. Play below the highest
    // difficulty reached leaves the mark alone.
    if (hero.DifficultyLevel == hero.MaxDifficultyLevel)
        hero.MaxDifficultyLevelMapNumber = std::max(hero.MaxDifficultyLevelMapNumber, State().CurrentMapNumber());
}

void OnRequestSetDifficultyLevelEvent(const RequestSetDifficultyLevelEventArgs& e) {
    HeroData& hero = Write().CurrentHeroData();
    // FinishMap asks for one level more even at the top: with a maximum of 5, a request for 6
    // stays at 5.
    const int level = Clamp(e.DifficultyLevel, 0, Tables().MaxDifficultyLevel);
    if (hero.MaxDifficultyLevel < level) {
        hero.MaxDifficultyLevel = level;
        // The old mark was earned on a lower level, so the new one starts from 0.
        hero.MaxDifficultyLevelMapNumber = 0;
        const std::int64_t record = Economy::GetStatisticsValue(StatisticsType::MaxDifficultyLevel);
        // The larger value is kept, so a stored record of 6 survives this hero's first arrival at
        // 4.
        Economy::SetStatisticsValue(StatisticsType::MaxDifficultyLevel, std::max<std::int64_t>(record, level));
    }
    Store<DifficultyLevelChangedEventArgs>(hero.DifficultyLevel, level);
}

void Relive() {
    HeroValues::ResetHeroProperties();
    Fire<HeroReliveSuccessEventArgs>();
}

void OnRequestReliveHeroEvent(const RequestReliveHeroEventArgs&) {
    // Scrolls are cleared only here; the grace revival below leaves them and uses up one of the
    // map's revivals instead.
    Fire<RequestClearScrollEventArgs>();
    Relive();
}

void OnRequestGraceReliveHeroEvent(const RequestGraceReliveHeroEventArgs&) {
    // The surplus is 0 without a Grace sacrifice, so this also turns away a hero that has none.
    if (State().SurplusMapGraceReliveCount() <= 0) return;
    // Counted before Relive, so that listeners to its success event read the reduced surplus.
    ++Write().MapGraceReliveCount();
    Relive();
}

void OnRequestGoToStrongholdResetMapDataEvent(const RequestGoToStrongholdResetMapDataEventArgs& e) {
    RestartMap(e.MapNumber);
    Fire<RequestPlayMapMusicEventArgs>();
}

void ShowJump(int mapNumber) {
    Fire<ShowHeroBackHomeMaskEventArgs>(mapNumber);
    Fire<RequestPlayMapMusicEventArgs>();
}

void OnRequestDebugGoStrongholdEvent(const RequestDebugGoStrongholdEventArgs& e) {
    // BuildMap alone, so the clocks, souls and partner levels survive the jump.
    BuildMap(e.MapNumber);
    Run().CachedEnemyCountSet.clear();
    // Fills in kills as if the earlier maps had been passed: a jump to map 3 writes entries 0, 1
    // and 2, each with that map's node count at the current difficulty. With DungeonOrGround set,
    // the total starts at 0.
    if (!MapRow(e.MapNumber).DungeonOrGround) {
        for (int passed = 0; passed < e.MapNumber; ++passed) {
            Run().CachedEnemyCountSet[passed] = At(MapRow(passed).MaxNodeCount, State().CurrentHeroDifficultyLevel());
        }
    }
    ShowJump(e.MapNumber);
}

// The destination is read when the wait ends, not when the scroll is used.
void GoHomeScrollBackHomeCallBack() { Fire<ShowHeroBackHomeMaskEventArgs>(CurrentMapRow().GoHomeScrollMapID); }

void OnAllowBackHomeEvent(const AllowBackHomeEventArgs& e) {
    const DRGeneralRes* scroll = FindGeneralResRow(e.ResID);
    // The grid must still hold the item that the event names, because the scroll is consumed by
    // grid number alone, whatever lies there.
    if (!scroll || Bag::GetBagGridResID(e.GridNumber) != e.ResID) return;
    const int wait = ParameterOf(*scroll);

    Fire<UseConsumableSuccessEventArgs>(e.ResID, e.GridNumber);
    // The scroll is spent as the wait begins.
    Bag::ConsumeResDataByGridNumber(e.GridNumber, 1);
    const std::string home = Localize(Format("MapName_{0}", CurrentMapRow().GoHomeScrollMapID));
    Fire<RequestDelayWaitEventArgs>(Localize("DelayBackHomeTip", home), wait,
                                    State().Guarded(GoHomeScrollBackHomeCallBack));
}

void OnRequestGotoGroundMapEvent(const RequestGotoGroundMapEventArgs&) {
    // The door can be used only from the first node of map 0.
    if (State().CurrentMapNumber() != 0 || State().CurrentMapIndex() != 0) return;
    // Maps count from 0, so the number of dungeon maps is also the number of the first ground map:
    // with 20 of them, the door leads to map 20 and asks for a finished map 19.
    const int ground = Tables().MaxDungeonMapCount;
    const int needed = MapRow(ground).DeblockNeedDifficultyLevel;
    if (State().CurrentHeroDifficultyLevel() < needed)
        return ShowTipAbout("DeblockNeedDifficulty", Format("Difficulty_{0}", needed));
    // A time of 0 means no record. The record must be at the top difficulty, so a finish on a
    // lower one does not count.
    if (State().GetMapChallengeTime(ground - 1, Tables().MaxDifficultyLevel) <= 0)
        return ShowTipAbout("DeblockNeedFinishedMap", Format("MapName_{0}", ground - 1));
    if (!Bag::HasResInBagByDataRowID(KnownRows::DungeonDoorKeyID, 1)) return ShowTip("NeedDungeonDoorKey");
    // The last condition, and the key is taken only after it holds, so a door that stays shut
    // costs no key.
    if (!State().OpenDungeonDoor()) return;

    Bag::ConsumeResDataByDataRowID(KnownRows::DungeonDoorKeyID, 1);
    BeginRun(ground);
    ShowJump(ground);
}

void OnRequestSetCurrentMapStatusEvent(const RequestSetCurrentMapStatusEventArgs& e) {
    Run().CurrentMapStatus = e.Status;
}

void OnRequestPlayMapMusicEvent(const RequestPlayMapMusicEventArgs&) {
    SoundExtension::PlayMusic(CurrentMapRow().MusicID);
}

void OnRequestSetAutoBattleStatusEvent(const RequestSetAutoBattleStatusEventArgs& e) {
    // The exchange stores the new status and returns the old one; when both are equal, no event or
    // message repeats.
    if (std::exchange(Write().AutoBattleStatus(), e.Status) == e.Status) return;
    Fire<AutoBattleStatusChangedEventArgs>();
    PostSystemMessage(SystemMessageType::Player, Localize(e.Status ? "EnableAutoBattle" : "DisableAutoBattle"));
}

void OnHeroMoveEndEvent(const HeroMoveEndEventArgs&) { Fire<RequestExcuteMapNodeEventArgs>(); }

void OnRequestHeroDeathBackOriginStrongholdEvent(const RequestHeroDeathBackOriginStrongholdEventArgs&) {
    // Grants the return without conditions. The road is reset by HeroDeadResetMapDataEventArgs,
    // subscribed below.
    Fire<AllowHeroDeathBackOriginStrongholdEventArgs>();
}

void OnRequestBackOriginStrongholdAndAddDifficultyLevelEvent(
    const RequestBackOriginStrongholdAndAddDifficultyLevelEventArgs&) {
    Fire<BackOriginStrongholdAndAddDifficultyLevelSuccessEventArgs>();
}

void OnRequestResetAllMapDataEvent() {
    BeginRun(0);
    Fire<RequestPlayMapMusicEventArgs>();
}

}  // namespace

void rules::SubscribeMapProgress(GameDataComponent& state) {
    SubscribeAll(state, OnHeroMoveToNextMapFinishedEvent, OnRequestSetDifficultyLevelEvent, OnRequestReliveHeroEvent,
                 OnRequestGraceReliveHeroEvent, OnRequestGoToStrongholdResetMapDataEvent,
                 OnRequestDebugGoStrongholdEvent, OnAllowBackHomeEvent, OnRequestGotoGroundMapEvent,
                 OnRequestSetCurrentMapStatusEvent, OnRequestPlayMapMusicEvent, OnRequestSetAutoBattleStatusEvent,
                 OnHeroMoveEndEvent, OnRequestHeroDeathBackOriginStrongholdEvent,
                 OnRequestBackOriginStrongholdAndAddDifficultyLevelEvent);
    // Both events share one handler that needs none of their data, so a death and a full reset end
    // alike in a new run on map 0.
    state.Subscribe<HeroDeadResetMapDataEventArgs, RequestResetAllMapDataEventArgs>(
        [] { OnRequestResetAllMapDataEvent(); });
}

MapNodeData GameDataComponent::CurrentNode() const {
    const AllMapData& run = Run();
    return HasIndex(run.DataSet, run.CurrentMapIndex) ? run.DataSet[run.CurrentMapIndex] : MapNodeData{};
}

int GameDataComponent::MapCount() const { return Count(Run().DataSet); }

MapType GameDataComponent::NextMap() const {
    const int next = CurrentMapIndex() + 1;
    // Past the last node the stronghold is the answer: on index 9 of 10 nodes, next is 10, which
    // the set lacks.
    return HasIndex(Run().DataSet, next) ? Run().DataSet[next].Map : MapType::StrongholdMap;
}

int GameDataComponent::CachedEnemyCount() const {
    int total = 0;
    for (const auto& [mapNumber, kills] : Run().CachedEnemyCountSet) total += kills;
    return total;
}

int GameDataComponent::SurplusMapGraceReliveCount() const {
    const SoulSacrificeBase* grace = Souls::GetCurrentSoulSacrifice(SoulSacrificeType::Grace);
    // With 3 revivals allowed and 1 used, 2 remain. The result can fall below 0 if the allowance
    // shrinks after use, so compare it with <= 0.
    return grace ? grace->MaxReliveCount - MapGraceReliveCount() : 0;
}

int GameDataComponent::CurrentMaxDifficultyLevel() const {
    int highest = 0;
    for (const auto& [profession, hero] : m_data.MyHeroDatas.MyHeroSet)
        highest = std::max(highest, hero.MaxDifficultyLevel);
    return highest;
}

void GameDataComponent::CheckMapData() {
    // Without a usable node the map is drawn again and its kills zeroed. An index outside the set
    // reads as map 0, so the hero then starts there.
    if (CurrentMap() == MapType::Null || CurrentMapNode() == MapNodeType::Null) {
        RestartMap(CurrentMapNumber());
        HeroValues::ResetHeroProperties();
    } else if (CurrentMapStatus() == MapStatusType::Null && CurrentMapIndex() >= 1) {
        // The game ended on a node that was not cleared: the hero walks up to it again.
        Own().CurrentMapStatus() = MapStatusType::Finished;
        // Saved on index 4 with status Null, the hero resumes on index 3 as finished, and its next
        // move raises the index to 4 again. The test for index 1 or more keeps this from reaching
        // -1.
        --Own().CurrentMapIndex();
    }
}

void GameDataComponent::SetMapChallengeData(int mapNumber, int difficultyLevel, float time) {
    // A missing record starts at the largest float, so that the first real time wins the minimum
    // below. An existing one is left as it is by try_emplace: with 95 stored, 120 changes nothing
    // and 80 replaces it.
    const MapChallengeData unset{mapNumber, difficultyLevel, std::numeric_limits<float>::max()};
    MapChallengeData& record = Own()
                                   .CurrentHeroData()
                                   .MyMapChallengeData.AllChallengeDataSet[mapNumber]
                                   .try_emplace(difficultyLevel, unset)
                                   .first->second;
    Store<HeroMapChallengeRecordChangedEventArgs>(record.ChallengeTime, std::min(record.ChallengeTime, time));
}

float GameDataComponent::GetMapChallengeTime(int mapNumber, int difficultyLevel) const {
    const auto* records = orv::Find(GetAllChallengeDataSet(), mapNumber);
    return records ? ValueOr(*records, difficultyLevel).ChallengeTime : 0;
}

bool Road::PayDoor() { return Economy::ConsumePower(Prices::Door()); }

}  // namespace orv
