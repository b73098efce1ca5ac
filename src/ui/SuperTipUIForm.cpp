/*
 * Shows a notice and closes it when its time is up or the band needs its place. OnOpen fills in
 * the text and joins the band, OnUpdate counts down only while the notice has its turn, and
 * OnClose leaves the band.
 */
#include "ui/SuperTipUIForm.h"

#include "common/MyGameEntry.h"
#include "common/UIExtension.h"
#include "data/FormData.h"
#include "events/FlowEvents.h"
#include "shell/GameManagerComponent.h"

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
    // A form that is opened again must not keep the flags of its last run, or it would never close
    // itself. The fade time is reset below because giving way may have shortened it.
    m_excuteClose = m_gaveWay = false;
    m_delayCloseTime = data.DelayCloseTime;
    CloseFadeTime = 1;

    m_txtContent->SetText(data.Content);
    m_txtContent->SetColor(data.TipColor);
    // The height depends on the new text, so the layout is rebuilt before the size is read.
    m_rectfParent->RebuildLayout();
    // Notices take turns in the band rather than stack, whether or not this one was asked to stack.
    // It fades in when it is seen, not while it waits.
    m_band.Join(*m_rectfParent, [this] {
        if (m_excuteClose) return;
        GetNode().SetAlpha(0);
        StartRoutine(UIExtension::FadeToAlpha(GetNode(), 1, OpenFadeTime));
    });
    Fire<OpenTipUIFormSuccessEventArgs>(SerialId(), m_rectfParent->Size().y);
}

void SuperTipUIForm::OnUpdate(float elapseSeconds, float) {
    if (m_band.Advance(elapseSeconds) != NoticeBand::Turn::Showing) return;
    m_delayCloseTime = Time::CountDown(m_delayCloseTime, elapseSeconds);
    // Close restarts the fade, so it must not be called on every frame; the flag lets it through
    // once.
    if (m_delayCloseTime <= 0 && !std::exchange(m_excuteClose, true)) Close();
    if (m_band.ShouldGiveWay() && !std::exchange(m_gaveWay, true)) {
        m_excuteClose = true;
        CloseFadeTime = std::min(CloseFadeTime, NoticeBand::GiveWayFadeSeconds);
        Close();
    }
}

void SuperTipUIForm::OnClose(bool isShutdown, const UserData& userData) {
    m_band.Leave();
    UGuiForm::OnClose(isShutdown, userData);
    if (!isShutdown) Fire<CloseTipUIFormSuccessEventArgs>(SerialId(), m_rectfParent->Size().y);
}

}  // namespace orv
