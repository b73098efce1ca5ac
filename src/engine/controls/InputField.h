#pragma once

#include <string>

#include "engine/Input.h"
#include "engine/Signal.h"
#include "engine/controls/Text.h"

namespace orv {

/// One line to type into, shown in its children "Text", "Placeholder" and "Caret".
/// A tap selects all of it, so that typing replaces it; a second tap, or the right arrow, goes to its end.
class InputField : public TextReceiver, public PointerHandler {
public:
    /// Only when the text changes, by typing or by code.
    Signal<std::string> ValueChanged;
    /// On Enter, and when the focus leaves.
    Signal<std::string> EndEdit;

    const std::string& GetText() const { return m_value; }
    void SetText(std::string_view text);
    bool IsFocused() const;

    void Bind(Binder& binder) override;

private:
    void OnDisabled() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnText(std::string_view text) override;
    void OnComposition(std::string_view text) override;
    void OnKey(Key key) override;
    void OnFocusLost() override;
    void Show();
    Routine Blink();

    Text* m_text = nullptr;
    Node *m_placeholder = nullptr, *m_caret = nullptr;
    std::string m_value, m_composition;
    int m_maxLength = 200;
    bool m_allSelected = false;
    RoutineHandle m_blink;
};

}  // namespace orv
