#pragma once

#include <memory>
#include <vector>

#include "engine/Routine.h"

namespace orv {

/// Resumes waiting routines, in the order they were started, and frees ended ones at the end of the frame.
class RoutineScheduler {
public:
    ~RoutineScheduler();

    /// Stores the handle in `slot`, then runs the first step.
    void Start(const Behaviour& owner, Routine routine, RoutineHandle& slot);
    void StopAll(const Behaviour& owner);

    void ResumeDue();
    void ResumeAtEndOfFrame();
    void FreeEnded();

private:
    void ResumeWhere(auto isDue);

    std::vector<std::shared_ptr<RoutineState>> m_routines;
};

}  // namespace orv
