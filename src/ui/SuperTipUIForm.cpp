#include "ui/SuperTipUIForm.h"

#include "common/MyGameEntry.h"
#include "events/FlowEvents.h"
#include "shell/GameManagerComponent.h"
#include "ui/FormData.h"

namespace orv {

REGISTER_BEHAVIOUR(SuperTipUIForm);

void SuperTipUIForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    OpenFadeTime = 0.3f;
    CloseFadeTime = 1;
}

void SuperTipUIForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    const auto* given = userData.As<SuperTipUIFormData>();
    const SuperTipUIFormData data = given ? *given : SuperTipUIFormData{};
    m_excuteClose = false;
    m_delayCloseTime = data.DelayCloseTime;

    m_txtContent->SetText(data.Content);
    m_txtContent->SetColor(data.TipColor);
    m_rectfParent->RebuildLayout();
    const float height = m_rectfParent->Size().y;
    // One that is not asked to stack still does so when another is open, rather than lie on it.
    const float below = MyGameEntry::MyGameManager->GetTipUIFormHeight();
    m_rectfParent->SetPosition({0, data.AutoPosition || below > 0 ? height * 0.5f + below : 0});
    Fire<OpenTipUIFormSuccessEventArgs>(SerialId(), height);
}

void SuperTipUIForm::OnUpdate(float elapseSeconds, float) {
    m_delayCloseTime -= elapseSeconds;
    if (m_delayCloseTime <= 0 && !std::exchange(m_excuteClose, true)) Close();
}

void SuperTipUIForm::OnClose(bool isShutdown, const UserData& userData) {
    UGuiForm::OnClose(isShutdown, userData);
    if (!isShutdown) Fire<CloseTipUIFormSuccessEventArgs>(SerialId(), m_rectfParent->Size().y);
}

}  // namespace orv
