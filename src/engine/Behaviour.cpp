#include "engine/Behaviour.h"

#include "engine/Error.h"
#include "engine/Node.h"
#include "engine/Stage.h"

namespace orv {

bool Behaviour::IsActive() const { return m_node->IsActive(); }

void Behaviour::SetActive(bool active) { m_node->SetActive(active); }

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    RoutineHandle handle;
    StartRoutine(handle, std::move(routine));
    return handle;
}

void Behaviour::StartRoutine(RoutineHandle& slot, Routine routine) {
    slot.Stop();
    if (!IsActive()) return;
    m_ranRoutines = true;
    Stage::Current().m_routines.Start(*this, std::move(routine), slot);
}

void Behaviour::StopAllRoutines() {
    if (std::exchange(m_ranRoutines, false)) Stage::Current().m_routines.StopAll(*this);
}

void Behaviour::LeaveStep(Step step) {
    m_steps &= ~step;
    Stage::Current().m_scheduleShrinks = true;
}

void Behaviour::TakeFrameStep(bool take) {
    if (take == static_cast<bool>(m_steps & FrameStep)) return;
    if (!take) return LeaveStep(FrameStep);
    m_steps |= FrameStep;
    // Hidden but not yet out of the schedule, it may be shown again in its place before the schedule is pruned, and
    // must then be in the step's list.
    if (m_enabled || m_scheduled) Stage::Current().Rejoin(*this, FrameStep);
}

void Behaviour::FollowNode() {
    if (IsActive() && !std::exchange(m_created, true)) Guard([this] { OnCreated(); });
    if (!IsActive()) StopAllRoutines();
    if (m_enabled == IsActive()) return;
    m_enabled = !m_enabled;
    if (m_enabled) {
        Stage::Current().Schedule(*this);
    } else {
        Stage::Current().m_scheduleShrinks = true;
    }
    Guard([this] { m_enabled ? OnEnabled() : OnDisabled(); });
}

}  // namespace orv
