/*
 * Checks how main and daily tasks are judged, shown, finished and paid. One test calls the judging
 * function directly with a table of cases; the others set up the save, fire the change event and
 * then use the task window as a player would. Progress comes partly from the count stored with the
 * task and partly from other state, such as the bag, map records and difficulty, so the tests
 * change both kinds.
 */
#include "WindowTest.h"
#include "data/DataTableCacheComponent.h"
#include "events/ShopEvents.h"
#include "events/WindowEvents.h"
#include "state/Bag.h"
#include "state/Tasks.h"
#include "state/Writable.h"
#include "ui/windows/TaskItems.h"
#include "ui/windows/TaskRequirement.h"

namespace orv {
namespace {

using enum TaskRequirementType;
using testing::EndsWith;

constexpr int ForestTask = 4, HerbTask = 31, RebirthTask = 50, Herb = 10032;

class TaskWindowTest : public WindowTest {
protected:
    // Replaces the task together with its progress, then announces the change. Calling it again
    // with the same task therefore resets the count and has the task judged afresh.
    static void SetMainTask(int id, int count = 0) {
        Write().CurrentHeroData().MyTaskData.TaskMain = {id, count};
        Fire<TaskMainDataChangedEventArgs>();
    }
    static int DailyGate() { return MyGameEntry::MyDataTable->GameConfig->DeblockTaskDailyNeedFinishTaskMainID; }
    bool CanFinish() { return Shows("TaskWindow/m_btnFinished"); }
};

TEST_F(TaskWindowTest, JudgesEachKindOfRequirement) {
    // The turntable and difficulty rows are judged by these two values, which is why their own
    // count is 0.
    Write().TodayTurnTableCount() = 2;
    Write().CurrentHeroMaxDifficultyLevel() = 1;
    // Counts are clipped to the range of the requirement: 14 of 10 reads 10/10 and is met, while
    // -1 reads 0/10. The same difficulty row is unmet as a main task but met as a daily one. An
    // empty ending matches every text, so those rows test only the verdict.
    const struct {
        TaskKind Kind;
        TaskRequirementType Requirement;
        std::vector<int> Parameters;
        int Count;
        const char* Ending;
        bool IsMet;
    } cases[] = {
        {TaskKind::Main, KillEnemyCount, {10}, 14, "：(10/10)", true},
        {TaskKind::Main, KillEnemyCount, {10}, -1, "：(0/10)", false},
        {TaskKind::Daily, UseTurnTableCount, {2}, 0, "：(2/2)", true},
        {TaskKind::Main, FinishMap, {0, 2}, 1, "：暮色森林(1/2)", false},
        {TaskKind::Main, UpgradePartnerStarLevel, {2}, 9, "★★</color>(未完成)", false},
        {TaskKind::Main, AttainDifficultyLevel, {1}, 0, "难度(困难/困难)", false},
        {TaskKind::Daily, AttainDifficultyLevel, {1}, 0, "难度：(困难/困难)", true},
        {TaskKind::Main, Null, {}, 0, "", true},
        {TaskKind::Daily, Null, {}, 0, "", false},
        {TaskKind::Main, TaskRequirementType{17}, {0}, 5, "", false},
    };
    for (const auto& task : cases) {
        const TaskVerdict verdict = JudgeTask(task.Kind, task.Requirement, task.Parameters, task.Count);
        EXPECT_THAT(verdict.Text, EndsWith(task.Ending));
        EXPECT_EQ(verdict.IsMet, task.IsMet) << ToText(task.Requirement);
    }
}

TEST_F(TaskWindowTest, ANewSaveShowsItsFirstTaskWhichLightsTheTabFromAnywhere) {
    EXPECT_THAT(TextOf("TaskWindow/m_txtRequirementLabel"), EndsWith("(0/3)"));
    EXPECT_FALSE(CanFinish());

    ShowTab("Bag");
    // The progress is made while the bag is on show, so the red point cannot depend on the task
    // tab being open.
    Tasks::AdvanceTasks(KillEnemyCount, 3);
    EXPECT_TRUE(Shows("m_goTaskRedPoint"));
    ShowTab("Task");
    const auto gold = Gold();
    Tap("TaskWindow/m_btnFinished");
    EXPECT_EQ(Gold(), gold + 800);
    EXPECT_EQ(State().CurrentTaskMainID(), 1);
    EXPECT_FALSE(Shows("m_goTaskRedPoint"));
}

TEST_F(TaskWindowTest, AHandInHoldsTheButtonBackAndAFinishedMapCountsAtOnce) {
    Bag::AddGeneralResToBag(Herb, 1, false);
    SetMainTask(HerbTask, 30);
    // The need stands before the stock: three herbs wanted, one in the bag. Two more make the task
    // ready, and the button must appear without a new task event.
    EXPECT_EQ(TextOf("m_allTaskRequirementResSet"), "3/1");
    EXPECT_FALSE(CanFinish());
    Bag::AddGeneralResToBag(Herb, 2, false);
    EXPECT_TRUE(CanFinish());

    SetMainTask(ForestTask);
    EXPECT_FALSE(CanFinish());
    State().SetMapChallengeData(0, 0, 90);
    // Sets the count back to 0, so only the map record just written can fulfil the task.
    SetMainTask(ForestTask);
    EXPECT_TRUE(CanFinish());
}

TEST_F(TaskWindowTest, AnEquipmentHandInIsPreviewedEvenWhenTheTaskGivesNoLevels) {
    SetMainTask(HerbTask);
    auto& cell = Game().Require("m_allTaskRequirementResSet").Require<TaskResRequirementPreviewItem>();
    // The call returns false for this piece, yet a tap on the cell must still open its preview.
    EXPECT_FALSE(cell.SetResData(ResType::Equipment, 100000006, 1));
    Tap("m_allTaskRequirementResSet/m_btnSelect");
    Game().Until("EquipmentPreviewUIForm");
}

TEST_F(TaskWindowTest, ARebirthAsksFirstAndDoesNotNag) {
    SetMainTask(RebirthTask);
    EXPECT_FALSE(Shows("m_goTaskMainRedPointTip"));
    // Has to exist before the tap, or a request sent without asking would go unheard.
    Heard<RequestTaskMainConfirmFinishEventArgs> requests;
    Tap("TaskWindow/m_btnFinished");
    EXPECT_TRUE(requests.Records.empty());
    Tap("MessageUIForm/m_btnConfirm");
    EXPECT_EQ(requests.Records.size(), 1u);
}

TEST_F(TaskWindowTest, DailyTasksOpenAfterTheirMainTaskAndPayOnce) {
    // Being on the gate task is not enough: the daily list opens only once the main task has moved
    // past it.
    SetMainTask(DailyGate());
    Tap("m_btnTaskDaily");
    EXPECT_TRUE(Shows("m_txtDeblockTaskDailyTip"));

    auto& tasks = Write().CurrentHeroData().MyTaskData.TaskDaily.TaskDailySet;
    tasks.resize(2);
    tasks[0].CachedRequirementCount = 9999;
    SetMainTask(DailyGate() + 1);
    EXPECT_EQ(CountOf("m_allTaskDailyItemSet"), 2);
    EXPECT_TRUE(Shows("m_goTaskDailyRedPointTip"));

    // The unfinished task is tapped first and must stay unconfirmed; only the one with enough
    // progress is confirmed.
    Tap("m_allTaskDailyItemSet[1]");
    Tap("m_allTaskDailyItemSet[0]");
    EXPECT_TRUE(tasks[0].ConfirmFinished);
    EXPECT_FALSE(tasks[1].ConfirmFinished);
    EXPECT_FALSE(Shows("m_goTaskDailyRedPointTip"));
}

TEST_F(TaskWindowTest, YesterdaysCompleteLineDoesNotPayTodaysTask) {
    auto& tasks = Write().CurrentHeroData().MyTaskData.TaskDaily.TaskDailySet;
    tasks[0].CachedRequirementCount = 9999;
    SetMainTask(DailyGate() + 1);
    Tap("m_btnTaskDaily");

    // An empty date no longer matches today, so the running game renews the daily tasks. The wait
    // ends when the count has dropped to 0, and the tap then must not confirm on yesterday's
    // progress.
    Write().MyData().DailyDataDate = {};
    ASSERT_TRUE(Game().WaitFor([&] { return tasks[0].CachedRequirementCount == 0; }));
    Tap("m_allTaskDailyItemSet[0]");
    EXPECT_FALSE(tasks[0].ConfirmFinished);
}

}  // namespace
}  // namespace orv
