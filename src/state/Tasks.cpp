// The main task, the daily tasks and the equipment collection. The task window judges whether a task is complete.
#include "state/Tasks.h"
#include "battle/HeroBaseEntity.h"
#include "common/Notices.h"
#include "events/EquipmentEvents.h"
#include "events/MapEvents.h"
#include "events/ShopEvents.h"
#include "events/WindowEvents.h"
#include "state/Bag.h"
#include "state/Economy.h"
#include "state/KnownRows.h"
#include "state/Partners.h"
#include "state/Rewards.h"
#include "state/Rules.h"
#include "state/Writable.h"

namespace orv {

using namespace rules;

namespace {

// The collection lies beside the heroes in the save, so all heroes share it, whereas the daily
// list below belongs to whichever hero is current at the moment of the call.
auto& Collection() { return Write().MyData().MyEquipmentCollect.CollectSet; }
auto& DailyTasks() { return Write().CurrentHeroData().MyTaskData.TaskDaily.TaskDailySet; }

/// The gold and the items among a task's rewards. A task names its equipment in its parameters and CustomData.
RewardList ItemsOf(const auto& task) {
    // The same list serves the check for room and the payment in Exchange, so what is checked is
    // exactly what is granted.
    RewardList items;
    for (const TaskRewardData& reward : task.TaskRewardResSet) {
        if (reward.Reward > TaskRewardType::GeneralRes) continue;
        // Up to there the two enumerations agree.
        RewardItem item{static_cast<RewardType>(reward.Reward), reward.DataRowID, reward.Count};
        if (item.Reward == RewardType::Equipment) {
            // For equipment, CustomData holds four numbers joined by underscores: "1_2_3_4" yields
            // levels 1, 2, 3 and 4 in that order. The row of the piece comes from the task's first
            // parameter and replaces the reward's own DataRowID.
            const std::vector<std::string_view> levels = Split(task.CustomData, '_');
            const auto level = [&](int index) { return ParseInt(At(levels, index)).value(); };
            item = {item.Reward, At(task.RequirementParameterSet, 0), item.Count, level(0), level(1), level(2),
                    level(3)};
        }
        items.push_back(item);
    }
    return items;
}

/// Takes the hand-ins and pays everything but a rebirth, or changes nothing.
bool Exchange(const auto& task, const std::vector<ResData>& handIns) {
    // Both checks come before the first change, which is what makes the exchange all or nothing.
    // Room is judged with the hand-ins still in the bag, so a slot they would free does not count.
    // A task without hand-ins passes the second check, as all_of is true for an empty list.
    const RewardList items = ItemsOf(task);
    if (!Rewards::CheckRoom(items)) return false;
    if (!std::ranges::all_of(handIns,
                             [](const ResData& res) { return Bag::HasResInBagByDataRowID(res.DataRowID, res.Count); }))
        return false;

    for (const ResData& res : handIns) Bag::ConsumeResDataByDataRowID(res.DataRowID, res.Count);
    for (const TaskRewardData& reward : task.TaskRewardResSet) {
        // A partner type that the hero already has is passed over, and the rest of the rewards are
        // still paid.
        if (reward.Reward == TaskRewardType::Partner && !Partners::HasPartnerType(reward.DataRowID))
            Partners::AddPartnerData(reward.DataRowID, Write().CurrentHeroData());
    }
    Rewards::Grant(items);
    return true;
}

/// Tips why not.
bool CheckReadyForSamsara() {
    // The tests run from the lasting obstacle to the passing one, and only the first that fails is
    // tipped: a record on the last map at the hardest level, then playing at that level now, then
    // standing idle with the map panel shown. A challenge time of 0 or less means no record. A
    // hero entity that does not exist counts as not moving.
    const int lastMap = KnownRows::SamsaraNeedFinishedMapID;
    const int hardest = Tables().MaxDifficultyLevel;
    if (State().GetMapChallengeTime(lastMap, hardest) <= 0) {
        ShowTipAbout("NeedFinish", Format("MapName_{0}", lastMap));
    } else if (State().CurrentHeroDifficultyLevel() < hardest) {
        ShowTipAbout("NeedShopLevelNeedDifficultyLevel", Format("Difficulty_{0}", hardest));
    } else if (!IsBattleMapPanelShown() || State().AutoBattleStatus() ||
               (State().Hero() && State().Hero()->IsMoving())) {
        ShowTip("Busy, please stop and try again");
    } else {
        return true;
    }
    return false;
}

void OnRequestTaskMainConfirmFinishEvent(const RequestTaskMainConfirmFinishEventArgs&) {
    TaskMainData& task = Write().CurrentHeroData().MyTaskData.TaskMain;
    // The flag stays set only on a task that has no successor, so this keeps the last main task
    // from paying again.
    if (task.ConfirmFinished) return;
    const DRTaskMain& row = Require(Tables().GetTaskMain(task.TaskID));
    const bool givesSamsara =
        std::ranges::count(row.TaskRewardResSet, TaskRewardType::Samsara, &TaskRewardData::Reward) > 0;
    // Asked before the exchange, so a refused rebirth costs no hand-ins.
    if (givesSamsara && !CheckReadyForSamsara()) return;
    if (!Exchange(row, row.TaskRequirementResSet)) return;

    if (givesSamsara) Fire<RequestSamsaraEventArgs>();
    task.ConfirmFinished = true;
    Economy::AddStatisticsValue(StatisticsType::AddUpFinishedTaskMain);
    // With task 7 confirmed and a row 8 in the table, the whole record is replaced: the ID becomes
    // 8, and the counter and the confirmed flag return to their defaults. Without a row 8, task 7
    // stays current and confirmed, which IsDailyUnlocked and IsMainDue rely on.
    if (Tables().GetTaskMain(task.TaskID + 1)) task = {.TaskID = task.TaskID + 1};
    Fire<TaskMainConfirmFinishSuccessEventArgs>();
    Fire<RequestUpdateTaskRedPointTipEventArgs>();
}

// Null both for a task that is not in the list and for one already confirmed. The pointer leads
// into the live list, so it must not be kept across anything that may replace that list.
TaskDailyData* FindOpenDailyTask(int taskID) {
    for (TaskDailyData& task : DailyTasks()) {
        if (task.TaskID == taskID && !task.ConfirmFinished) return &task;
    }
    return nullptr;
}

void OnRequestConfirmFinishTaskDailyEvent(const RequestConfirmFinishTaskDailyEventArgs& e) {
    if (!FindOpenDailyTask(e.TaskDailyID)) return;
    const DRTaskDaily& row = Require(Tables().GetTaskDaily(e.TaskDailyID));
    if (!Exchange(row, row.TaskRequirementRes ? std::vector{*row.TaskRequirementRes} : std::vector<ResData>{})) return;

    Economy::AddStatisticsValue(StatisticsType::AddUpFinishedTaskDaily);
    // Looked up again: a listener may have met the daily reset, which replaces the list.
    if (TaskDailyData* task = FindOpenDailyTask(e.TaskDailyID)) task->ConfirmFinished = true;
    Fire<ConfirmFinishTaskDailySuccessEventArgs>();
}

void OnRequestClaimEquipmentCollectRewardEvent(const RequestClaimEquipmentCollectRewardEventArgs& e) {
    const int row = e.EquipmentDataRowID;
    // The claimed flag set below is what stops a second payment for the same row.
    if (!Tasks::IsCollectedEquipment(row) || Tasks::IsClaimedEquipmentCollectReward(row)) return;

    Economy::GrantGold(Require(Tables().GetEquipment(row)).CollectReward);
    Tasks::ClaimEquipmentCollectReward(row);
    Fire<ClaimEquipmentCollectRewardSuccessEventArgs>();
    Fire<RequestUpdateLogRedPointTipEventArgs>();
}

void OnRequestSetEquipmentCollectLockStatusEvent(const RequestSetEquipmentCollectLockStatusEventArgs& e) {
    Tasks::SetEquipmentCollectLockStatus(e.EquipmentDataRowID, e.LockStatus);
}

}  // namespace

// The handlers have internal linkage, so this subscription is their only way to be reached from
// outside this source.
void rules::SubscribeTasks(GameDataComponent& state) {
    SubscribeAll(state, OnRequestTaskMainConfirmFinishEvent, OnRequestConfirmFinishTaskDailyEvent,
                 OnRequestClaimEquipmentCollectRewardEvent, OnRequestSetEquipmentCollectLockStatusEvent);
}

TaskRequirementType Tasks::TaskMainRequirement() {
    const DRTaskMain* row = Tables().GetTaskMain(State().CurrentTaskMainID());
    // A task ID without a row answers like a row without a requirement, so actions with a real
    // requirement are then not counted.
    return row ? row->Requirement : TaskRequirementType::Null;
}

std::optional<TaskReach> Tasks::Progress(TaskKind kind, TaskRequirementType requirement,
                                         const std::vector<int>& parameters, int count) {
    using enum TaskRequirementType;
    if (requirement == Null || EnumName(requirement).empty()) return std::nullopt;
    const int first = At(parameters, 0);
    switch (requirement) {
        case UseTurnTableCount: return TaskReach{State().TodayTurnTableCount(), first};
        case UpgradePartnerStarLevel: {
            // Starting at -1 keeps a hero without partners below even a target of 0. Partners with
            // 0 and 3 stars give 3, which meets a target of 3.
            int best = -1;
            for (const auto& [resID, partner] : State().CurrentHeroData().MyPartner.AllPartnerSet)
                best = std::max(best, partner.StarLevel);
            return TaskReach{best, first};
        }
        // The first parameter is the map and the second the number of times: with {12, 3} and a
        // count of 2, the reach is 2 of 3 and the task is not met.
        case FinishMap: return TaskReach{count, At(parameters, 1)};
        // Both kinds name the highest difficulty reached, but a main task wants the hero to be playing at its own.
        case AttainDifficultyLevel:
            return TaskReach{kind == TaskKind::Daily ? State().CurrentHeroMaxDifficultyLevel()
                                                     : State().CurrentHeroDifficultyLevel(),
                             first};
        default: return TaskReach{count, first};
    }
}

bool Tasks::IsMet(TaskKind kind, TaskRequirementType requirement, const std::vector<int>& parameters, int count) {
    if (requirement == TaskRequirementType::Null) return kind == TaskKind::Main;
    const std::optional<TaskReach> progress = Progress(kind, requirement, parameters, count);
    // A requirement that the game does not know has no progress and is therefore unmet for both
    // kinds of task.
    return progress && progress->IsMet();
}

bool Tasks::GrantsRebirth(const DRTaskMain& task) {
    return std::ranges::any_of(task.TaskRewardResSet,
                               [](const auto& reward) { return reward.Reward == TaskRewardType::Samsara; });
}

bool Tasks::HasHandIns(const DRTaskMain& task) {
    return std::ranges::all_of(task.TaskRequirementResSet, [](const ResData& handIn) {
        // One hand-in of type Null fails the whole task, while an empty list passes.
        return handIn.Res != ResType::Null && Bag::GetBagResCountByDataRowID(handIn.DataRowID) >= handIn.Count;
    });
}

bool Tasks::IsMainDue() {
    const DRTaskMain& task = Require(Tables().GetTaskMain(State().CurrentTaskMainID()));
    // This may write the saved counter, so it has to run before the count is read below; otherwise
    // a map finished earlier would go unnoticed in this call.
    Tasks::CreditFinishedMap(task);
    if (State().CurrentTaskMainConfirmFinished()) return false;
    if (task.Requirement == TaskRequirementType::Null && GrantsRebirth(task)) return false;
    return IsMet(TaskKind::Main, task.Requirement, task.RequirementParameterSet,
                 State().CurrentTaskMainRequirementCount()) &&
           HasHandIns(task);
}

bool Tasks::IsDailyUnlocked() {
    const int gate = Config().DeblockTaskDailyNeedFinishTaskMainID;
    // With a gate of 5, a hero at task 6 or beyond is in. A hero at task 5 gets in only once it is
    // confirmed, which lasts when no task follows it.
    return gate < State().CurrentTaskMainID() ||
           (gate == State().CurrentTaskMainID() && State().CurrentTaskMainConfirmFinished());
}

bool Tasks::IsDailyMet(const TaskDailyData& task) {
    const DRTaskDaily* row = Tables().GetTaskDaily(task.TaskID);
    return row && IsMet(TaskKind::Daily, row->Requirement, row->RequirementParameterSet, task.CachedRequirementCount);
}

bool Tasks::IsDailyDue() {
    return IsDailyUnlocked() && std::ranges::any_of(Tasks::GetTaskDailyDataSet(), [](const TaskDailyData& task) {
               return IsDailyMet(task) && !task.ConfirmFinished;
           });
}

void Tasks::UpdateRedPoint() {
    const bool mainIsDue = IsMainDue();
    const bool dailyIsDue = IsDailyDue();
    // The flag is stored before the event goes out, so a listener that reads it sees the new
    // value. The event fires even if the flag has not changed.
    Write().IsShowTaskRedPointTip() = mainIsDue || dailyIsDue;
    Fire<RequestUpdateTaskRedPointTipEventArgs>();
}

std::vector<TaskDailyData> Tasks::GetTaskDailyDataSet() {
    // The caller gets a copy: changing it does not touch the save, and it survives a replacement
    // of the list.
    return State().CurrentHeroData().MyTaskData.TaskDaily.TaskDailySet;
}

void Tasks::AdvanceTasks(TaskRequirementType requirement, int value) {
    AddTaskMainDataValue(requirement, value);
    AddTaskDailyDataValue(requirement, value);
}

void Tasks::AddTaskMainDataValue(TaskRequirementType requirement, int value) {
    // Unlike the daily counterpart, this also counts requirements that Progress judges from the
    // live state; for those the counter is simply not consulted. The counter is not capped at the
    // target, and 4 of 3 still counts as met.
    if (State().CurrentTaskMainConfirmFinished() || TaskMainRequirement() != requirement) return;
    Write().CurrentTaskMainRequirementCount() += value;
    Fire<TaskMainDataChangedEventArgs>();
}

void Tasks::AddTaskDailyDataValue(TaskRequirementType requirement, int value) {
    // These are judged from the live state, not counted.
    using enum TaskRequirementType;
    if (Contains(std::array{Null, UseTurnTableCount, UpgradePartnerStarLevel, AttainDifficultyLevel}, requirement))
        return;

    // The list and its size are fetched anew on each pass, because a listener to the event below
    // may replace the list. A range-based loop would then go on with dead iterators. For the same
    // reason `task` is not used after the event.
    for (int index = 0; index < Count(DailyTasks()); ++index) {
        TaskDailyData& task = DailyTasks()[index];
        const DRTaskDaily* row = Tables().GetTaskDaily(task.TaskID);
        if (task.ConfirmFinished || !row || row->Requirement != requirement) continue;
        task.CachedRequirementCount += value;
        Fire<TaskDailyDataChangedEventArgs>();
    }
}

void Tasks::CreditFinishedMap(const DRTaskMain& task) {
    if (task.Requirement != TaskRequirementType::FinishMap || !task.NeedFirstFinishMap) return;
    const float record =
        State().GetMapChallengeTime(At(task.RequirementParameterSet, 0), State().CurrentHeroDifficultyLevel());
    // With parameters {12, 1}, a record of 35.5 on map 12 and a counter of 0, the counter becomes
    // 1, the very target that Progress compares it with. Only a record at the hero's present
    // difficulty counts, and a counter that has already started is left alone.
    if (record > 0 && State().CurrentTaskMainRequirementCount() < 1)
        Write().CurrentTaskMainRequirementCount() = At(task.RequirementParameterSet, 1);
}

/// Every hero without daily tasks gets those of the current hero's difficulty.
void Tasks::FillHeroTaskDailyData() {
    for (auto& [profession, hero] : Write().MyData().MyHeroDatas.MyHeroSet) {
        std::vector<TaskDailyData>& tasks = hero.MyTaskData.TaskDaily.TaskDailySet;
        // A list that has entries is kept with its progress, so repeated calls do no harm to it.
        if (!tasks.empty()) continue;
        for (const DRTaskDaily* row : Tables().GetTaskDailySet(State().CurrentHeroDifficultyLevel()))
            tasks.push_back({row->Id});
    }
}

void Tasks::AddEquipmentCollect(int equipmentDataRowID) {
    // A row already present keeps its claimed and locked flags, and no event is fired for it.
    if (!Collection().try_emplace(equipmentDataRowID).second) return;
    Fire<AddEquipmentCollectSuccessEventArgs>();
    Fire<RequestUpdateLogRedPointTipEventArgs>();
}

bool Tasks::IsCollectedEquipment(int equipmentDataRowID) { return Collection().contains(equipmentDataRowID); }

bool Tasks::IsClaimedEquipmentCollectReward(int equipmentDataRowID) {
    return ValueOr(Collection(), equipmentDataRowID).IsClaimedReward;
}

bool Tasks::EquipmentCollectLockStatus(int equipmentDataRowID) {
    return ValueOr(Collection(), equipmentDataRowID).IsLocked;
}

bool Tasks::HasClaimableEquipmentCollectReward() {
    // An entry exists only for a collected row, so an unclaimed entry is enough; the lock plays no
    // part.
    return std::ranges::any_of(Collection(), [](const auto& entry) { return !entry.second.IsClaimedReward; });
}

void Tasks::ClaimEquipmentCollectReward(int equipmentDataRowID) {
    // Looked up without inserting: a new entry would make the row count as collected.
    if (auto* entry = orv::Find(Collection(), equipmentDataRowID)) entry->IsClaimedReward = true;
}

void Tasks::SetEquipmentCollectLockStatus(int equipmentDataRowID, bool locked) {
    if (auto* entry = orv::Find(Collection(), equipmentDataRowID)) entry->IsLocked = locked;
}

}  // namespace orv
