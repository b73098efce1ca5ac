#pragma once

#include "engine/Input.h"
#include "engine/Signal.h"

namespace orv {

/// Hover and press feedback by alpha, which a template can add to a button: `class="Button CommonButton"`.
/// Only the primary pointer button counts.
class CommonButton : public Behaviour, public PointerHandler {
public:
    Signal<> m_OnHover;
    /// On the press, not on the release.
    Signal<> m_OnClick;

private:
    void OnCreated() override;
    void OnDisabled() override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void FadeTo(float alpha);
};

}  // namespace orv
