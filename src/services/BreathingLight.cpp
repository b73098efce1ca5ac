#include <cmath>
#include <numbers>

#include "engine/Binder.h"
#include "engine/Time.h"

namespace orv {

/// Lets a node swell and fade between two opacities, like a star or a torch. Only templates name it.
///
/// A glow this slow looks as smooth at a few steps a second as at every frame, and each step is a frame that the
/// screen draws and shows again: it moves only at the nearest step.
class BreathingLight : public Behaviour {
    BIND_MEMBERS(Behaviour, m_period, m_alphaRange)

    static constexpr double StepsPerSecond = 15;

    void OnFrame() override {
        const double now = std::round(Time::UnscaledNow() * StepsPerSecond) / StepsPerSecond;
        const double phase = 2 * std::numbers::pi * now / m_period;
        GetNode().SetAlpha(Lerp(m_alphaRange.x, m_alphaRange.y, static_cast<float>(0.5 + 0.5 * std::sin(phase))));
    }

    float m_period = 2;
    Vec2 m_alphaRange{0, 1};
};

REGISTER_BEHAVIOUR(BreathingLight);

}  // namespace orv
