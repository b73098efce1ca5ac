/*
 * Shows a list of rewards handed over at opening, one to a cell, and starts the cells' pop-in. The
 * list is read during OnOpen and not kept, so the cells hold whatever a later tap needs.
 */
#include "data/FormData.h"
#include "ui/FormTools.h"
#include "ui/UGuiForm.h"
#include "ui/town/RewardCells.h"

namespace orv {

/// Lists what has just been put into the bag, as far as its cells reach.
class RewardResourceUIForm : public UGuiForm {
    BIND_MEMBERS(UGuiForm, m_btnClose, m_allRewardResItemSet)

    void OnInit(const UserData& userData) override {
        UGuiForm::OnInit(userData);
        CloseOnClick(*m_btnClose, *this);
    }

    void OnOpen(const UserData& userData) override {
        UGuiForm::OnOpen(userData);
        FillList(m_allRewardResItemSet, RequireOpenData<RewardResourceUIFormData>(userData).RewardDataSet,
                 [](RewardResItem& cell, const RewardResourceData& reward) {
                     cell.SetResData(reward.Reward, reward.DataID, reward.Count);
                     // SetResData has left the cell at the first scale of its curve; without this
                     // call it would not grow from there.
                     cell.StartOrStopAnimation(true);
                 });
    }

    Button* m_btnClose{};
    std::vector<RewardResItem*> m_allRewardResItemSet;
};

REGISTER_BEHAVIOUR(RewardResourceUIForm);

}  // namespace orv
