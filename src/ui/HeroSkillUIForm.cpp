/*
 * Lists the hero's learned skills on two tabs and offers an upgrade for each. The form fetches the
 * ids for the chosen tab, sorts them and passes them to its rows through FillList. A row changes
 * no skill itself: it fires a request or opens the form for the quick slots. The form redraws the
 * whole list when one of the events it subscribes to reports a change, so rows need no
 * subscriptions.
 */
#include "common/MyGameEntry.h"
#include "common/SoundExtension.h"
#include "common/UIExtension.h"
#include "data/HeroSkillDataComponent.h"
#include "data/UIFormId.h"
#include "events/BagEvents.h"
#include "events/HeroEvents.h"
#include "events/WindowEvents.h"
#include "framework/Localize.h"
#include "presentation/ItemView.h"
#include "state/Access.h"
#include "state/FunctionSlots.h"
#include "state/Prices.h"
#include "state/Skills.h"
#include "ui/FormTools.h"
#include "ui/MiddleUIFormBase.h"

namespace orv {

/// A learned skill, with its upgrade. A tap on the icon of an active one puts it on the quick bar.
class HeroSkillItem : public Behaviour {
public:
    // Sets each part of the row for both outcomes, shown and hidden, so the same row can be given
    // another skill later.
    void SetData(int skillID) {
        m_skillID = skillID;
        const HeroSkillDataComponent& skills = *MyGameEntry::MyHeroSkill;
        const int level = Skills::GetHeroSkillLevel(skillID);
        m_imgIcon->SetSprite(FindIcon(Format("Hero_Skill_{0}", skillID)));
        m_txtDescription->SetText(Format("<b>{0}Lv.{1}：</b>{2}", Localize(Format("Hero_SkillName_{0}", skillID)),
                                         level, skills.GetSkillDescription(skillID, level)));

        // At level 4 of 5 the price is shown; at 5 of 5 it is hidden and Prices::SkillUpgrade is
        // not asked about a level beyond the last.
        const bool upgradable = level < skills.GetHeroSkillMaxLevel(skillID);
        m_txtUpgrade->SetText(Localize(upgradable ? "Upgrade" : "MaxLevel"));
        m_goPrice->SetActive(upgradable);
        m_txtGold->SetText(upgradable ? GoldPriceText(Prices::SkillUpgrade(skillID, level)) : "");
        // Marks an active skill that no quick slot holds yet. The tap on the icon works with or
        // without the mark.
        m_goAdd->SetActive(skills.IsActiveSkill(skillID) && !FunctionSlots::HasFunctionSlotTargetID(skillID));
    }

    BIND_MEMBERS(Behaviour, m_imgIcon, m_txtDescription, m_btnSetFunctionSlot, m_btnUpgrade, m_goPrice, m_txtGold,
                 m_txtUpgrade, m_goAdd)

private:
    // The handlers are added once and read m_skillID at the time of the click, so they follow the
    // row to whatever skill it shows by then.
    void OnCreated() override {
        m_btnSetFunctionSlot->OnClick(this, &HeroSkillItem::OnClickedSetFunctionSlotButton);
        m_btnUpgrade->Clicked.Add([this] { Fire<RequestUpgradeHeroSkillEventArgs>(m_skillID); });
    }

    void OnClickedSetFunctionSlotButton() {
        // A passive skill cannot go into a slot. Leaving here also keeps the tap silent.
        if (!MyGameEntry::MyHeroSkill->IsActiveSkill(m_skillID)) return;
        UIExtension::OpenUIForm(UIFormId::FunctionSlotUIForm,
                                FunctionSlotUIFormData{FunctionSlotType::Skill, m_skillID});
        SoundExtension::PlayUISound(UISoundID::ButtonClick);
    }

    Image* m_imgIcon{};
    Text *m_txtDescription{}, *m_txtGold{}, *m_txtUpgrade{};
    Button *m_btnSetFunctionSlot{}, *m_btnUpgrade{};
    Node *m_goPrice{}, *m_goAdd{};
    int m_skillID{};
};
REGISTER_BEHAVIOUR(HeroSkillItem);

/// The hero's skills, on a passive and an active tab. The choice of tab outlasts closing.
class HeroSkillUIForm : public MiddleUIFormBase {
    BIND_MEMBERS(MiddleUIFormBase, m_btnClose, m_tabSet, m_allSkillSet, m_txtSkillListEmptyTip)

    void OnInit(const UserData& userData) override {
        MiddleUIFormBase::OnInit(userData);
        CloseOnClick(*m_btnClose, *this);
        // Tab 0 is the passive one. UpdateUIData maps the flag back to the same numbers when it
        // marks the tab, so the two places must agree.
        OnChoose(m_tabSet, UISoundID::ButtonClick, [this](int tab) {
            m_selectUnActiveSkill = tab == 0;
            UpdateUIData();
        });
    }

    void OnOpen(const UserData& userData) override {
        MiddleUIFormBase::OnOpen(userData);
        // A change in the quick slots matters here because of the mark on each row, and an upgrade
        // because of its level and price.
        Subscribe<StudySkillSuccessEventArgs, UpgradeHeroSkillSuccessEventArgs, HeroSkillClearSuccessEventArgs,
                  HeroFunctionSlotDataChangedEventArgs, HeroGoldCountChangedEventArgs>(&HeroSkillUIForm::UpdateUIData);
        UpdateUIData();
    }

    void UpdateUIData() {
        MarkChosen(m_tabSet, m_selectUnActiveSkill ? 0 : 1);
        // This vector is the form's own, so it can be sorted in place. Sorting by id makes the
        // order independent of the one in which the state returns the skills.
        std::vector<int> skills =
            m_selectUnActiveSkill ? Skills::GetHeroAllUnActiveSkillIDSet() : Skills::GetHeroAllActiveSkillIDSet();
        std::ranges::sort(skills);
        FillList(m_allSkillSet, skills, &HeroSkillItem::SetData);
        m_txtSkillListEmptyTip->SetActive(skills.empty());
    }

    Button* m_btnClose{};
    std::vector<Button*> m_tabSet;
    std::vector<HeroSkillItem*> m_allSkillSet;
    Node* m_txtSkillListEmptyTip{};
    // OnOpen reads this but does not reset it.
    bool m_selectUnActiveSkill = true;
};
REGISTER_BEHAVIOUR(HeroSkillUIForm);

}  // namespace orv
