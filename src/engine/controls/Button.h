#pragma once

#include "engine/Input.h"
#include "engine/Signal.h"

namespace orv {

/// What the pressable controls share: they catch the pointer, darken while held and dim when switched off.
class Control : public Behaviour, public PointerHandler {
public:
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable);

    void Bind(Binder& binder) override;

protected:
    bool Accepts(const PointerEvent& event) const { return m_interactable && event.Button == PointerButton::Primary; }

    void OnCreated() override;
    void OnDisabled() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void ShowState(bool held);

    bool m_interactable = true;
    /// Off for a control that must look the same in every state.
    bool m_feedback = true;
};

class Button : public Control {
public:
    Signal<> Clicked;

    /// Adds a listener that calls `owner->method()`. The owner must outlast the button, as its form does.
    template <class Owner, class Class>
    void OnClick(Owner* owner, void (Class::*method)()) {
        Clicked.Add([owner, method] { (owner->*method)(); });
    }

private:
    void OnPointerClick(const PointerEvent& event) override;
};

/// A switch that shows its child "On" while it is on.
class Toggle : public Control {
public:
    /// Only when the value changes, by tap or by code.
    Signal<bool> ValueChanged;

    bool IsOn() const { return m_on->IsActiveSelf(); }
    void SetOn(bool on);

    void Bind(Binder& binder) override;

private:
    void OnPointerClick(const PointerEvent& event) override;

    Node* m_on = nullptr;
};

}  // namespace orv
