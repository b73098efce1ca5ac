#pragma once

#include <optional>
#include <string>

#include "engine/Controls.h"
#include "events/FlowEvents.h"
#include "framework/UIComponent.h"
#include "ui/NoticeBand.h"
#include "ui/UGuiForm.h"

namespace orv {

/// One line that drifts upwards in a band of its own and closes itself after its time, fading; it is seen the moment
/// it opens. Each newer tip hurries the open ones, and pushes up those that are still young; an older tip that would
/// still lie on a newer one goes on up until it clears it, so that open tips never lie on each other. A tip fades out
/// as it nears the top of its band, rather than be cut off there.
///
/// In the world the band is the free part of the road (see NoticeBand::FreeRoad): the tip's plate passes over the
/// world's labels there, as a form over the road would, and over nothing of the interface. While a form or a panel
/// covers the road a tip takes its turn in the notice band instead, where it covers nothing and does not move (or the
/// hero's message line, rather than wait behind the countdown or the notices); one that is rising when the road is
/// covered goes there for the rest of its time, and one that still waits unseen there when the road is free again
/// rises over it. Before the world the band is the picture under the title.
class TipUIForm : public UGuiForm {
public:
    BIND_MEMBERS(UGuiForm, m_band, m_rectf, m_txtContent0, m_maxWidth, m_height, m_moveSpeed, m_moveSpeedPowerOffset,
                 m_addHeightTime)

    static constexpr float PushHeight = 50;
    /// Between two stacked tips, and between the newest and the foot of the band.
    static constexpr float Gap = 4;
    /// The band that tips rise in before the world, from the top of the screen: the picture under the title.
    static constexpr float PictureTop = 380, PictureBottom = 610;
    /// Over how much of the top of the band a tip fades out.
    static constexpr float TopFade = 40;

protected:
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    /// After everything else in the frame, which may have covered the road, and before the frame is drawn.
    void OnLateFrame() override { FollowRoad(); }

private:
    void OnShowTipSuccessEvent(const ShowTipSuccessEventArgs&);
    /// A form that has opened may cover the road.
    void OnOpenUIFormSuccessEvent(const OpenUIFormSuccessEventArgs&) { FollowRoad(); }
    /// Over the road, its band's top follows what stands over it, and it goes into the notice band once the road is
    /// covered; waiting unseen in the notice band, it goes over the road once that is free.
    void FollowRoad();
    /// The box fits the words; words wider than `m_maxWidth` wrap in a box of that width and `m_height`, in as small a
    /// font as they need.
    void Layout(const std::string& content);
    void Rise(float height) { m_rectf->SetPosition(m_rectf->Position() + Vec2{0, height}); }
    /// The free part of the road over which it stands.
    std::optional<NoticeBand::Road> FreeRoad() const;
    /// Rising in the band between these rows of the screen, or in the notice band when there is none.
    void PlaceBand(const std::optional<NoticeBand::Road>& band);
    /// The road is covered: it lives out its time in the notice band.
    void IntoLine();
    /// Out of the notice band, where it waited unseen, to the foot of the free road.
    void OntoRoad(const NoticeBand::Road& road);
    /// Unscaled and fully seen at the foot of its band.
    void AtFoot();
    /// Lifts the open tips, newest first, until each lies clear above the one that opened after it.
    void Stack();

    Node *m_band{}, *m_rectf{};
    /// Its turn in the notice band, while the road is covered.
    NoticeBand m_line;
    bool m_inLine = false, m_overRoad = false;
    /// It has risen over the road; moved into the notice band, it stays there.
    bool m_hasRisen = false;
    Text* m_txtContent0{};
    float m_maxWidth = 600, m_height = 30;
    float m_moveSpeed = 60, m_moveSpeedPower = 1, m_moveSpeedPowerOffset = 0.5f, m_addHeightTime = 0.5f;

    double m_cachedTime = 0;
    double m_delayHideTime = 0;
    bool m_invokedClose = false;
};

}  // namespace orv
