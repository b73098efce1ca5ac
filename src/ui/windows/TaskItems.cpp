/*
 * Fills the pieces of the task window: the reward row, the cell for a resource to hand in, and the
 * entry for one daily task. TaskDailyItem::SetData looks up the task's row, has JudgeTask decide
 * whether it is met, then passes the hand-in to its requirement cell and the rewards to
 * ShowTaskRewards. Both item types keep what their last SetData stored, and their tap handlers act
 * on that, so data has to be set before a tap means anything.
 */
#include "ui/windows/TaskItems.h"

#include "common/MyGameEntry.h"
#include "common/SoundExtension.h"
#include "common/Tools.h"
#include "data/DataTableCacheComponent.h"
#include "events/ShopEvents.h"
#include "framework/Localize.h"
#include "presentation/ItemView.h"
#include "state/Access.h"
#include "state/Bag.h"
#include "state/GameDataComponent.h"
#include "ui/windows/TaskRequirement.h"

namespace orv {
namespace {

struct EquipmentLevels {
    int Quality{}, Strengthen{}, Properties{};
};

/// From the current main task's "quality_strengthen_properties_slots"; all 0 for any other text.
EquipmentLevels MainTaskEquipmentLevels() {
    const DRTaskMain* row = Tables().GetTaskMain(State().CurrentTaskMainID());
    if (!row) return {};
    std::vector<int> values;
    for (const std::string_view piece : Split(row->CustomData, '_')) {
        const std::optional<int> value = ParseInt(piece);
        // One piece that is not a number discards the whole text, so levels are not taken from
        // half of it.
        if (!value) return {};
        values.push_back(*value);
    }
    // The fourth number has to be present but is not used here: "3_5_2_1" gives Quality 3,
    // Strengthen 5 and Properties 2, while "3_5_2" gives all 0.
    return values.size() == 4 ? EquipmentLevels{values[0], values[1], values[2]} : EquipmentLevels{};
}

}  // namespace

REGISTER_BEHAVIOUR(TaskResRequirementPreviewItem);
REGISTER_BEHAVIOUR(TaskDailyItem);

void ShowTaskRewards(const std::vector<TaskRewardData>& rewards, Node& gold, Text& goldText,
                     const std::vector<RewardResPreviewItem*>& cells) {
    // Finds the first gold entry only; a second one would not be added to the amount.
    const auto goldEntry = std::ranges::find(rewards, TaskRewardType::Gold, &TaskRewardData::Reward);
    gold.SetActive(goldEntry != rewards.end());
    if (goldEntry != rewards.end()) goldText.SetText(ExtendTool::GetFormatNumber(goldEntry->Count));

    for (int i = 0; i < Count(cells); ++i) {
        const TaskRewardData reward = HasIndex(rewards, i) ? rewards[i] : TaskRewardData{};
        // Relies on the item kinds lying in one unbroken range of TaskRewardType. An entry outside
        // it, such as gold, leaves its own cell hidden and the later entries do not move up.
        const bool isItem = reward.Reward >= TaskRewardType::Equipment && reward.Reward <= TaskRewardType::GeneralRes;
        cells[i]->SetActive(isItem);
        // The cast converts by number, so the item kinds must have the same values in
        // TaskRewardType and RewardType.
        if (isItem) cells[i]->SetResData(static_cast<RewardType>(reward.Reward), reward.DataRowID, reward.Count);
    }
}

void TaskResRequirementPreviewItem::OnCreated() {
    m_btnSelect->OnClick(this, &TaskResRequirementPreviewItem::OnClickedSelectButton);
}

bool TaskResRequirementPreviewItem::SetResData(ResType res, int dataRowID, std::int64_t resCount) {
    Res = res;
    DataRowID = dataRowID;
    // A Null resource counts as not enough, and the icon and text stay as they were.
    if (res == ResType::Null) return false;

    const ItemView item = ItemView::Of(res, dataRowID);
    item.ShowIcon(*m_imgIcon, m_iconSize);
    m_txtCount->SetColor(item.NameColor());
    const int owned = Bag::GetBagResCountByDataRowID(dataRowID);
    const bool enough = owned >= resCount;
    if (res == ResType::Equipment) {
        m_txtCount->SetText(Localize(Format("PropertiesLevel_{0}", 0)));
    } else {
        m_txtCount->SetText(Format(enough ? "{0}/{1}" : "{0}/<color=#FF0000>{1}</color>", resCount, owned));
    }
    return enough;
}

void TaskResRequirementPreviewItem::OnClickedSelectButton() {
    SoundExtension::PlayUISound(UISoundID::Select);
    // Read at the tap, so the preview follows the main task that is current then, not the one at
    // the time of SetResData.
    const EquipmentLevels levels = MainTaskEquipmentLevels();
    if (ItemView::Of(Res, DataRowID, levels.Quality).OpenPreview(levels.Strengthen, levels.Properties)) {
        SoundExtension::PlayUISound(UISoundID::ClickedRes);
    }
}

void TaskDailyItem::OnCreated() {
    m_btnSelect->OnClick(this, &TaskDailyItem::OnClickedSelectButton);
    m_txtTaskRewardLabel->SetText(Localize("TaskReward") + "：");
}

bool TaskDailyItem::SetData(const TaskDailyData& task) {
    m_taskID = task.TaskID;
    // Cleared before the lookup, so an item whose row is missing does not keep the status of the
    // task it showed before.
    m_taskStatus = false;
    const DRTaskDaily* row = Tables().GetTaskDaily(task.TaskID);
    SetActive(row != nullptr);
    if (!row) return false;

    const TaskVerdict verdict =
        JudgeTask(TaskKind::Daily, row->Requirement, row->RequirementParameterSet, task.CachedRequirementCount);
    m_taskStatus = verdict.IsMet;
    m_txtTaskContent->SetText(Localize(row->TaskContentLanguageKey) + verdict.Text);

    const std::optional<ResData>& handIn = row->TaskRequirementRes;
    // The hand-in is optional; without one the cell is hidden and keeps its old data.
    m_resRequirementItem->SetActive(handIn.has_value());
    if (handIn) m_resRequirementItem->SetResData(handIn->Res, handIn->DataRowID, handIn->Count);
    ShowTaskRewards(row->TaskRewardResSet, *m_goGold, *m_txtGold, m_rewardPreviewItem);

    m_goOn->SetActive(m_taskStatus);
    m_goUnderWay->SetActive(!m_taskStatus && !task.ConfirmFinished);
    m_goClaim->SetActive(m_taskStatus && !task.ConfirmFinished);
    m_txtFinished->SetActive(task.ConfirmFinished);
    return m_taskStatus;
}

void TaskDailyItem::OnClickedSelectButton() {
    SoundExtension::PlayUISound(UISoundID::Select);
    if (m_taskStatus) Fire<RequestConfirmFinishTaskDailyEventArgs>(m_taskID);
}

}  // namespace orv
