#include "world/byworks/DivingControl.h"

#include <numbers>

#include "engine/Time.h"
#include "shell/MyGameEntry.h"
#include "state/GameDataComponent.h"

namespace orv {
namespace {

/// From the middle of the view.
constexpr Vec2 DiverRange{250, 150};
/// The share of that range beyond which the sea scrolls, as long as it can.
constexpr float MoveDistancePercent = 0.6f;
/// Within this many degrees of straight up or down, the diver stays upright.
constexpr float UprightAngle = 30;
constexpr Vec2 NearLayerTravel{-600, -60}, FarLayerTravel{-300, -30};

/// Moves the diver by `step` along one axis, or the sea the other way.
void MoveAlongAxis(float& diver, float& sea, float step, float range, float seaMin) {
    const float inner = range * MoveDistancePercent;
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

}  // namespace

REGISTER_BEHAVIOUR(DivingControl);

void DivingControl::OnPointerDown(const PointerEvent& event) {
    if (MyGameEntry::MyGameData->DivingdeDurability() <= 0) return;
    m_offset = Vec2{};
    m_rtfRemoteParent->SetWorldPosition(event.Position);
    m_rtfRemoteParent->SetActive(true);
}

void DivingControl::OnDrag(const PointerEvent& event) {
    if (!m_offset) return;
    const Vec2 pull = event.Position - event.PressPosition;
    const float length = std::min(pull.Length(), m_maxInputDirection);
    const float degrees = std::atan2(pull.y, pull.x) * 180 / std::numbers::pi_v<float>;
    m_offset = pull.Normalized() * length;
    m_tfRemotePoint->SetPosition(*m_offset);
    m_tfDirection->SetScale({length, 1});
    m_tfDirection->SetRotation(degrees);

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

void DivingControl::OnLateFrame() {
    const Vec2 step = m_offset.value_or(Vec2{}) * m_playerMoveSpeed * Time::DeltaTime();
    Vec2 diver = Diver().Position(), sea = Sea().Position();
    MoveAlongAxis(diver.x, sea.x, step.x, DiverRange.x, m_minWidth);
    MoveAlongAxis(diver.y, sea.y, step.y, DiverRange.y, m_minHeight);
    Diver().SetPosition(diver);
    Sea().SetPosition(sea);

    const Vec2 scrolled{sea.x / m_minWidth, sea.y / m_minHeight};
    m_tfBackGround1->SetPosition(NearLayerTravel * scrolled);
    m_tfBackGround2->SetPosition(FarLayerTravel * scrolled);
}

}  // namespace orv
