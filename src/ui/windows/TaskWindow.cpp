/*
 * Runs the task tab: it shows the current main task and the daily tasks, and sends the request to
 * finish the main task. Tab clicks, opening, being shown again and the subscribed events all lead
 * to UpdateUIData, which redraws everything from the shared game state. The main task part also
 * stores the row and the finishable flag that the finish button relies on later. A task that
 * grants rebirth is confirmed in a message box before its request is sent.
 */
#include "common/MyGameEntry.h"
#include "common/SoundExtension.h"
#include "common/UIExtension.h"
#include "data/DataTableCacheComponent.h"
#include "data/FormData.h"
#include "data/UIFormId.h"
#include "events/BagEvents.h"
#include "events/HeroEvents.h"
#include "events/MapEvents.h"
#include "events/ShopEvents.h"
#include "events/WindowEvents.h"
#include "framework/Localize.h"
#include "state/Access.h"
#include "state/GameDataComponent.h"
#include "state/Partners.h"
#include "state/Tasks.h"
#include "ui/ChildWindowBase.h"
#include "ui/FormTools.h"
#include "ui/windows/TaskItems.h"
#include "ui/windows/TaskRequirement.h"

namespace orv {
namespace {

using Tasks::GrantsRebirth;

/// Partners are named in the label; they have no cell.
std::string RewardLabel(const DRTaskMain& task) {
    std::string label = Localize("TaskReward") + "：";
    for (const TaskRewardData& reward : task.TaskRewardResSet) {
        // A partner the player already has is left out of the label, and so is every reward that
        // is not a partner.
        if (reward.Reward != TaskRewardType::Partner || Partners::HasPartnerType(reward.DataRowID)) continue;
        if (const DREntity* partner = Tables().GetEntity(reward.DataRowID)) label += Localize(partner->LanguageName);
    }
    return label;
}

}  // namespace

/// The task tab: the main task, the daily tasks and a page of plain text. It also decides the task red points, so it
/// follows its events while another tab is shown.
class TaskWindow : public ChildWindowBase {
    BIND_MEMBERS(ChildWindowBase, m_tabSet, m_pageSet, m_goTaskMainRedPointTip, m_goTaskDailyRedPointTip,
                 m_txtTaskTitle, m_txtTaskContent, m_goRequirement, m_txtRequirementLabel, m_imgProgress,
                 m_tfRequirementParent, m_allTaskRequirementResSet, m_tfRewardListParent, m_txtTaskRewardLabel,
                 m_goGold, m_txtGold, m_allRewardResSet, m_btnFinished, m_txtFinished, m_goTaskDailyListParent,
                 m_allTaskDailyItemSet, m_goTaskDailyLock, m_txtDeblockTaskDailyTip, m_btnTaskSpecialAgree)

    void Initia() override {
        OnChoose(m_tabSet, UISoundID::ButtonClick, [this](int page) {
            // The chosen page is kept in the game state, and UpdateUIData reads it back from
            // there, so it has to be stored first.
            State().SetTaskWindowIndex(page);
            UpdateUIData();
        });
        m_btnFinished->OnClick(this, &TaskWindow::OnClickedFinishButton);
        m_btnTaskSpecialAgree->Clicked.Add([] { SoundExtension::PlayUISound(UISoundID::ButtonClick); });
    }

    void OnOpen(const UserData& userData) override {
        ChildWindowBase::OnOpen(userData);
        // Each of these events can change a requirement, a hand-in count, a confirmation or a red
        // point, and all are answered with the same full refresh.
        Subscribe<TaskMainDataChangedEventArgs, TaskMainConfirmFinishSuccessEventArgs, TaskDailyDataChangedEventArgs,
                  ConfirmFinishTaskDailySuccessEventArgs, ResetDailyDataSuccessEventArgs, BagDataChangedEventArgs,
                  UpgradePartnerStarLevelSuccessEventArgs, DifficultyLevelChangedEventArgs>(&TaskWindow::UpdateUIData);
        UpdateUIData();
    }

    void SetStatus(bool status) override {
        // Only showing the tab needs a refresh; hiding it changes nothing here.
        if (status) UpdateUIData();
    }

    void UpdateUIData() {
        GameDataComponent& state = State();
        // The stored index may not fit the pages of this window; it then falls back to the first
        // page before the tabs and pages use it.
        if (!HasIndex(m_pageSet, state.TaskWindowIndex())) state.SetTaskWindowIndex(0);
        MarkChosen(m_tabSet, state.TaskWindowIndex());
        ShowOnly(m_pageSet, state.TaskWindowIndex());

        UpdateTaskMainUIData();
        UpdateTaskDailyUIData();
        // The red points come after both updates, because UpdateTaskMainUIData calls
        // CreditFinishedMap, and they should reflect what that credits.
        m_goTaskMainRedPointTip->SetActive(Tasks::IsMainDue());
        m_goTaskDailyRedPointTip->SetActive(Tasks::IsDailyDue());
        Tasks::UpdateRedPoint();
    }

