#pragma once

#include <string>
#include <vector>

#include "data/Enums.h"
#include "state/Tasks.h"

namespace orv {

/// How far the hero has come with what a task asks for.
struct TaskVerdict {
    /// The requirement's name and its progress; empty when there is no requirement.
    std::string Text{};
    /// From 0 to 1.
    float Progress{};
    bool IsMet{};
};

/// What the task window shows of `Tasks::Progress`.
TaskVerdict JudgeTask(TaskKind kind, TaskRequirementType requirement, const std::vector<int>& parameters, int count);

/// So many orange stars; empty for none.
std::string StarsText(int starLevel);

}  // namespace orv
