// Taking what is due.
#include "driver/player/Habits.h"
#include "state/Bag.h"
#include "state/DailyRewards.h"
#include "state/Tasks.h"
#include "ui/windows/TaskRequirement.h"

namespace orv::player {
namespace {

/// More than any reward takes.
constexpr int RewardGrids = 4;
/// For the map to come to rest.
constexpr float SettleSeconds = 2;

bool GivesRebirth(const DRTaskMain& task) {
    return std::ranges::count(task.TaskRewardResSet, TaskRewardType::Samsara, &TaskRewardData::Reward) > 0;
}

// Besides the requirement itself, the items to hand in must be owned and the bag must have room
// for the reward. An empty hand-in list passes.
bool CanFinishMainTask() {
    const auto isOwned = [](const ResData& handIn) { return Owned(handIn.DataRowID) >= handIn.Count; };
    return !State().CurrentTaskMainConfirmFinished() && IsMainTaskMet() &&
           std::ranges::all_of(MainTask().TaskRequirementResSet, isOwned) && Bag::HasBagEmptyGridCount(RewardGrids);
}

void OpenTaskPage(Hands& hands, int page) {
    hands.OpenTab(ChildWindowType::Task);
    if (State().TaskWindowIndex() != page) hands.Tap(page == 0 ? "m_btnTaskMain" : "m_btnTaskDaily");
}

void FinishDailyTasks(Hands& hands) {
    // The bound is inclusive: if the configured ID is 10, daily tasks are left alone at main task
    // 10 and looked at from 11 on.
    if (State().CurrentTaskMainID() <= Tables().GameConfig->DeblockTaskDailyNeedFinishTaskMainID) return;
    const std::vector<TaskDailyData> tasks = Tasks::GetTaskDailyDataSet();
    // The list is fetched once, and the index serves both as entry and as row on the page, so the
    // two must keep the same order while rewards are claimed.
    for (int row = 0; row < Count(tasks); ++row) {
        const DRTaskDaily& task = *Tables().GetTaskDaily(tasks[row].TaskID);
        const TaskVerdict verdict = JudgeTask(TaskKind::Daily, task.Requirement, task.RequirementParameterSet,
                                              tasks[row].CachedRequirementCount);
        if (tasks[row].ConfirmFinished || !verdict.IsMet) continue;
        OpenTaskPage(hands, 1);
        hands.TapInRow("m_allTaskDailyItemSet", row, "m_goClaim");
    }
}

void SpinTurnTable(Hands& hands) {
    const int spins = State().TodayTurnTableCount();
    if (spins >= Tables().GameConfig->TurnTableDailyFreeCount) return;
    hands.Tap("m_btnBtnTurnTable");
    hands.Tap("TurnTableUIForm/m_btnFree");
    // The count shows that the spin has registered. Closing comes after it, because the form does
    // not react to its close button while the wheel turns.
    hands.Game.WaitFor([&] { return State().TodayTurnTableCount() != spins; });
    hands.CloseForms();
}

}  // namespace

void FinishTasks(Hands& hands) {
    // Tasks that give a rebirth are left to BeReborn, which first brings the hero to a halt.
    if (!CanFinishMainTask() || GivesRebirth(MainTask())) return;
    OpenTaskPage(hands, 0);
    hands.Tap("TaskWindow/m_btnFinished");
}

/// The game wants the hero idle for it, with auto battle off.
void BeReborn(Hands& hands) {
    if (State().CurrentMap() != MapType::StrongholdMap || !GivesRebirth(MainTask()) || !CanFinishMainTask()) return;
    // The count-down shows that the hero stands and auto battle is on, so the next tap on the
    // button switches it off rather than on. KeepFighting turns it on again later.
    if (!hands.IsCountingDown()) return;
    hands.Tap("HeroInfoWindow/m_btnAuto");
    hands.Game.Wait(SettleSeconds);
    OpenTaskPage(hands, 0);
    hands.Tap("TaskWindow/m_btnFinished");
    hands.Tap("MessageUIForm/m_btnConfirm");
    hands.Game.Wait(SettleSeconds);
}

void ClaimRewards(Hands& hands) {
    // One check covers all the rewards below; with too little room, even the wheel waits for a
    // later visit.
    if (!Bag::HasBagEmptyGridCount(RewardGrids)) return;
    if (!DailyRewards::TodayIsSignIned()) {
        hands.Tap("m_btnSignIn");
        hands.Tap("SignInUIForm/m_btnClaim");
        hands.CloseForms();
    }
    if (State().OnlineRewardTime() <= 0) {
        hands.Tap("m_btnOnlineReward");
        hands.Tap("m_btnClaimOnlineReward");
        hands.CloseForms();
    }
    SpinTurnTable(hands);
    FinishDailyTasks(hands);
}

}  // namespace orv::player
