/*
 * Edits one line of text held in m_value, with text still being composed kept apart in
 * m_composition. Pointer, text and key events change these and the selection flag, and Show then
 * sets the words, placeholder and caret from them. Focus lives in the stage's input, so IsFocused
 * asks there instead of keeping a flag that could disagree.
 */
#include "engine/controls/InputField.h"

#include "engine/Binder.h"
#include "engine/Stage.h"

namespace orv {

REGISTER_BEHAVIOUR(InputField);

void InputField::Bind(Binder& binder) {
    binder.Member("Text", m_text);
    binder.Member("Placeholder", m_placeholder);
    binder.Member("Caret", m_caret);
    binder.Read("maxLength", m_maxLength);
    m_text->SetRich(false);
    GetNode().SetHitTarget(true);
    Show();
}

bool InputField::IsFocused() const { return Stage::Current().GetInput().Focus() == this; }

void InputField::SetText(std::string_view text) {
    // The cut to m_maxLength code points comes before the comparison, so typing into a full field
    // raises no ValueChanged.
    const std::string before = std::exchange(m_value, std::string(FirstCodePoints(text, m_maxLength)));
    Show();
    if (m_value != before) ValueChanged(m_value);
}

void InputField::Show() {
    constexpr float CaretWidth = 2;
    m_text->SetText(m_value + m_composition);
    m_placeholder->SetActive(m_text->GetText().empty() && !IsFocused());
    m_caret->SetActive(IsFocused());

    // The words slide left so that their end stays in view. The caret doubles as the selection.
    const float width = m_text->PreferredSize().x;
    // In a parent 100 wide, words 130 wide give min(0, 100 - 2 - 130) = -32: the caret then stands
    // at 98 and ends at the parent's edge.
    const float shift = std::min(0.f, m_text->GetNode().Parent()->Size().x - CaretWidth - width);
    const bool selected = m_allSelected && width > 0;
    m_text->GetNode().SetPosition({IsFocused() ? shift : 0, 0});
    m_caret->SetPosition({selected ? shift : shift + width, 0});
    m_caret->SetWidth(selected ? width : CaretWidth);
    m_caret->SetAlpha(selected ? 0.3f : 1);
}

Routine InputField::Blink() {
    for (bool lit = false;; lit = !lit) {
        co_await WaitRealSeconds(0.5);
        // A selection keeps its faint, steady alpha from Show; blinking would paint over the words
        // at full strength.
        if (!m_allSelected || m_value.empty()) m_caret->SetAlpha(lit);
    }
}

void InputField::OnPointerDown(const PointerEvent&) {
    // Has to be read before SetFocus, after which the field would count as focused and no tap
    // would select.
    m_allSelected = !IsFocused();
    Stage::Current().GetInput().SetFocus(this);
    StartRoutine(m_blink, Blink());
    Show();
}

void InputField::OnText(std::string_view text) {
    std::string typed(text);
    // As unsigned, the bytes of multi-byte UTF-8 characters lie above the space and stay.
    std::erase_if(typed, [](unsigned char c) { return c < ' '; });
    m_composition.clear();
    SetText(std::exchange(m_allSelected, false) ? typed : m_value + typed);
}

void InputField::OnComposition(std::string_view text) {
    m_composition = text;
    Show();
}

void InputField::OnKey(Key key) {
    if (!m_composition.empty()) return;
    if (key == Key::Enter || key == Key::Escape) return Stage::Current().GetInput().SetFocus(nullptr);
    if (key != Key::Backspace && key != Key::Right) return;
    const bool wasSelected = std::exchange(m_allSelected, false);
    const std::size_t length = CountCodePoints(m_value);
    // The right arrow sets the same text again, which only redraws it without the selection.
    SetText(FirstCodePoints(m_value, key == Key::Right ? length : wasSelected || length == 0 ? 0 : length - 1));
}

void InputField::OnFocusLost() {
    m_blink.Stop();
    m_composition.clear();
    Show();
    if (IsActive()) EndEdit(m_value);
}

void InputField::OnDisabled() {
    if (IsFocused()) Stage::Current().GetInput().SetFocus(nullptr);
}

}  // namespace orv
