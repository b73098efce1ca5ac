// The behaviours that pass the pointer and the values of controls on to a script. Its methods get the node first,
// except that a value comes before it.
#pragma once

#include "engine/Input.h"
#include "engine/Signal.h"
#include "hotfix/ScriptForwarder.h"

namespace orv {

/// A button that dims under the pointer. It still does so, and raises its signals, when its type is not loaded.
class HotFixCommonButton : public ScriptForwarder, public PointerHandler {
public:
    static constexpr float FadeTime = 0.3f, OnEnterAlpha = 0.7f, OnClickAlpha = 0.6f;

    HotFixCommonButton();

    Signal<> m_OnEnterButton, m_OnExitButton, m_OnClickButton;

private:
    void OnCreated() override;
    void OnDisabled() override { GetNode().SetAlpha(1); }
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    bool m_isEnter = false;
    RoutineHandle m_fade;
};

/// Passes on the values of the slider and the toggle of its own node, and whatever else is reported to it.
class HotFixUIEvent : public ScriptForwarder {
public:
    HotFixUIEvent();

    void OnToggleValueChanged(bool value) { Forward("OnToggleValueChanged", value, GetNode()); }
    void OnSliderValueChanged(float value) { Forward("OnSliderValueChanged", value, GetNode()); }

private:
    void OnCreated() override;
};
using HotFixSliderEvent = HotFixUIEvent;
using HotFixToggleEvent = HotFixUIEvent;

/// Passes on every step of a gesture with its data. A flag silences the script's method, but not the signal.
class HotFixUIEventTools : public ScriptForwarder, public PointerHandler {
public:
    HotFixUIEventTools();

    Signal<> m_OnClick, m_OnEnter, m_OnExit, m_OnDown, m_OnUp, m_OnBeginDrag, m_OnDrag, m_OnEndDrag, m_OnDrop;

private:
    void OnCreated() override;
    bool TakesDrag(const PointerEvent&) const override { return true; }
    void OnPointerClick(const PointerEvent& event) override { Relay(m_OnClick, "OnPointerClick", event); }
    void OnPointerEnter(const PointerEvent& event) override { Relay(m_OnEnter, "OnPointerEnter", event); }
    void OnPointerExit(const PointerEvent& event) override { Relay(m_OnExit, "OnPointerExit", event); }
    void OnPointerDown(const PointerEvent& event) override { Relay(m_OnDown, "OnPointerDown", event); }
    void OnPointerUp(const PointerEvent& event) override { Relay(m_OnUp, "OnPointerUp", event); }
    void OnBeginDrag(const PointerEvent& event) override { Relay(m_OnBeginDrag, "OnBeginDrag", event); }
    void OnDrag(const PointerEvent& event) override { Relay(m_OnDrag, "OnDrag", event); }
    void OnEndDrag(const PointerEvent& event) override { Relay(m_OnEndDrag, "OnEndDrag", event); }
    void OnDrop(const PointerEvent& event) override { Relay(m_OnDrop, "OnDrop", event); }

    void Relay(const Signal<>& signal, std::string_view method, const PointerEvent& event);
};

/// The mouse over an object of the world, whose node needs a size. "Over" and "Drag" come every frame while they last.
class HotFixEntityMouseEvent : public ScriptForwarder, public PointerHandler {
public:
    HotFixEntityMouseEvent();

private:
    void OnCreated() override;
    void OnDisabled() override { m_isOver = m_isHeld = false; }
    void OnFrame() override;
    void OnPointerEnter(const PointerEvent&) override { Follow(m_isOver, true, "OnMouseEnter"); }
    void OnPointerExit(const PointerEvent&) override { Follow(m_isOver, false, "OnMouseExit"); }
    void OnPointerDown(const PointerEvent&) override { Follow(m_isHeld, true, "OnMouseDown"); }
    void OnPointerUp(const PointerEvent&) override { Follow(m_isHeld, false, "OnMouseUp"); }
    void OnPointerClick(const PointerEvent&) override { Forward("OnMouseUpAsButton", GetNode()); }

    void Follow(bool& state, bool value, std::string_view method);

    bool m_isOver = false, m_isHeld = false;
};

}  // namespace orv
