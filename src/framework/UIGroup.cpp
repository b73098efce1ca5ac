/*
 * Keeps a stack of forms, the last on top, and settles it by calling one hook at a time until a
 * whole pass from the top finds nothing to change.
 */
#include "framework/UIGroup.h"

#include "engine/Containers.h"

namespace orv {

UIGroup::UIGroup(Node& parent, const std::string& name, int depth)
    : m_node(&parent.CreateChild(name + "Group")), m_depth(depth) {
    m_node->Stretch();
    m_node->SetOrder(depth * DepthFactor);
}

void UIGroup::PutOnTop(UIFormLogic& form) {
    // A form already in the stack moves up instead of standing in it twice.
    Remove(form);
    m_forms.push_back(&form);
    form.GetNode().SetAsLastSibling();
}

void UIGroup::Remove(const UIFormLogic& form) {
    std::erase_if(m_forms, [&](const auto& each) { return !each || each == &form; });
}

void UIGroup::Refresh() {
    // Any hook may open or close forms, so the stack is looked at afresh after each.
    while (RefreshOneStep()) {
    }
}

bool UIGroup::RefreshOneStep() {
    std::erase(m_forms, nullptr);
    bool paused = false;
    for (int depth = Count(m_forms); depth > 0; --depth) {
        UIFormLogic& form = *m_forms[depth - 1];
        const bool covered = depth < Count(m_forms);
        // Each new value is stored before its hook runs, so a nested Refresh does not repeat the
        // hook.
        if (std::exchange(form.m_depthInGroup, depth) != depth) {
            Guard([&] { form.OnDepthChanged(m_depth, depth); });
        } else if (std::exchange(form.m_paused, paused) != paused) {
            form.SetActive(!paused);
            Guard([&] { paused ? form.OnPause() : form.OnResume(); });
        } else if (std::exchange(form.m_covered, covered) != covered) {
            Guard([&] { covered ? form.OnCover() : form.OnReveal(); });
        } else {
            // Counts only for forms further down: if the middle one of three pauses, just the
            // bottom one is paused.
            paused |= form.m_pausesCovered;
            continue;
        }
        return true;
    }
    return false;
}

}  // namespace orv
