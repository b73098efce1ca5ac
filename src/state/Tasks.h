// How far the hero has come with the main task and the daily tasks, what counts towards them, whether the task
// button deserves its red point, and the equipment collection. The task window shows what these answer.
#pragma once

#include <optional>
#include <vector>

#include "data/Enums.h"
#include "state/HeroData.h"

namespace orv {

struct DRTaskMain;

enum class TaskKind { Main, Daily };

/// What a requirement counts: how far the hero has come, and how far it must.
struct TaskReach {
    int Reached{};
    int Target{};

    bool IsMet() const { return Reached >= Target; }
};

namespace Tasks {

/// The one judge of tasks: the state counts, but does not check. `count` is the task's own saved counter. None for a
/// task without a requirement and for a requirement that the game does not know.
std::optional<TaskReach> Progress(TaskKind kind, TaskRequirementType requirement, const std::vector<int>& parameters,
                                  int count);
/// A main task without a requirement is met; a daily one never is.
bool IsMet(TaskKind kind, TaskRequirementType requirement, const std::vector<int>& parameters, int count);

bool GrantsRebirth(const DRTaskMain& task);
/// Whether the bag holds everything that the task asks to be handed in.
bool HasHandIns(const DRTaskMain& task);
/// Whether the current main task can be finished and asks to be: a rebirth that asks for nothing is the player's
/// choice of moment, so it does not.
bool IsMainDue();
/// Whether the daily tasks are open to the hero.
bool IsDailyUnlocked();
bool IsDailyMet(const TaskDailyData& task);
/// Whether a daily task is met and not yet claimed.
bool IsDailyDue();

/// Works out the red point of the task button, stores it and announces it.
void UpdateRedPoint();

TaskRequirementType TaskMainRequirement();
std::vector<TaskDailyData> GetTaskDailyDataSet();
/// Counts an action towards the main task and the daily tasks.
void AdvanceTasks(TaskRequirementType requirement, int value = 1);
void AddTaskMainDataValue(TaskRequirementType requirement, int value);
void AddTaskDailyDataValue(TaskRequirementType requirement, int value);
/// A task that only wants a map finished once is complete when the hero has a record there.
void CreditFinishedMap(const DRTaskMain& task);
/// Gives every hero without daily tasks those of the current hero's difficulty.
void FillHeroTaskDailyData();

// The equipment collection: each equipment row that the hero has owned, and its reward.
void AddEquipmentCollect(int equipmentDataRowID);
bool IsCollectedEquipment(int equipmentDataRowID);
bool IsClaimedEquipmentCollectReward(int equipmentDataRowID);
bool EquipmentCollectLockStatus(int equipmentDataRowID);
bool HasClaimableEquipmentCollectReward();
void ClaimEquipmentCollectReward(int equipmentDataRowID);
void SetEquipmentCollectLockStatus(int equipmentDataRowID, bool locked);

}  // namespace Tasks
}  // namespace orv
