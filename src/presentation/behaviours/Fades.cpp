/*
 * Drives the pulses from the game clock each frame, and the fade-ins from a tween started on
 * enabling.
 */
#include "presentation/behaviours/Fades.h"

#include "engine/Time.h"

namespace orv {

REGISTER_BEHAVIOUR(ColorFade);
REGISTER_BEHAVIOUR(SpriteColorFade);
REGISTER_BEHAVIOUR(Fade);
REGISTER_BEHAVIOUR(PositionFade);
REGISTER_BEHAVIOUR(ScaleFade);
REGISTER_BEHAVIOUR(AutoFadeShow);
REGISTER_BEHAVIOUR(TextAutoFade);

void Pulse::OnFrame() {
    // The sine runs from -1 to 1, so adding 1 and halving gives 0 to 1. Pulses of equal speed
    // swing in step, since they read the same clock.
    if (Enabled) Apply(static_cast<float>(std::sin(Time::Now() * m_speed) + 1) * 0.5f);
}

void AutoFadeShow::OnEnabled() {
    StartRoutine(
        Tween(m_fadeTime, [this](float progress) { GetNode().SetAlpha(Lerp(m_startValue, m_endValue, progress)); }));
}

void TextAutoFade::OnEnabled() {
    Text* text = &GetNode().Require<Text>();
    // Progress serves as the alpha, in place of the one in m_color.
    StartRoutine(Tween(m_fadeTime, [this, text](float progress) { text->SetColor(m_color.WithAlpha(progress)); }));
}

}  // namespace orv