    void UpdateTaskMainUIData() {
        GameDataComponent& state = State();
        // Cleared first, so that no early exit below leaves the previous task's permission to
        // finish in place.
        m_finishable = false;
        m_drTaskMain = Tables().GetTaskMain(state.CurrentTaskMainID());
        // The row is dereferenced right after this, so Fail must not return.
        if (!m_drTaskMain) Fail("The main task {0} has no row.", state.CurrentTaskMainID());
        const DRTaskMain& task = *m_drTaskMain;
        m_txtTaskTitle->SetText(Localize(task.TaskTitleLanguageKey));
        m_txtTaskContent->SetText(Localize(task.TaskContentLanguageKey));

        // Has to run before the requirement count is read for the verdict, or the bar and the
        // button would lag one refresh behind.
        Tasks::CreditFinishedMap(task);
        const TaskVerdict verdict = JudgeTask(TaskKind::Main, task.Requirement, task.RequirementParameterSet,
                                              state.CurrentTaskMainRequirementCount());
        // An empty text means there is no progress to show, so the whole requirement block is
        // hidden; the verdict can still be met.
        m_goRequirement->SetActive(!verdict.Text.empty());
        m_txtRequirementLabel->SetText(verdict.Text);
        m_imgProgress->SetFillAmount(verdict.Progress);

        // Starts from the verdict and can only be lowered by the hand-ins below. With a met
        // requirement and two hand-ins, one of them short, the task is not finishable.
        m_finishable = verdict.IsMet;
        m_tfRequirementParent->SetActive(!task.TaskRequirementResSet.empty());
        FillList(m_allTaskRequirementResSet, task.TaskRequirementResSet, [this](auto& cell, const ResData& handIn) {
            // The cell's answer doubles as the check of the bag. Nothing sets the flag back to
            // true, so the order of the hand-ins does not matter.
            if (!cell.SetResData(handIn.Res, handIn.DataRowID, handIn.Count)) m_finishable = false;
        });

        m_tfRewardListParent->SetActive(!task.TaskRewardResSet.empty());
        m_txtTaskRewardLabel->SetText(RewardLabel(task));
        ShowTaskRewards(task.TaskRewardResSet, *m_goGold, *m_txtGold, m_allRewardResSet);

        const bool confirmed = state.CurrentTaskMainConfirmFinished();
        // The button stays visible for a task already confirmed, where its text reads "Finished";
        // CanFinish then stops the click.
        m_btnFinished->SetActive(m_finishable);
        m_txtFinished->SetText(Localize(confirmed ? "Finished" : "Finish"));
    }

    void UpdateTaskDailyUIData() {
        const int gate = Config().DeblockTaskDailyNeedFinishTaskMainID;
        const bool unlocked = Tasks::IsDailyUnlocked();
        m_goTaskDailyListParent->SetActive(unlocked);
        m_goTaskDailyLock->SetActive(!unlocked);
        // While locked, the tip names the main task that opens the daily tasks, and the list is
        // not filled. If that task has no row, the tip ends after the colon.
        if (!unlocked) {
            const DRTaskMain* row = Tables().GetTaskMain(gate);
            m_txtDeblockTaskDailyTip->SetText(Localize("NeedFinishTaskMain") + "：" +
                                              (row ? Localize(row->TaskTitleLanguageKey) : ""));
            return;
        }
        FillList(m_allTaskDailyItemSet, Tasks::GetTaskDailyDataSet(),
                 [](TaskDailyItem& item, const TaskDailyData& task) { item.SetData(task); });
    }

    // Combines the flag of the last refresh with the confirmation as it stands now, so a second
    // click after the confirmation is recorded sends nothing.
    bool CanFinish() const { return m_finishable && !State().CurrentTaskMainConfirmFinished(); }

    void OnClickedFinishButton() {
        SoundExtension::PlayUISound(UISoundID::ButtonClick);
        // Also protects the dereference of m_drTaskMain below: m_finishable becomes true only
        // after the row has been found.
        if (!CanFinish()) return;
        if (!GrantsRebirth(*m_drTaskMain)) return Fire<RequestTaskMainConfirmFinishEventArgs>();

        // The state does not check the requirement, so a late answer must not finish the task that follows.
        const auto finish = [this, asked = m_drTaskMain] {
            // Compares row addresses, which works as long as the table gives the same address for
            // the same task. CanFinish is asked again because the bag or the confirmation may have
            // changed while the box was open.
            if (asked == m_drTaskMain && CanFinish()) Fire<RequestTaskMainConfirmFinishEventArgs>();
        };
        UIExtension::OpenUIForm(UIFormId::MessageUIForm, MessageUIFormData{.Title = Localize("SamsaraTipTitle"),
                                                                           .Content = Localize("SamsaraTipContent"),
                                                                           .DOnConfirmCallBack = Guarded(finish)});
    }

    std::vector<Button*> m_tabSet;
    std::vector<Node*> m_pageSet;
    Node *m_goTaskMainRedPointTip{}, *m_goTaskDailyRedPointTip{};

    Text *m_txtTaskTitle{}, *m_txtTaskContent{}, *m_txtRequirementLabel{}, *m_txtTaskRewardLabel{}, *m_txtGold{},
        *m_txtFinished{};
    Node *m_goRequirement{}, *m_tfRequirementParent{}, *m_tfRewardListParent{}, *m_goGold{};
    Image* m_imgProgress{};
    std::vector<TaskResRequirementPreviewItem*> m_allTaskRequirementResSet;
    std::vector<RewardResPreviewItem*> m_allRewardResSet;
    Button* m_btnFinished{};

    Node *m_goTaskDailyListParent{}, *m_goTaskDailyLock{};
    std::vector<TaskDailyItem*> m_allTaskDailyItemSet;
    Text* m_txtDeblockTaskDailyTip{};
    Button* m_btnTaskSpecialAgree{};

    // Row of the current main task as of the last refresh. It belongs to the data table, and the
    // rebirth confirmation also uses it to tell one task from the next.
    const DRTaskMain* m_drTaskMain{};
    // Whether the requirement was met and every hand-in was covered at the last refresh; it does
    // not include the confirmation.
    bool m_finishable{};
};
REGISTER_BEHAVIOUR(TaskWindow);

}  // namespace orv
