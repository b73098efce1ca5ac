/*
 * Turns pointer events into shading, clicks and switching for the pressable controls. Control
 * applies the shade through ShowState; Button and Toggle add what a click does, each asking
 * Accepts first.
 */
#include "engine/controls/Button.h"

#include "engine/Binder.h"

namespace orv {

REGISTER_BEHAVIOUR(Button);
REGISTER_BEHAVIOUR(Toggle);

void Control::Bind(Binder& binder) {
    binder.Read("interactable", m_interactable);
    binder.Read("feedback", m_feedback);
    ShowState(false);
}

void Control::SetInteractable(bool interactable) {
    if (std::exchange(m_interactable, interactable) != interactable) ShowState(false);
}

void Control::ShowState(bool held) {
    // Being switched off outranks being held. Without feedback the node's shade is left untouched.
    if (m_feedback) GetNode().SetShade(!m_interactable ? 0.55f : held ? 0.8f : 1);
}

void Control::OnCreated() { GetNode().SetHitTarget(true); }

// Clears the held shade, so a press cut short by disabling does not leave the control dark.
void Control::OnDisabled() { ShowState(false); }

void Control::OnPointerDown(const PointerEvent& event) { ShowState(Accepts(event)); }

void Control::OnPointerUp(const PointerEvent&) { ShowState(false); }

void Button::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event)) Clicked();
}

void Toggle::Bind(Binder& binder) {
    Control::Bind(binder);
    binder.Member("On", m_on);
}

void Toggle::SetOn(bool on) {
    if (on == IsOn()) return;
    // The child's active flag is the toggle's only state, so it changes before the signal and
    // listeners that ask IsOn get the new value.
    m_on->SetActive(on);
    ValueChanged(on);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event)) SetOn(!IsOn());
}

}  // namespace orv
