/*
 * Turns a press and its drag into a joystick offset, and on each late frame turns that offset into
 * movement of the diver, the sea and two back layers. An empty m_offset means that nothing is
 * held, unlike the zero offset of a press not yet dragged. The two axes are moved separately, so
 * the sea can scroll sideways while the diver moves freely up and down.
 */
#include "world/byworks/DivingControl.h"

#include <numbers>

#include "engine/Time.h"
#include "state/Access.h"

namespace orv {
namespace {

/// Within this many degrees of straight up or down, the diver stays upright.
constexpr float UprightAngle = 30;

}  // namespace

REGISTER_BEHAVIOUR(DivingControl);

void DivingControl::OnPointerDown(const PointerEvent& event) {
    if (State().DivingdeDurability() <= 0) return;
    m_goDivingHint->SetActive(false);
    m_offset = Vec2{};
    m_rtfRemoteParent->SetWorldPosition(event.Position);
    m_rtfRemoteParent->SetActive(true);
}

void DivingControl::OnDrag(const PointerEvent& event) {
    // A drag can go on after a refused press or after ResetInput; without an offset it is ignored.
    if (!m_offset) return;
    const Vec2 pull = event.Position - event.PressPosition;
    const float length = std::min(pull.Length(), m_maxInputDirection);
    const float degrees = std::atan2(pull.y, pull.x) * 180 / std::numbers::pi_v<float>;
    m_offset = pull.Normalized() * length;
    m_tfRemotePoint->SetPosition(*m_offset);
    m_tfDirection->SetScale({length, 1});
    m_tfDirection->SetRotation(degrees);

    // A pull at 70 or -100 degrees is within 30 of the vertical and keeps the diver upright; one
    // at 150 degrees swims.
    if (length == 0 || std::abs(std::abs(degrees) - 90) <= UprightAngle) {
        m_aquanautPlayer->PlayIdleAnimation();
    } else if (length < m_maxInputDirection / 2) {
        m_aquanautPlayer->PlaySwimingAnimation();
    } else {
        m_aquanautPlayer->PlayRushAnimation();
    }
    Diver().SetScale({std::abs(degrees) < 90 ? 1.f : -1.f, 1});
}

void DivingControl::ResetInput() {
    m_offset.reset();
    m_rtfRemoteParent->SetActive(false);
    m_tfRemotePoint->SetPosition({});
    m_tfDirection->SetScale({0, 1});
    m_aquanautPlayer->PlayIdleAnimation();
}

void DivingControl::MoveAlongAxis(float& diver, float& sea, float step, float range, float seaMin) const {
    // With a range of 250 and a share of 0.6, inner is 150. From -148, a step of -5 leads to -153:
    // a sea at -200 moves to -195 and the diver is held at -150. A sea already at 0 stays there,
    // and the diver goes on towards -250.
    const float inner = range * m_moveDistancePercent;
    diver = Clamp(diver + step, -range, range);
    if (step < 0 && diver <= -inner) {
        sea -= step;
        if (sea < 0) diver = -inner;
    } else if (step > 0 && diver >= inner) {
        sea -= step;
        if (sea > seaMin) diver = inner;
    }
    sea = Clamp(sea, seaMin, 0);
}

void DivingControl::OnLateFrame() {
    const Vec2 step = m_offset.value_or(Vec2{}) * m_playerMoveSpeed * Time::DeltaTime();
    Vec2 diver = Diver().Position(), sea = Sea().Position();
    MoveAlongAxis(diver.x, sea.x, step.x, m_maxPlayerX, m_minWidth);
    MoveAlongAxis(diver.y, sea.y, step.y, m_maxPlayerY, m_minHeight);
    Diver().SetPosition(diver);
    Sea().SetPosition(sea);

    // Both limits are divisors and must not be 0. A sea at -680 of -1360 is halfway, so travel.x
    // is 500 of 1000, and a ratio of -0.6 puts the layer at -300.
    const Vec2 travel{m_maxHorizontalDistance * sea.x / m_minWidth, m_maxVerticalDistance * sea.y / m_minHeight};
    m_tfBackGround1->SetPosition(travel * Vec2{m_horizontalRatio_0, m_verticalRatio_1});
    m_tfBackGround2->SetPosition(travel * Vec2{m_horizontalRatio_1, m_verticalRatio_2});
}

}  // namespace orv
