#include <ranges>
#include <vector>

#include "common/MyGameEntry.h"
#include "engine/Controls.h"
#include "engine/Time.h"
#include "events/FlowEvents.h"
#include "state/GameDataComponent.h"
#include "ui/FormData.h"
#include "ui/UGuiForm.h"

namespace orv {

/// One line that drifts upwards and closes itself. Each newer tip hurries it, and pushes it up if it is still young; an
/// older tip that would still lie on a newer one goes on up until it clears it, so that open tips never overlap.
class TipUIForm : public UGuiForm {
    BIND_MEMBERS(UGuiForm, m_band, m_rectf, m_txtContent, m_moveSpeed, m_moveSpeedPowerOffset, m_addHeightTime)

    static constexpr float PushHeight = 50;
    /// Between two stacked tips.
    static constexpr float Gap = 6;
    /// Where the band that the tips rise in starts, from the top of the screen.
    static constexpr float RoadTop = 130, PictureTop = 380;

    void OnOpen(const UserData& userData) override {
        // In the world the tips rise over the road; before it, over the picture below the title.
        const bool isInWorld = MyGameEntry::MyGameData && MyGameEntry::MyGameData->IsEnterGameWorld;
        m_band->PlaceTopLeft({0, isInWorld ? RoadTop : PictureTop});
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
        m_rectf->RebuildLayout();
        Stack();
        Open().push_back(this);
    }

    void OnClose(bool isShutdown, const UserData& userData) override {
        std::erase(Open(), this);
        UGuiForm::OnClose(isShutdown, userData);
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

    /// The open tips, oldest first. Each older one rises at least as fast as those after it, so gaps only grow.
    static std::vector<TipUIForm*>& Open() {
        static std::vector<TipUIForm*> open;
        return open;
    }

    /// Lifts the open tips, newest first, until each lies clear above the one that opened after it.
    void Stack() {
        const TipUIForm* below = this;
        for (TipUIForm* older : Open() | std::views::reverse) {
            const float bottom = older->m_rectf->Position().y - older->m_rectf->Size().y / 2;
            const float top = below->m_rectf->Position().y + below->m_rectf->Size().y / 2;
            if (bottom < top + Gap) older->Rise(top + Gap - bottom);
            below = older;
        }
    }

    Node *m_band{}, *m_rectf{};
    Text* m_txtContent{};
    float m_moveSpeed = 60, m_moveSpeedPowerOffset = 0.5f, m_addHeightTime = 0.5f;

    double m_cachedTime = 0;
    float m_moveSpeedPower = 1, m_delayHideTime = 0;
    bool m_invokedClose = false;
};

REGISTER_BEHAVIOUR(TipUIForm);

}  // namespace orv
