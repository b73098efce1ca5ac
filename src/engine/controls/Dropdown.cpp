/*
 * Builds one row per option and keeps value, label and popup in step. Row clicks and calls from
 * code both end in SetValue, which clamps, relabels and signals.
 */
#include "engine/controls/Dropdown.h"

#include "engine/Binder.h"
#include "engine/Template.h"

namespace orv {

REGISTER_BEHAVIOUR(Dropdown);

void Dropdown::Bind(Binder& binder) {
    Control::Bind(binder);
    binder.Member("Label", m_label);
    binder.Member("Popup", m_popup);
    binder.Member("List", m_list);
    binder.Read("option", m_optionTemplate);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    m_options = std::move(options);
    // Walks a copy of the child list, so destroying rows cannot disturb the loop.
    for (Node* row : std::vector(m_list->Children())) row->Destroy();
    for (int i = 0; i < Count(m_options); ++i) {
        Node& row = Instantiate(m_optionTemplate, *m_list);
        row.SetName(Format("Option{0}", i));
        row.Child("Label").Require<Text>().SetText(m_options[i]);
        row.Require<Button>().Clicked.Add([this, i] {
            m_popup->SetActive(false);
            SetValue(i);
        });
    }
    // Fits the old value to the new options: value 4 with three options becomes 2, and
    // ValueChanged fires. An empty list keeps the value and label as they were.
    SetValue(m_value);
}

void Dropdown::SetValue(int value) {
    if (m_options.empty()) return;
    const int before = std::exchange(m_value, Clamp(value, 0, Count(m_options) - 1));
    m_label->SetText(m_options[m_value]);
    if (m_value != before) ValueChanged(m_value);
}

void Dropdown::OnDisabled() {
    Control::OnDisabled();
    m_popup->SetActive(false);
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event)) m_popup->SetActive(!m_popup->IsActiveSelf());
}

}  // namespace orv
