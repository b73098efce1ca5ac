#include "shell/GameManagerComponent.h"
#include "shell/MyGameEntry.h"
#include "shell/Notices.h"
#include "state/GameDataComponent.h"
#include "ui/FormTools.h"
#include "ui/MiddleUIFormBase.h"
#include "ui/SoundExtension.h"
#include "ui/UIExtension.h"

namespace orv {

/// The smith's menu. It stays open under the workshop forms, which close at a map door when it does.
class SmithyUIForm : public MiddleUIFormBase {
    BIND_MEMBERS(MiddleUIFormBase, m_btnClose, m_btnMerge, m_btnInlay, m_btnStrengthen, m_btnAddSlot, m_btnWash,
                 m_btnForge, m_btnRecast)

    void OnInit(const UserData& userData) override {
        MiddleUIFormBase::OnInit(userData);
        CloseOnClick(*m_btnClose, *this);
        const std::pair<Button*, UIFormId> workshops[] = {{m_btnMerge, UIFormId::MergeEquipmentUIForm},
                                                          {m_btnInlay, UIFormId::InlayEquipmentUIForm},
                                                          {m_btnStrengthen, UIFormId::StrengthenEquipmentUIForm},
                                                          {m_btnAddSlot, UIFormId::AddSlotEquipmentUIForm},
                                                          {m_btnWash, UIFormId::WashEquipmentUIForm},
                                                          {m_btnForge, UIFormId::ForgeEquipmentUIForm},
                                                          {m_btnRecast, UIFormId::RecastEquipmentUIForm}};
        for (const auto& [button, form] : workshops) button->Clicked.Add([this, id = form] { OpenWorkshop(id); });
    }

    void OnOpen(const UserData& userData) override {
        MiddleUIFormBase::OnOpen(userData);
        const auto* data = userData.As<MiddleUIFormBaseData>();
        m_data = data ? *data : MiddleUIFormBaseData{};
    }

    void OpenWorkshop(UIFormId id) const {
        if (MyGameEntry::MyGameManager->IsWaitingOrOpened(id)) return;
        if (id == UIFormId::RecastEquipmentUIForm && MyGameEntry::MyGameData->SamsaraCount() <= 0)
            return ShowTip("Open this function after transbirth");

        UIExtension::OpenUIForm(id, id == UIFormId::MergeEquipmentUIForm ? UserData(MergeEquipmentUIFormData{m_data})
                                                                         : UserData(WorkshopUIFormData{m_data}));
        SoundExtension::PlayUISound(UISoundID::ButtonClick);
    }

    Button *m_btnClose{}, *m_btnMerge{}, *m_btnInlay{}, *m_btnStrengthen{}, *m_btnAddSlot{}, *m_btnWash{};
    Button *m_btnForge{}, *m_btnRecast{};
    MiddleUIFormBaseData m_data;
};

REGISTER_BEHAVIOUR(SmithyUIForm);

}  // namespace orv
