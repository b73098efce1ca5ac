/*
 * Drives a state machine: the first update initialises every procedure and enters the first, and
 * later updates go to whichever is current.
 */
#include "framework/ProcedureComponent.h"

#include "engine/Error.h"

namespace orv {

Procedure* ProcedureComponent::FindProcedure(std::string_view fullName) const {
    for (const auto& [name, procedure] : m_procedures) {
        if (name == fullName) return procedure.get();
    }
    return nullptr;
}

void ProcedureComponent::ChangeState(Procedure& next) {
    Leave(false);
    // Set before OnEnter, which may itself change state: the nested call then leaves `next`, and
    // nothing after OnEnter overwrites its choice.
    m_current = &next;
    next.OnEnter();
}

void ProcedureComponent::UpdateModule(float elapseSeconds, float realElapseSeconds) {
    if (m_current) return m_current->OnUpdate(elapseSeconds, realElapseSeconds);
    if (m_procedures.empty() || std::exchange(m_begun, true)) return;
    for (const auto& entry : m_procedures) entry.second->OnInit();
    ChangeState(*m_procedures.front().second);
}

void ProcedureComponent::ShutDownModule() {
    Leave(true);
    // Without a first update OnInit never ran, so OnDestroy is skipped too.
    if (!m_begun) return;
    for (const auto& entry : m_procedures) entry.second->OnDestroy();
}

void ProcedureComponent::Leave(bool isShutdown) {
    if (!m_current) return;
    Guard([&] { m_current->OnLeave(isShutdown); });
    std::exchange(m_current, nullptr)->EndLife();
}

}  // namespace orv
