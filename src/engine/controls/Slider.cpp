/*
 * Turns a value into a fraction of its range for the fill and the knob, and a pointer's place
 * along the fill back into a value through SetValue.
 */
#include "engine/controls/Slider.h"

#include "engine/Binder.h"

namespace orv {

REGISTER_BEHAVIOUR(Slider);

void Slider::Bind(Binder& binder) {
    Control::Bind(binder);
    binder.Member("Fill", m_fill);
    binder.Read("min", m_min);
    binder.Read("max", m_max);
    binder.Read("value", m_value);
    ShowValue();
}

void Slider::SetValue(float value) {
    // Clamped before the comparison, so dragging on past an end already reached raises no
    // ValueChanged. A NaN counts as m_min.
    const float before = std::exchange(m_value, std::isnan(value) ? m_min : Clamp(value, m_min, m_max));
    ShowValue();
    if (m_value != before) ValueChanged(m_value);
}

void Slider::ShowValue() {
    const float part = Fraction(m_value - m_min, m_max - m_min);
    m_fill->SetFillAmount(part);
    if (Node* knob = GetNode().FindDescendant("Knob")) knob->SetAnchors({part, 0.5f}, {part, 0.5f});
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!Accepts(event)) return;
    const Rect track = m_fill->GetNode().ScreenRect();
    SetValue(Lerp(m_min, m_max, Fraction(event.Position.x - track.min.x, track.Size().x)));
}

}  // namespace orv
