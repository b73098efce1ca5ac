#pragma once

#include <string>
#include <vector>

#include "engine/controls/Button.h"
#include "engine/controls/Text.h"

namespace orv {

/// One choice of a few. A tap shows its "Popup", whose "List" gets a row from the template `option` for each.
/// A tap anywhere else on the popup puts it away.
class Dropdown : public Control {
public:
    /// Only when the value changes, by tap or by code.
    Signal<int> ValueChanged;

    void SetOptions(std::vector<std::string> options);
    int Value() const { return m_value; }
    void SetValue(int value);

    void Bind(Binder& binder) override;

private:
    void OnDisabled() override;
    void OnPointerClick(const PointerEvent& event) override;

    Text* m_label = nullptr;
    Node *m_popup = nullptr, *m_list = nullptr;
    std::string m_optionTemplate;
    std::vector<std::string> m_options;
    int m_value = 0;
};

}  // namespace orv
