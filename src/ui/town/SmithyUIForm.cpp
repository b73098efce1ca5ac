/*
 * Routes seven buttons to seven workshop forms, with recasting held back until
 * State().SamsaraCount() is above zero. The handlers go through the base's OpenService, which
 * passes on the menu's data and skips a form that is already open or on its way. The recast
 * condition is tested in two places: on opening, for the look of the button, and on the click, for
 * its effect.
 */
#include "common/Notices.h"
#include "data/UIFormId.h"
#include "state/Access.h"
#include "ui/town/TownMenuForm.h"

namespace orv {

/// The way to the seven workshop forms.
class SmithyUIForm : public TownMenuForm {
    BIND_MEMBERS(TownMenuForm, m_btnMerge, m_btnInlay, m_btnStrengthen, m_btnAddSlot, m_btnWash, m_btnForge,
                 m_btnRecast, m_goRecastLock)

    void OnInit(const UserData& userData) override {
        TownMenuForm::OnInit(userData);
        m_btnMerge->OnClick(this, &SmithyUIForm::OnClickedMergeButton);
        m_btnInlay->OnClick(this, &SmithyUIForm::OnClickedInlayButton);
        m_btnStrengthen->OnClick(this, &SmithyUIForm::OnClickedStrengthenButton);
        m_btnAddSlot->OnClick(this, &SmithyUIForm::OnClickedAddSlotButton);
        m_btnWash->OnClick(this, &SmithyUIForm::OnClickedWashButton);
        m_btnForge->OnClick(this, &SmithyUIForm::OnClickedForgeButton);
        m_btnRecast->OnClick(this, &SmithyUIForm::OnClickedRecastButton);
    }

    void OnOpen(const UserData& userData) override {
        TownMenuForm::OnOpen(userData);
        // Read once for each opening, so the lock and the sprite show the count as it was then.
        // The click handler reads it afresh.
        const bool locked = State().SamsaraCount() <= 0;
        m_goRecastLock->SetActive(locked);
        // The button is greyed but not made non-interactable, so a click on it while locked still
        // reaches the handler and brings up the tip.
        m_btnRecast->GetNode().Require<Image>().SetSprite(
            Sprite::Load(locked ? "Common/ButtonGrey" : "Common/ButtonBlue"));
    }

    void OnClickedMergeButton() { OpenService<MergeEquipmentUIFormData>(UIFormId::MergeEquipmentUIForm); }
    void OnClickedInlayButton() { OpenService<InlayEquipmentUIFormData>(UIFormId::InlayEquipmentUIForm); }
    void OnClickedStrengthenButton() {
        OpenService<StrengthenEquipmentUIFormData>(UIFormId::StrengthenEquipmentUIForm);
    }
    void OnClickedAddSlotButton() { OpenService<AddSlotEquipmentUIFormData>(UIFormId::AddSlotEquipmentUIForm); }
    void OnClickedWashButton() { OpenService<WashEquipmentUIFormData>(UIFormId::WashEquipmentUIForm); }
    void OnClickedForgeButton() { OpenService<ForgeEquipmentUIFormData>(UIFormId::ForgeEquipmentUIForm); }

    void OnClickedRecastButton() {
        // This test, not the grey sprite, keeps the form shut: a count of 0 ends in the tip, 1 or
        // more goes on.
        if (State().SamsaraCount() <= 0) return ShowTip("Open this function after transbirth");
        OpenService<RecastEquipmentUIFormData>(UIFormId::RecastEquipmentUIForm);
    }

    Button *m_btnMerge{}, *m_btnInlay{}, *m_btnStrengthen{}, *m_btnAddSlot{};
    Button *m_btnWash{}, *m_btnForge{}, *m_btnRecast{};
    Node* m_goRecastLock{};
};

REGISTER_BEHAVIOUR(SmithyUIForm);

}  // namespace orv
