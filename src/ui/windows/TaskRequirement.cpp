/*
 * Turns the progress that Tasks reports for a requirement into the text, bar fill and met flag
 * that the task window shows. JudgeTask chooses the wording by requirement type, and Shown derives
 * the fill and the flag from the same progress.
 */
#include "ui/windows/TaskRequirement.h"

#include "common/MyGameEntry.h"
#include "framework/Localize.h"
#include "state/Access.h"
#include "state/GameDataComponent.h"
#include "state/Tasks.h"

namespace orv {
namespace {

TaskVerdict Shown(std::string text, const TaskReach& progress) {
    // A met requirement fills the bar whatever the fraction says; otherwise 3 of 10 fills 0.3 of
    // it.
    const bool isMet = progress.IsMet();
    return {std::move(text), isMet ? 1 : Clamp01(Fraction(progress.Reached, progress.Target)), isMet};
}

std::string CountText(const TaskReach& progress) {
    // Clamped so that the count does not run past the target: 12 reached of 10 reads "(10/10)".
    return Format("({0}/{1})", Clamp(progress.Reached, 0, progress.Target), progress.Target);
}

}  // namespace

TaskVerdict JudgeTask(TaskKind kind, TaskRequirementType requirement, const std::vector<int>& parameters, int count) {
    using enum TaskRequirementType;
    const std::optional<TaskReach> progress = Tasks::Progress(kind, requirement, parameters, count);
    // Without measurable progress the text stays empty and the fill 0, but IsMet is still
    // answered, so a caller can hide the requirement and yet let the task finish.
    if (!progress) return {.IsMet = Tasks::IsMet(kind, requirement, parameters, count)};

    const std::string name = Localize(EnumName(requirement));
    switch (requirement) {
        case UpgradePartnerStarLevel:
            // Shows the target as stars and a word for done or not done, in place of a count.
            return Shown(Format("{0}：{1}({2})", name, StarsText(progress->Target),
                                Localize(progress->IsMet() ? "Finished" : "UnFinish")),
                         *progress);
        case FinishMap:
            return Shown(name + "：" + Localize(Format("MapName_{0}", At(parameters, 0))) + CountText(*progress),
                         *progress);
        case AttainDifficultyLevel: {
            // Both sides are localized names of difficulty levels, not numbers.
            const std::string levels =
                Format("({0}/{1})", Localize(Format("Difficulty_{0}", State().CurrentHeroMaxDifficultyLevel())),
                       Localize(Format("Difficulty_{0}", progress->Target)));
            return Shown(name + (kind == TaskKind::Daily ? "：" : "") + levels, *progress);
        }
        default: return Shown(name + "：" + CountText(*progress), *progress);
    }
}

std::string StarsText(int starLevel) {
    // Returns before the colour tags are added, so that callers get a truly empty string.
    if (starLevel <= 0) return {};
    std::string text = "<color=#FF8000>";
    for (int i = 0; i < starLevel; ++i) text += "★";
    return text + "</color>";
}

}  // namespace orv
