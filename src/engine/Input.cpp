/*
 * Turns raw pointer and key input into calls on the stage's behaviours. A press fixes its origin
 * and its taker; later moves may start a drag, searched for from that origin, and the release ends
 * both. Keys and text go to the focused receiver if there is one, otherwise keys are kept as held
 * and pressed state. Handlers run under Guard, so one that fails does not stop the rest.
 */
#include "engine/Input.h"

#include "engine/Containers.h"
#include "engine/Stage.h"
#include "engine/draw/DrawList.h"

namespace orv {
namespace {

constexpr float DragThreshold = 10;

/// From `node` upward, the first with a handler that `takes` the gesture.
Node* FindTaker(Node* node, auto takes) {
    for (; node; node = node->Parent()) {
        for (const auto& behaviour : node->Behaviours()) {
            const auto* handler = dynamic_cast<const PointerHandler*>(behaviour.get());
            if (handler && takes(*handler)) return node;
        }
    }
    return nullptr;
}

Node* FindPressTaker(Node* node) { return FindTaker(node, std::mem_fn(&PointerHandler::TakesPress)); }

}  // namespace

Node* Input::HitTest(Vec2 position) const {
    Stage& stage = Stage::Current();
    // Hits are tested against the nodes' places, which must be up to date first.
    stage.UpdateLayout();
    m_hits.CollectHitTargets(stage, position);
    return m_hits.Items().empty() ? nullptr : m_hits.Items().back().node;
}

void Input::Send(const Handle<Node>& node, void (PointerHandler::*hook)(const PointerEvent&)) {
    // The handle, the active state and the number of behaviours are looked at anew before each
    // handler, since the one before may have changed them.
    for (std::size_t i = 0; node && node->IsActive() && i < node->Behaviours().size(); ++i) {
        if (auto* handler = dynamic_cast<PointerHandler*>(node->Behaviours()[i].get()))
            Guard([&] { (handler->*hook)(m_pointer); });
    }
}

void Input::UpdateHover() {
    std::vector<Handle<Node>> hovered;
    for (Node* node = HitTest(m_pointer.Position); node; node = node->Parent()) hovered.emplace_back(node);
    // The new list is stored before any handler runs. Going from one child to its sibling, only
    // those two hear of it: their parent is in both lists.
    const std::vector<Handle<Node>> before = std::exchange(m_hovered, hovered);
    for (const Handle<Node>& node : before) {
        if (!Contains(hovered, node)) Send(node, &PointerHandler::OnPointerExit);
    }
    for (const Handle<Node>& node : hovered) {
        if (!Contains(before, node)) Send(node, &PointerHandler::OnPointerEnter);
    }
}

void Input::MovePointer(Vec2 position) {
    m_pointer.Delta = position - std::exchange(m_pointer.Position, position);
    UpdateHover();
    if (!m_down) return;
    if (!m_dragTarget && (position - m_pointer.PressPosition).Length() >= DragThreshold) {
        m_dragTarget =
            FindTaker(m_pressOrigin.Get(), [&](const PointerHandler& handler) { return handler.TakesDrag(m_pointer); });
        if (!m_dragTarget) return;
        // The pressed node loses the gesture to another node's drag: it gets its up now, and no
        // click at the release.
        if (m_dragTarget != m_pressTarget) Send(std::exchange(m_pressTarget, nullptr), &PointerHandler::OnPointerUp);
        // The first drag covers the whole way since the press: pressed at x 100 and moved to 106,
        // then 112, it reports 12, not 6.
        m_pointer.Delta = position - m_pointer.PressPosition;
        Send(m_dragTarget, &PointerHandler::OnBeginDrag);
    }
    Send(m_dragTarget, &PointerHandler::OnDrag);
}

void Input::PressPointer(PointerButton button) {
    // One button at a time: a second one pressed meanwhile is ignored, and so is its release.
    if (std::exchange(m_down, true)) return;
    m_pointer.Button = button;
    m_pointer.PressPosition = m_pointer.Position;
    m_pressOrigin = HitTest(m_pointer.Position);
    m_pressTarget = FindPressTaker(m_pressOrigin.Get());
    if (m_focus && m_pressTarget != &m_focus->GetNode()) SetFocus(nullptr);
    Send(m_pressTarget, &PointerHandler::OnPointerDown);
}

void Input::ReleasePointer(PointerButton button) {
    if (button != m_pointer.Button || !std::exchange(m_down, false)) return;
    // Both targets are cleared before the handlers run, and the node under the pointer is found
    // before they can change the tree.
    const Handle<Node> pressed = std::exchange(m_pressTarget, nullptr), dragged = std::exchange(m_dragTarget, nullptr);
    const Handle<Node> under = FindPressTaker(HitTest(m_pointer.Position));
    Send(pressed, &PointerHandler::OnPointerUp);
    if (under == pressed) Send(pressed, &PointerHandler::OnPointerClick);
    if (dragged) Send(under, &PointerHandler::OnDrop);
    Send(dragged, &PointerHandler::OnEndDrag);
    m_pointer.Button = PointerButton::Primary;
}

void Input::TurnWheel(Vec2 notches) {
    m_pointer.Delta = notches;
    Send(FindTaker(HitTest(m_pointer.Position), std::mem_fn(&PointerHandler::TakesWheel)), &PointerHandler::OnWheel);
}

void Input::SetKey(Key key, bool held) {
    if (held && m_focus) {
        Guard([&] { m_focus->OnKey(key); });
        return;
    }
    // A key's repeats while it is held do not count as new presses.
    if (held && !IsKeyHeld(key)) m_pressed.set(static_cast<int>(key));
    // Releases come here even while text is typed, so a key held before the focus came does not
    // stick.
    m_held.set(static_cast<int>(key), held);
}

void Input::TypeText(std::string_view text) {
    if (m_focus) Guard([&] { m_focus->OnText(text); });
}

void Input::ComposeText(std::string_view text) {
    if (m_focus) Guard([&] { m_focus->OnComposition(text); });
}

Vec2 Input::Axis() const {
    return Vec2(IsKeyHeld(Key::Right) - IsKeyHeld(Key::Left), IsKeyHeld(Key::Up) - IsKeyHeld(Key::Down));
}

void Input::SetFocus(TextReceiver* receiver) {
    const Handle<TextReceiver> before = std::exchange(m_focus, receiver);
    // The focus has already moved when the old receiver hears of it.
    if (before && before != receiver) Guard([&] { before->OnFocusLost(); });
}

}  // namespace orv
