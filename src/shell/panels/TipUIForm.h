#pragma once

#include <string>

#include "engine/Controls.h"
#include "events/FlowEvents.h"
#include "ui/NoticeBand.h"
#include "ui/UGuiForm.h"

namespace orv {

/// One line that drifts upwards in its own band and closes itself after its time, fading. It is seen the moment it
/// opens: tips do not take turns with the coloured notices and gold popups of the notice band, which lies above theirs.
///
/// Each newer tip hurries the open ones, and pushes up those that are still young; an older tip that would still lie
/// on a newer one goes on up until it clears it, so that open tips never lie on each other.
///
/// Over the road a form may stand, a middle form or a popup. A tip that opens then takes its turn in the notice band
/// instead, where it covers nothing either, and does not move.
class TipUIForm : public UGuiForm {
public:
    BIND_MEMBERS(UGuiForm, m_band, m_rectf, m_txtContent0, m_maxWidth, m_height, m_moveSpeed, m_moveSpeedPowerOffset,
                 m_addHeightTime)

    static constexpr float PushHeight = 50;
    /// Between two stacked tips, and between the newest and the foot of the band.
    static constexpr float Gap = 4;
    /// The band that tips rise in, from the top of the screen: in the world the road between the top bar and the line
    /// of the hero's messages; before it, the picture under the title.
    static constexpr float RoadTop = 130, RoadBottom = 325, PictureTop = 380, PictureBottom = 610;

protected:
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    void OnShowTipSuccessEvent(const ShowTipSuccessEventArgs&);
    /// The box fits the words; words wider than `m_maxWidth` wrap in a box of that width and `m_height`, in as small a
    /// font as they need.
    void Layout(const std::string& content);
    void Rise(float height) { m_rectf->SetPosition(m_rectf->Position() + Vec2{0, height}); }
    /// Lifts the open tips, newest first, until each lies clear above the one that opened after it.
    void Stack();
    /// A form other than the main one and the notices stands over the road.
    static bool IsRoadCovered();

    Node *m_band{}, *m_rectf{};
    /// Its turn in the notice band, when it opened over a form.
    NoticeBand m_line;
    bool m_inLine = false;
    Text* m_txtContent0{};
    float m_maxWidth = 600, m_height = 30;
    float m_moveSpeed = 60, m_moveSpeedPower = 1, m_moveSpeedPowerOffset = 0.5f, m_addHeightTime = 0.5f;

    double m_cachedTime = 0;
    float m_delayHideTime = 0;
    bool m_invokedClose = false;
};

}  // namespace orv
