#include "engine/Controls.h"
#include "engine/Time.h"
#include "events/FlowEvents.h"
#include "ui/FormData.h"
#include "ui/UGuiForm.h"

namespace orv {

/// One line that drifts upwards and closes itself. Each newer tip hurries it, and pushes it up if it is still young.
class TipUIForm : public UGuiForm {
    BIND_MEMBERS(UGuiForm, m_rectf, m_txtContent, m_moveSpeed, m_moveSpeedPowerOffset, m_addHeightTime)

    static constexpr float PushHeight = 50;

    void OnOpen(const UserData& userData) override {
        m_rectf->SetPosition({});
        UGuiForm::OnOpen(userData);
        Fire<ShowTipSuccessEventArgs>();
        Subscribe<ShowTipSuccessEventArgs>(&TipUIForm::OnShowTipSuccessEvent);

        const TipUIFormData data = userData.As<TipUIFormData>() ? *userData.As<TipUIFormData>() : TipUIFormData{};
        m_cachedTime = Time::Now();
        m_invokedClose = false;
        m_delayHideTime = data.DelayHideTime;
        CloseFadeTime = data.HideFadeTime;
        m_moveSpeedPower = 1;
        m_txtContent->SetText(data.Content);
    }

    void OnUpdate(float elapseSeconds, float) override {
        Rise(m_moveSpeed * m_moveSpeedPower * elapseSeconds);
        m_delayHideTime -= elapseSeconds;
        if (m_delayHideTime <= 0 && !std::exchange(m_invokedClose, true)) Close();
    }

    void OnShowTipSuccessEvent() {
        m_moveSpeedPower += m_moveSpeedPowerOffset;
        if (Time::Now() - m_cachedTime <= m_addHeightTime) Rise(PushHeight);
    }

    void Rise(float height) { m_rectf->SetPosition(m_rectf->Position() + Vec2{0, height}); }

    Node* m_rectf{};
    Text* m_txtContent{};
    float m_moveSpeed = 60, m_moveSpeedPowerOffset = 0.5f, m_addHeightTime = 0.5f;

    double m_cachedTime = 0;
    float m_moveSpeedPower = 1, m_delayHideTime = 0;
    bool m_invokedClose = false;
};

REGISTER_BEHAVIOUR(TipUIForm);

}  // namespace orv
