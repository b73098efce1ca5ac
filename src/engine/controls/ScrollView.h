#pragma once

#include <optional>

#include "engine/Input.h"
#include "engine/Signal.h"

namespace orv {

/// A window onto its first child, which slides by drag and wheel. A child "Thumb", if any, shows where it stands.
class ScrollView : public Behaviour, public PointerHandler {
public:
    /// Only when the value changes, by the pointer or by code.
    Signal<float> ValueChanged;

    /// Horizontal: 0 is the left end. Vertical: 1 is the top and 0 the bottom.
    float Value() const;
    /// The value holds, whatever the content does, until the player scrolls. It may be set while hidden.
    void SetValue(float value);
    Node& Content() const { return *m_content; }
    bool IsHorizontal() const { return m_horizontal; }

    void Bind(Binder& binder) override;

private:
    bool TakesPress() const override { return false; }
    bool TakesDrag(const PointerEvent&) const override { return Range() > 0; }
    bool TakesWheel() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;
    void OnBeforeChildrenLayout() override;
    void OnLayout() override;

    float Along(Vec2 size) const { return m_horizontal ? size.x : size.y; }
    float Range() const;
    void ScrollBy(float distance);
    Routine Glide(float speed);

    Node* m_content = nullptr;
    bool m_horizontal = false;
    /// From the top or left end.
    float m_offset = 0;
    std::optional<float> m_heldValue;
    float m_dragSpeed = 0;
    double m_lastDragTime = 0;
    RoutineHandle m_glide;
};

}  // namespace orv
