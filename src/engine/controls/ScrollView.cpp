/*
 * Slides the content by m_offset, which OnLayout clamps between 0 and Range. Drag, wheel and glide
 * go through ScrollBy, which moves the offset; SetValue stores m_heldValue instead, and each
 * layout reckons the offset from it until ScrollBy drops it. Vertical values run against the
 * offset, so offset 0 is value 1.
 */
#include "engine/controls/ScrollView.h"

#include "engine/Binder.h"
#include "engine/Time.h"

namespace orv {
namespace {

constexpr float WheelStep = 60, ShortestThumb = 28;
constexpr float GlideFriction = 5, SlowestGlide = 30, FastestGlide = 3000;
/// A pointer that has rested this long lets go without a glide.
constexpr double RestTime = 0.08;

}  // namespace

REGISTER_BEHAVIOUR(ScrollView);

void ScrollView::Bind(Binder& binder) {
    binder.Read("horizontal", m_horizontal);
    m_content = At(GetNode().Children(), 0);
    // With anchor and pivot both at the top left, position 0 shows the start of the content, and
    // OnLayout can use m_offset as it is.
    m_content->SetAnchors({0, 1}, {0, 1});
    m_content->SetPivot({0, 1});
    GetNode().SetClips(true);
    GetNode().SetHitTarget(true);
}

float ScrollView::Range() const { return std::max(0.f, Along(m_content->Size()) - Along(GetNode().Size())); }

float ScrollView::Value() const {
    const float travelled = Fraction(m_offset, Range());
    return m_heldValue.value_or(m_horizontal ? travelled : 1 - travelled);
}

void ScrollView::SetValue(float value) {
    const float before = Value();
    m_glide.Stop();
    // A NaN fails the test and becomes 0, so it never reaches the offset.
    m_heldValue = value > 0 ? Clamp01(value) : 0;
    GetNode().InvalidateLayout();
    if (Value() != before) ValueChanged(Value());
}

void ScrollView::ScrollBy(float distance) {
    // Returning before the reset keeps a held value for when the content outgrows the view.
    if (Range() <= 0) return;
    const float before = Value();
    m_heldValue.reset();
    m_offset += distance;
    OnLayout();
    if (Value() != before) ValueChanged(Value());
}

void ScrollView::OnBeforeChildrenLayout() {
    Node::LayoutHints& hints = m_content->Hints;
    hints.widthIsSet = hints.autoWidth && !m_horizontal;
    hints.heightIsSet = hints.autoHeight && m_horizontal;
    if (hints.widthIsSet) m_content->SetWidth(GetNode().Size().x);
    if (hints.heightIsSet) m_content->SetHeight(GetNode().Size().y);
}

void ScrollView::OnLayout() {
    const float range = Range();
    if (m_heldValue) m_offset = range * (m_horizontal ? *m_heldValue : 1 - *m_heldValue);
    m_offset = Clamp(m_offset, 0, range);
    m_content->SetPosition(m_horizontal ? Vec2{-m_offset, 0} : Vec2{0, m_offset});

    Node* thumb = GetNode().Find("Thumb");
    if (!thumb) return;
    const float view = Along(GetNode().Size());
    // A view of 200 over content of 800 has a range of 600 and a thumb of 200 * 200 / 800 = 50; at
    // offset 300 it starts at 150 * 0.5 = 75.
    const float length = std::max(ShortestThumb, view * Fraction(view, view + range));
    const float start = (view - length) * Fraction(m_offset, range);
    thumb->SetActive(range > 0);
    m_horizontal ? thumb->SetWidth(length) : thumb->SetHeight(length);
    thumb->SetPosition(m_horizontal ? Vec2{start, 0} : Vec2{0, -start});
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    m_glide.Stop();
    m_dragSpeed = 0;
    m_lastDragTime = Time::UnscaledNow();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float distance = m_horizontal ? -event.Delta.x : event.Delta.y;
    const double elapsed = Time::UnscaledNow() - std::exchange(m_lastDragTime, Time::UnscaledNow());
    // Two events at the same time leave the speed alone, as there is nothing to divide by;
    // otherwise half of each new speed is mixed in, which evens out jerks.
    if (elapsed > 0) m_dragSpeed = Lerp(m_dragSpeed, static_cast<float>(distance / elapsed), 0.5f);
    ScrollBy(distance);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    if (Time::UnscaledNow() - m_lastDragTime < RestTime)
        StartRoutine(m_glide, Glide(Clamp(m_dragSpeed, -FastestGlide, FastestGlide)));
}

Routine ScrollView::Glide(float speed) {
    while (std::abs(speed) > SlowestGlide) {
        co_await NextFrame();
        ScrollBy(speed * Time::UnscaledDeltaTime());
        // The decay depends on time, not on the number of frames: from 3000 down to 30 takes
        // ln(100) / 5, about 0.92 seconds.
        speed *= std::exp(-GlideFriction * Time::UnscaledDeltaTime());
    }
}

void ScrollView::OnWheel(const PointerEvent& event) {
    m_glide.Stop();
    ScrollBy((event.Delta.x - event.Delta.y) * WheelStep);
}

}  // namespace orv
