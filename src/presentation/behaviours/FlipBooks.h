// Endless sprite loops for scenery. Each shows its sprites on its own node's Image or SpriteRenderer.
#pragma once

#include <vector>

#include "engine/Controls.h"

namespace orv {

/// Shows each sprite for the whole frames that it takes to reach m_animationTime.
class FlipBook : public Behaviour {
public:
    BIND_MEMBERS(Behaviour, m_animationTime, m_apriteSet, m_autoNativeSize)

protected:
    /// Gathers this frame's time, and answers whether the next sprite is due.
    bool IsDue();
    void ShowSprite();

    float m_animationTime = 0.1f;
    std::vector<Sprite> m_apriteSet;
    int m_index = -1;

private:
    void OnFrame() override;

    bool m_autoNativeSize = false;
    double m_timeTemp = 0;
};

class ImageAnimation : public FlipBook {};
class SpriteAnimation : public FlipBook {};
class SquareAnimation : public FlipBook {};

/// A bubble that waits for a random time and then rises by a random height while it runs through its sprites.
class BubblesAnimation : public FlipBook {
public:
    BubblesAnimation() { m_animationTime = 0.2f; }

    BIND_MEMBERS(FlipBook, m_minDelayTime, m_maxDelayTime, m_minHeight, m_maxHeight)

private:
    void OnCreated() override { PlanRise(); }
    void OnFrame() override;
    void PlanRise();

    float m_minDelayTime = 0.5f, m_maxDelayTime = 3, m_minHeight = 200, m_maxHeight = 600;
    float m_randomDelayTime = 0, m_randomHeight = 0;
    double m_currentDelayTime = 0;
};

}  // namespace orv
