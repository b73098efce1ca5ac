#pragma once

#include <optional>

#include "world/byworks/AquanautPlayer.h"

namespace orv {

/// Steers the diver: a press on this node puts a joystick under the pointer. The diver moves within the view, and
/// near its edges the sea scrolls instead.
class DivingControl : public Behaviour, public PointerHandler {
public:
    BIND_MEMBERS(Behaviour, m_aquanautPlayer, m_goDivingHint, m_tfWindow, m_tfBackGround1, m_tfBackGround2,
                 m_rtfRemoteParent, m_tfRemotePoint, m_tfDirection, m_minWidth, m_minHeight, m_maxPlayerX, m_maxPlayerY,
                 m_moveDistancePercent, m_playerMoveSpeed, m_maxInputDirection, m_maxHorizontalDistance,
                 m_maxVerticalDistance, m_horizontalRatio_0, m_horizontalRatio_1, m_verticalRatio_1, m_verticalRatio_2)

    Node& Diver() const { return m_aquanautPlayer->GetNode(); }
    /// What scrolls: fish, mines and arrows live in it.
    Node& Sea() const { return *m_tfWindow; }
    /// 1 to the right, -1 to the left.
    float PlayerDirection() const { return Diver().Scale().x; }
    /// Lets go of the joystick.
    void ResetInput();

private:
    bool TakesDrag(const PointerEvent&) const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { ResetInput(); }
    void OnDisabled() override { ResetInput(); }
    void OnLateFrame() override;
    /// Moves the diver by `step` along one axis, or the sea the other way.
    void MoveAlongAxis(float& diver, float& sea, float step, float range, float seaMin) const;

    AquanautPlayer* m_aquanautPlayer{};
    /// How to swim; it goes once the player has swum.
    Node* m_goDivingHint{};
    Node *m_tfWindow{}, *m_tfBackGround1{}, *m_tfBackGround2{};
    Node *m_rtfRemoteParent{}, *m_tfRemotePoint{}, *m_tfDirection{};
    /// How far the sea scrolls; the other end is 0.
    float m_minWidth = -1360, m_minHeight = -360;
    /// The diver's range, from the middle of the view.
    float m_maxPlayerX = 250, m_maxPlayerY = 150;
    /// The share of that range beyond which the sea scrolls, as long as it can.
    float m_moveDistancePercent = 0.6f;
    /// While the sea scrolls all the way, each back layer travels its share of these distances.
    float m_maxHorizontalDistance = 1000, m_maxVerticalDistance = 100;
    float m_horizontalRatio_0 = -0.6f, m_verticalRatio_1 = -0.6f;
    float m_horizontalRatio_1 = -0.3f, m_verticalRatio_2 = -0.3f;
    /// Units a second for each unit of the joystick's offset.
    float m_playerMoveSpeed = 1;
    float m_maxInputDirection = 256;
    /// The joystick's offset, while it is held.
    std::optional<Vec2> m_offset;
};

}  // namespace orv
