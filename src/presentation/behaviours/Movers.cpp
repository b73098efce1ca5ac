/*
 * Moves or turns a node by speed times frame time, so the pace doesn't depend on the frame rate.
 * RandomPosition instead places its node once.
 */
#include "presentation/behaviours/Movers.h"

#include "engine/Random.h"
#include "engine/Time.h"

namespace orv {

REGISTER_BEHAVIOUR(Rotate);
REGISTER_BEHAVIOUR(AutoMove);
REGISTER_BEHAVIOUR(RandomPosition);
REGISTER_BEHAVIOUR(LoopMove);
REGISTER_BEHAVIOUR(LoopMap);

void Rotate::OnFrame() {
    const float turn = RotateDirection * Time::DeltaTime() * RotateSpeed * SpeedPower;
    // The remainder keeps the angle within one turn, so it can't grow without end: 359 plus 3
    // becomes 2.
    GetNode().SetRotation(std::fmod(GetNode().Rotation() + turn, 360.f));
}

void AutoMove::OnFrame() {
    m_currentWaitTime += Time::DeltaTime();
    if (!Time::Reached(m_currentWaitTime, m_delayTime)) return;
    GetNode().SetPosition(GetNode().Position() + m_direction * Time::DeltaTime() * m_speed);
}

void RandomPosition::OnStart() {
    GetNode().SetPosition({Random::Range(m_minX, m_maxX), Random::Range(m_minY, m_maxY)});
}

void LoopMove::OnUpdate(float moveSpeed) {
    GetNode().SetPosition(GetNode().Position() - Vec2{Time::DeltaTime() * moveSpeed * m_moveSpeedRate, 0});
}

// This hides LoopMove's version and doesn't override it, so the jump happens only when called on a
// LoopMap.
void LoopMap::OnUpdate() {
    LoopMove::OnUpdate(m_moveSpeedPower);
    const Vec2 position = GetNode().Position();
    // The overshoot is kept to avoid a hitch: with a Length of 100, -103 becomes -3. The clamp
    // catches a step longer than the strip.
    if (position.x < -Length) GetNode().SetPosition({Clamp(position.x + Length, -Length, 0), position.y});
}

}  // namespace orv
