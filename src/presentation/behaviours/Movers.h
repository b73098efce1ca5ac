// Behaviours that move their own node.
#pragma once

#include "engine/Binder.h"

namespace orv {

class Rotate : public Behaviour {
public:
    /// 1 is anticlockwise.
    float RotateDirection = 0;
    /// Degrees a second.
    float RotateSpeed = 10;
    float SpeedPower = 1;

    BIND_MEMBERS(Behaviour, RotateDirection, RotateSpeed, SpeedPower)

private:
    void OnFrame() override;
};

/// Drifts on, from a delay after each time it is shown.
class AutoMove : public Behaviour {
public:
    BIND_MEMBERS(Behaviour, m_direction, m_speed, m_delayTime)

private:
    void OnEnabled() override { m_currentWaitTime = 0; }
    void OnFrame() override;

    Vec2 m_direction;
    float m_speed = 0, m_delayTime = 0;
    double m_currentWaitTime = 0;
};

/// Starts at a random place in a box.
class RandomPosition : public Behaviour {
public:
    BIND_MEMBERS(Behaviour, m_minX, m_maxX, m_minY, m_maxY)

private:
    void OnStart() override;

    float m_minX = 0, m_maxX = 0, m_minY = 0, m_maxY = 0;
};

/// A layer that scrolls left, by a frame's worth each time its owner calls.
class LoopMove : public Behaviour {
public:
    void OnUpdate(float moveSpeed);

    BIND_MEMBERS(Behaviour, m_moveSpeedRate)

private:
    float m_moveSpeedRate = 1;
};

/// The same for a strip that repeats: it jumps back whenever it has moved by its Length.
class LoopMap : public LoopMove {
public:
    float Length = 0;

    void OnUpdate();

    BIND_MEMBERS(LoopMove, m_moveSpeedPower, Length)

private:
    float m_moveSpeedPower = 100;
};

}  // namespace orv
