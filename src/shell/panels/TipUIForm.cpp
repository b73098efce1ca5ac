#include "common/MyGameEntry.h"
#include "data/FormData.h"
#include "engine/Controls.h"
#include "events/FlowEvents.h"
#include "ui/NoticeBand.h"
#include "ui/UGuiForm.h"

namespace orv {

/// One line that shows in the notice band for its time and fades. A newer tip hurries it: once it has been read, it
/// gives way (see NoticeBand), so that tips come one after another and never lie on each other.
class TipUIForm : public UGuiForm {
    BIND_MEMBERS(UGuiForm, m_rectf, m_txtContent)

    void OnOpen(const UserData& userData) override {
        UGuiForm::OnOpen(userData);
        Fire<ShowTipSuccessEventArgs>();

        const TipUIFormData data = userData.As<TipUIFormData>() ? *userData.As<TipUIFormData>() : TipUIFormData{};
        m_invokedClose = m_gaveWay = false;
        m_delayHideTime = data.DelayHideTime;
        CloseFadeTime = data.HideFadeTime;
        m_txtContent->SetText(data.Content);
        m_rectf->RebuildLayout();
        m_band.Join(*m_rectf);
    }

    void OnClose(bool isShutdown, const UserData& userData) override {
        m_band.Leave();
        UGuiForm::OnClose(isShutdown, userData);
    }

    void OnUpdate(float elapseSeconds, float) override {
        if (m_band.Advance(elapseSeconds) != NoticeBand::Turn::Showing) return;
        m_delayHideTime -= elapseSeconds;
        if (m_delayHideTime <= 0 && !std::exchange(m_invokedClose, true)) Close();
        if (m_band.ShouldGiveWay() && !std::exchange(m_gaveWay, true)) {
            m_invokedClose = true;
            CloseFadeTime = std::min(CloseFadeTime, NoticeBand::GiveWayFadeSeconds);
            Close();
        }
    }

    Node* m_rectf{};
    Text* m_txtContent{};
    NoticeBand m_band;

    float m_delayHideTime = 0;
    bool m_invokedClose = false, m_gaveWay = false;
};

REGISTER_BEHAVIOUR(TipUIForm);

}  // namespace orv
