#include "shell/GameManagerComponent.h"
#include "shell/MyGameEntry.h"
#include "ui/FormTools.h"
#include "ui/MiddleUIFormBase.h"
#include "ui/SoundExtension.h"
#include "ui/UIExtension.h"

namespace orv {

/// The soul healer's menu. The forms that it opens close at a map door when it does.
class SoulHealerUIForm : public MiddleUIFormBase {
    BIND_MEMBERS(MiddleUIFormBase, m_btnClose, m_btnScrollFavour, m_btnSoulSacrifice)

    void OnInit(const UserData& userData) override {
        MiddleUIFormBase::OnInit(userData);
        CloseOnClick(*m_btnClose, *this);
        m_btnScrollFavour->Clicked.Add(
            [this] { OpenService(UIFormId::ScrollFavourUIForm, ScrollFavourUIFormData{m_data}); });
        m_btnSoulSacrifice->Clicked.Add(
            [this] { OpenService(UIFormId::SoulSacrificeUIForm, SoulSacrificeUIFormData{m_data}); });
    }

    void OnOpen(const UserData& userData) override {
        MiddleUIFormBase::OnOpen(userData);
        const auto* data = userData.As<MiddleUIFormBaseData>();
        m_data = data ? *data : MiddleUIFormBaseData{};
    }

    static void OpenService(UIFormId id, UserData data) {
        if (MyGameEntry::MyGameManager->IsWaitingOrOpened(id)) return;
        UIExtension::OpenUIForm(id, std::move(data));
        SoundExtension::PlayUISound(UISoundID::ButtonClick);
    }

    Button *m_btnClose{}, *m_btnScrollFavour{}, *m_btnSoulSacrifice{};
    MiddleUIFormBaseData m_data;
};

REGISTER_BEHAVIOUR(SoulHealerUIForm);

}  // namespace orv
