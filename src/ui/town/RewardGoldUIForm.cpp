#include "common/MyGameEntry.h"
#include "common/SoundExtension.h"
#include "common/Tools.h"
#include "data/FormData.h"
#include "engine/Controls.h"
#include "state/Economy.h"
#include "ui/FormTools.h"
#include "ui/NoticeBand.h"
#include "ui/UGuiForm.h"

namespace orv {

/// Pops a gold reward in, settles it, and fades away, in its turn in the notice band. Open it through
/// Economy::GrantGold, whose ticket makes sure that the amount is credited exactly once, however often it is
/// settled.
///
/// The gold is credited when the pop-in would have ended had the form been seen at once: a notice that waits for its
/// turn changes what the player sees, never when the hero is paid.
class RewardGoldUIForm : public UGuiForm {
    BIND_MEMBERS(UGuiForm, m_cg, m_txtCount, m_tfParent, m_ac, m_animationTime, m_delayHideTime, m_fadeHideTime)

    void OnOpen(const UserData& userData) override {
        UGuiForm::OnOpen(userData);
        m_data = RequireOpenData<RewardGoldUIFormData>(userData);
        m_txtCount->SetText(ExtendTool::GetFormatNumber(m_data.Gold));
        m_tfParent->SetScale(m_ac(0));
        m_cg->SetAlpha(1);
        m_seen = 0;
        m_fading = false;
        m_tfParent->RebuildLayout();
        // The coin rings when its number is seen, not while it waits for its turn.
        m_band.Join(*m_tfParent, [] { SoundExtension::PlayUISound(UISoundID::GoldFragment); });
    }

    void OnResume() override {
        UGuiForm::OnResume();
        StartRoutine(ExcuteAnimation());
    }

    void OnClose(bool isShutdown, const UserData& userData) override {
        m_band.Leave();
        UGuiForm::OnClose(isShutdown, userData);
        if (!isShutdown) Settle();
    }

    /// The pay: after the pop-in's time and one frame more.
    Routine ExcuteAnimation() {
        co_await Tween(m_animationTime, [](float) {});
        co_await NextFrame();
        Settle();
    }

    /// What is seen: the pop-in, the pause, and the fade, counted in the time that the form is seen.
    void OnUpdate(float elapseSeconds, float) override {
        const NoticeBand::Turn turn = m_band.Advance(elapseSeconds);
        if (turn == NoticeBand::Turn::Waiting) return;
        if (turn == NoticeBand::Turn::Showing) m_seen += elapseSeconds;
        if (m_band.ShouldGiveWay() && !m_fading) {
            m_fading = true;
            m_fadeStart = m_seen;
            m_fadeTime = NoticeBand::GiveWayFadeSeconds;
        }
        m_tfParent->SetScale(m_band.Fit() * m_ac(std::min(static_cast<float>(m_seen / m_animationTime), 1.f)));
        if (!m_fading && Time::Reached(m_seen, m_animationTime + m_delayHideTime)) {
            m_fading = true;
            m_fadeStart = m_seen;
            m_fadeTime = m_fadeHideTime;
        }
        if (!m_fading) return;
        const auto p = static_cast<float>((m_seen - m_fadeStart) / std::max(m_fadeTime, 0.001f));
        m_cg->SetAlpha(1 - std::clamp(p, 0.f, 1.f));
        if (Time::Reached(m_seen - m_fadeStart, m_fadeTime)) Close(true);
    }

    void Settle() const { Economy::SettleGold(m_data.Ticket); }

    Node* m_cg{};
    Text* m_txtCount{};
    Node* m_tfParent{};
    Curve m_ac;
    float m_animationTime = 0.2f;
    float m_delayHideTime = 0.5f;
    float m_fadeHideTime = 1;
    RewardGoldUIFormData m_data;
    NoticeBand m_band;
    // Sums of frame times, kept in doubles as every timer is.
    double m_seen = 0, m_fadeStart = 0;
    float m_fadeTime = 1;
    bool m_fading = false;
};

REGISTER_BEHAVIOUR(RewardGoldUIForm);

}  // namespace orv
