#pragma once

#include "engine/Collider.h"
#include "engine/Controls.h"

namespace orv {

/// The diver: a looping flip-book, and a body that stands upright when idle and lies flat when swimming.
class AquanautPlayer : public Behaviour {
public:
    BIND_MEMBERS(Behaviour, m_spIdles, m_spSwiming, m_spRush, m_img, m_animationTime)

    /// The diver that a collider belongs to, or null.
    static AquanautPlayer* Of(const Collider& collider);

    void PlayIdleAnimation() { Play(m_spIdles); }
    void PlaySwimingAnimation() { Play(m_spSwiming); }
    void PlayRushAnimation() { Play(m_spRush); }

private:
    void OnEnabled() override { PlayIdleAnimation(); }
    void OnFrame() override;
    void Play(const std::vector<Sprite>& frames);

    std::vector<Sprite> m_spIdles, m_spSwiming, m_spRush;
    const std::vector<Sprite>* m_apriteSet = &m_spIdles;
    Image* m_img{};
    float m_animationTime = 0.1f;
    double m_timeTemp = 0;
    int m_index = -1;
};

}  // namespace orv
