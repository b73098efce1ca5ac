#pragma once

#include "engine/controls/Button.h"
#include "engine/controls/Image.h"

namespace orv {

/// A value along a horizontal track: it fills its image "Fill" and moves its child "Knob", if there is one.
class Slider : public Control {
public:
    /// Only when the value changes, by the pointer or by code.
    Signal<float> ValueChanged;

    float Value() const { return m_value; }
    void SetValue(float value);

    void Bind(Binder& binder) override;

private:
    bool TakesDrag(const PointerEvent& event) const override { return Accepts(event); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void ShowValue();

    Image* m_fill = nullptr;
    float m_value = 0, m_min = 0, m_max = 1;
};

}  // namespace orv
