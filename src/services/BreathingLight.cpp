#include <numbers>

#include "engine/Binder.h"
#include "engine/Time.h"

namespace orv {

/// Lets a node swell and fade between two opacities, like a star or a torch. Only templates name it.
class BreathingLight : public Behaviour {
    BIND_MEMBERS(Behaviour, m_period, m_alphaRange)

    void OnFrame() override {
        const double phase = 2 * std::numbers::pi * Time::UnscaledNow() / m_period;
        GetNode().SetAlpha(Lerp(m_alphaRange.x, m_alphaRange.y, static_cast<float>(0.5 + 0.5 * std::sin(phase))));
    }

    float m_period = 2;
    Vec2 m_alphaRange{0, 1};
};

REGISTER_BEHAVIOUR(BreathingLight);

}  // namespace orv
