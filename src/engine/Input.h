#pragma once

#include <bitset>
#include <string_view>
#include <vector>

#include "engine/Node.h"
#include "engine/draw/DrawList.h"

namespace orv {

enum class Key { Left, Right, Up, Down, Enter, Escape, Backspace, Space, J, Count };
enum class PointerButton { Primary, Secondary, Middle };

/// Positions are in screen units from the bottom left corner.
struct PointerEvent {
    Vec2 Position, PressPosition;
    /// The last move, or the wheel's turn.
    Vec2 Delta;
    PointerButton Button = PointerButton::Primary;
};

/// A second base for a behaviour that wants the pointer. From the node that is hit, each gesture rises to the
/// nearest node with a handler that takes it. Enter and exit reach every handler on the way to the root.
class PointerHandler {
public:
    virtual bool TakesPress() const { return true; }
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the pointer is by then; also when another node's drag takes the gesture over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the up, when it is over the pressed node still.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// A drag has ended over this node.
    virtual void OnDrop(const PointerEvent&) {}

    /// Asked when the pointer has moved far enough from the press.
    virtual bool TakesDrag(const PointerEvent&) const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

    virtual bool TakesWheel() const { return false; }
    virtual void OnWheel(const PointerEvent&) {}

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

/// A behaviour that can be typed into.
class TextReceiver : public Behaviour {
public:
    virtual void OnText(std::string_view text) = 0;
    /// What the input method shows before the player has chosen.
    virtual void OnComposition(std::string_view text) = 0;
    virtual void OnKey(Key key) = 0;
    virtual void OnFocusLost() = 0;
};

/// Routes the pointer and the keyboard into the stage. The window, or a test, feeds it between frames.
class Input {
public:
    void MovePointer(Vec2 position);
    void PressPointer(PointerButton button = PointerButton::Primary);
    void ReleasePointer(PointerButton button = PointerButton::Primary);
    /// In notches; positive y is away from the player.
    void TurnWheel(Vec2 notches);
    void SetKey(Key key, bool held);
    void TypeText(std::string_view text);
    void ComposeText(std::string_view text);

    /// The topmost node that catches the pointer there, or null.
    Node* HitTest(Vec2 position) const;
    bool IsKeyHeld(Key key) const { return m_held[static_cast<int>(key)]; }
    /// In this frame.
    bool WasKeyPressed(Key key) const { return m_pressed[static_cast<int>(key)]; }
    /// The arrow keys or W, A, S, D, each side -1, 0 or 1.
    Vec2 Axis() const;

    TextReceiver* Focus() const { return m_focus.Get(); }
    void SetFocus(TextReceiver* receiver);

private:
    friend class Stage;

    void EndFrame() { m_pressed.reset(); }
    void UpdateHover();
    void Send(const Handle<Node>& node, void (PointerHandler::*hook)(const PointerEvent&));

    PointerEvent m_pointer;
    bool m_down = false;
    Handle<Node> m_pressOrigin, m_pressTarget, m_dragTarget;
    std::vector<Handle<Node>> m_hovered;
    Handle<TextReceiver> m_focus;
    std::bitset<static_cast<int>(Key::Count)> m_held, m_pressed;
    /// Kept from one test to the next, so that a pointer moving over the window does not flatten the trees each time.
    mutable DrawList m_hits;
};

}  // namespace orv
