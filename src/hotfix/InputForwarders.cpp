/*
 * Turns pointer events, control values and lasting mouse states into calls of script methods by
 * name. Each constructor hands ScriptForwarder a table of the names it may send, and the handlers
 * later pass one of these to Forward with matching arguments. Where a class has native signals,
 * they are raised before the script is called. The classes that take the pointer first make their
 * node a hit target.
 */
#include "hotfix/InputForwarders.h"

#include "common/MyGameEntry.h"
#include "common/UIExtension.h"
#include "engine/Binder.h"
#include "engine/Log.h"
#include "engine/controls/Slider.h"
#include "hotfix/HotFixComponent.h"
#include "hotfix/HotFixInstanceSets.h"

namespace orv {

// Push prefers this form to its others, so it has to be declared before the first Forward of a
// PointerEvent. The script gets a table that is a copy, and its changes to that do not reach the
// native event.
template <>
struct Script::Form<PointerEvent> {
    static void Push(lua_State* lua, const PointerEvent& event) {
        lua_newtable(lua);
        SetField(lua, "Position", event.Position);
        SetField(lua, "PressPosition", event.PressPosition);
        SetField(lua, "Delta", event.Delta);
        SetField(lua, "Button", event.Button);
    }
};

namespace {

using enum ScriptProxy::Instance;
using Notification = ScriptForwarder::Notification;

// The number counts the arguments that Forward is given, without self. Here that is 1, the node; a
// toggle's value and its node make 2. The names have to match those in the handlers below.
constexpr Notification ButtonNotifications[] = {
    {{"OnEnterButton", 1}}, {{"OnExitButton", 1}}, {{"OnClickedButton", 1}}};

constexpr Notification ValueNotifications[] = {{{"OnToggleValueChanged", 2}}, {{"OnSliderValueChanged", 2}}};

constexpr Notification GestureNotifications[] = {
    {{"OnPointerClick", 2}, "m_enableHotFixOnClick", true}, {{"OnPointerEnter", 2}, "m_enableHotFixOnEnter", true},
    {{"OnPointerExit", 2}, "m_enableHotFixOnExit", true},   {{"OnPointerDown", 2}, "m_enableHotFixOnDown", true},
    {{"OnPointerUp", 2}, "m_enableHotFixOnUp", true},       {{"OnBeginDrag", 2}, "m_enableHotFixOnBeginDrag", true},
    {{"OnDrag", 2}, "m_enableHotFixOnDrag", true},          {{"OnEndDrag", 2}, "m_enableHotFixOnEndDrag", true},
    {{"OnDrop", 2}, "m_enableHotFixOnDrop", true},
};

constexpr Notification MouseNotifications[] = {
    {{"OnMouseEnter", 1}, "m_enableMouseEnter"},
    {{"OnMouseExit", 1}, "m_enableMouseExit"},
    {{"OnMouseDown", 1}, "m_enableMouseDown"},
    {{"OnMouseUp", 1}, "m_enableMouseUp"},
    {{"OnMouseDrag", 1}, "m_enableMouseDrag"},
    {{"OnMouseOver", 1}, "m_enableMouseOver"},
    {{"OnMouseUpAsButton", 1}, "m_enableMouseUpAsButton"},
};

bool IsPrimary(const PointerEvent& event) { return event.Button == PointerButton::Primary; }

}  // namespace

REGISTER_BEHAVIOUR(HotFixCommonButton);
REGISTER_BEHAVIOUR(HotFixUIEvent);
// This alias and the next name the same class as HotFixUIEvent, so three names lead to one
// behaviour.
REGISTER_BEHAVIOUR(HotFixSliderEvent);
REGISTER_BEHAVIOUR(HotFixToggleEvent);
REGISTER_BEHAVIOUR(HotFixUIEventTools);
REGISTER_BEHAVIOUR(HotFixEntityMouseEvent);

HotFixCommonButton::HotFixCommonButton() : ScriptForwarder(Shared, ButtonNotifications) {}

void HotFixCommonButton::OnCreated() {
    // This comes before the early return below, because the button also dims and raises its
    // signals without a script.
    GetNode().SetHitTarget(true);
    const std::string typeName = ScriptProxy::FullTypeName(m_hotFixTypeName);
    // A type that already has a shared instance needs no lookup in the domain. Otherwise the
    // domain must exist and know the type, or the base's OnCreated is skipped.
    if (!MyGameEntry::MyHotFixInstanceSets->HotFixInstaceDict.contains(typeName)) {
        const auto& domain = MyGameEntry::MyHotFix->AppDoMainInstance;
        if (!domain || !domain->FindType(typeName)) {
            return EngineLog::Info("NNN    {0}  m_hotFixTypeName:{1}", GetNode().Name(), m_hotFixTypeName);
        }
        EngineLog::Info("YYY");
    }
    ScriptForwarder::OnCreated();
}

void HotFixCommonButton::OnPointerEnter(const PointerEvent& event) {
    if (!IsPrimary(event)) return;
    m_isEnter = true;
    StartRoutine(m_fade, UIExtension::FadeToAlpha(GetNode(), OnEnterAlpha, FadeTime));
    m_OnEnterButton();
    Forward("OnEnterButton", GetNode());
}

void HotFixCommonButton::OnPointerExit(const PointerEvent& event) {
    if (!IsPrimary(event)) return;
    m_isEnter = false;
    StartRoutine(m_fade, UIExtension::FadeToAlpha(GetNode(), 1, FadeTime));
    m_OnExitButton();
    Forward("OnExitButton", GetNode());
}

void HotFixCommonButton::OnPointerDown(const PointerEvent& event) {
    // The press sets 0.6 at once, without a fade. A release over the button then gives 0.7, while
    // after an exit m_isEnter is false and the way back to 1 is left to the exit's fade.
    if (IsPrimary(event)) GetNode().SetAlpha(OnClickAlpha);
}

void HotFixCommonButton::OnPointerUp(const PointerEvent& event) {
    if (IsPrimary(event) && m_isEnter) GetNode().SetAlpha(OnEnterAlpha);
}

void HotFixCommonButton::OnPointerClick(const PointerEvent&) {
    m_OnClickButton();
    Forward("OnClickedButton", GetNode());
}

HotFixUIEvent::HotFixUIEvent() : ScriptForwarder(Shared, ValueNotifications) {}

void HotFixUIEvent::OnCreated() {
    ScriptForwarder::OnCreated();
    // The node may have a toggle, a slider, both or neither. The callbacks hold a bare pointer to
    // this behaviour, which relies on the node keeping its behaviours.
    if (auto* toggle = GetNode().Get<Toggle>()) toggle->ValueChanged.Add([this](bool on) { OnToggleValueChanged(on); });
    if (auto* slider = GetNode().Get<Slider>())
        slider->ValueChanged.Add([this](float at) { OnSliderValueChanged(at); });
}

HotFixUIEventTools::HotFixUIEventTools() : ScriptForwarder(Private, GestureNotifications) {}

void HotFixUIEventTools::OnCreated() {
    GetNode().SetHitTarget(true);
    ScriptForwarder::OnCreated();
}

// The signal carries no data, so native listeners learn only that the step happened, while the
// script also gets the node and the event.
void HotFixUIEventTools::Relay(const Signal<>& signal, std::string_view method, const PointerEvent& event) {
    signal();
    Forward(method, GetNode(), event);
}

HotFixEntityMouseEvent::HotFixEntityMouseEvent() : ScriptForwarder(Private, MouseNotifications) {}

void HotFixEntityMouseEvent::OnCreated() {
    GetNode().SetHitTarget(true);
    ScriptForwarder::OnCreated();
}

// The two states are independent. If the pointer leaves while pressed, m_isOver falls but m_isHeld
// stays, so OnMouseDrag alone goes on each frame until the release.
void HotFixEntityMouseEvent::OnFrame() {
    if (m_isOver) Forward("OnMouseOver", GetNode());
    if (m_isHeld) Forward("OnMouseDrag", GetNode());
}

void HotFixEntityMouseEvent::Follow(bool& state, bool value, std::string_view method) {
    // Stored before the script runs, so the state is right even if the call throws, and a reset
    // made during the call is not overwritten.
    state = value;
    Forward(method, GetNode());
}

}  // namespace orv
