// The pieces of the task window.
#pragma once

#include <cstdint>
#include <vector>

#include "data/RewardRows.h"
#include "engine/Controls.h"
#include "state/HeroData.h"
#include "ui/town/RewardCells.h"

namespace orv {

/// Shows the gold and the items among a task's rewards. Cell i serves entry i.
void ShowTaskRewards(const std::vector<TaskRewardData>& rewards, Node& gold, Text& goldText,
                     const std::vector<RewardResPreviewItem*>& cells);

/// A resource that a task asks for, with how many the bag holds. A tap opens its preview.
class TaskResRequirementPreviewItem : public Behaviour {
public:
    /// Answers whether the bag holds enough.
    bool SetResData(ResType res, int dataRowID, std::int64_t resCount);

    BIND_MEMBERS(Behaviour, m_imgIcon, m_txtCount, m_btnSelect, m_iconSize)

private:
    void OnCreated() override;
    void OnClickedSelectButton();

    Image* m_imgIcon{};
    Text* m_txtCount{};
    Button* m_btnSelect{};
    float m_iconSize = 42;

    ResType Res{};
    int DataRowID{};
};

/// One daily task. A tap on a complete one asks for its rewards.
class TaskDailyItem : public Behaviour {
public:
    /// Answers whether the requirement is met.
    bool SetData(const TaskDailyData& task);

    BIND_MEMBERS(Behaviour, m_btnSelect, m_goOn, m_txtTaskContent, m_resRequirementItem, m_txtTaskRewardLabel,
                 m_rewardPreviewItem, m_goGold, m_txtGold, m_goUnderWay, m_goClaim, m_txtFinished)

private:
    void OnCreated() override;
    void OnClickedSelectButton();

    Button* m_btnSelect{};
    Node *m_goOn{}, *m_goGold{}, *m_goUnderWay{}, *m_goClaim{};
    Text *m_txtTaskContent{}, *m_txtTaskRewardLabel{}, *m_txtGold{}, *m_txtFinished{};
    TaskResRequirementPreviewItem* m_resRequirementItem{};
    std::vector<RewardResPreviewItem*> m_rewardPreviewItem;

    int m_taskID{};
    bool m_taskStatus{};
};

}  // namespace orv
