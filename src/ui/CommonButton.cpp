/*
 * Turns pointer events into alpha changes and signals: entering and leaving fade over FadeTime,
 * while press and release set the alpha at once. Events of other buttons are dropped before they
 * change anything.
 */
#include "ui/CommonButton.h"

#include "common/UIExtension.h"
#include "engine/Binder.h"

namespace orv {
namespace {

constexpr float FadeTime = 0.3f;
constexpr float OnHoverAlpha = 0.7f;
constexpr float OnClickAlpha = 0.6f;

bool Counts(const PointerEvent& event) { return event.Button == PointerButton::Primary; }

}  // namespace

REGISTER_BEHAVIOUR(CommonButton);

void CommonButton::OnCreated() { GetNode().SetHitTarget(true); }

// Puts full opacity back, so a button disabled while hovered or pressed is not dim when it
// returns.
void CommonButton::OnDisabled() { GetNode().SetAlpha(1); }

void CommonButton::OnPointerEnter(const PointerEvent& event) {
    if (!Counts(event)) return;
    FadeTo(OnHoverAlpha);
    m_OnHover();
}

void CommonButton::OnPointerExit(const PointerEvent& event) {
    if (Counts(event)) FadeTo(1);
}

void CommonButton::OnPointerDown(const PointerEvent& event) {
    if (!Counts(event)) return;
    GetNode().SetAlpha(OnClickAlpha);
    m_OnClick();
}

void CommonButton::OnPointerUp(const PointerEvent& event) {
    if (Counts(event)) GetNode().SetAlpha(OnHoverAlpha);
}

// The running fade stops first; otherwise two routines would write the same alpha.
void CommonButton::FadeTo(float alpha) {
    StopAllRoutines();
    StartRoutine(UIExtension::FadeToAlpha(GetNode(), alpha, FadeTime));
}

}  // namespace orv
