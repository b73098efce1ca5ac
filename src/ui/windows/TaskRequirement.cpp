#include "ui/windows/TaskRequirement.h"

#include "common/MyGameEntry.h"
#include "framework/Localize.h"
#include "state/Access.h"
#include "state/GameDataComponent.h"

namespace orv {
namespace {

TaskVerdict Compare(std::string text, int reached, int target) {
    const bool isMet = reached >= target;
    return {std::move(text), isMet ? 1 : Clamp01(Fraction(reached, target)), isMet};
}

TaskVerdict Counted(const std::string& lead, int count, int target) {
    return Compare(lead + Format("({0}/{1})", Clamp(count, 0, target), target), count, target);
}

TaskVerdict JudgePartnerStars(const std::string& name, int target) {
    int best = -1;
    for (const auto& [resID, partner] : State().CurrentHeroData().MyPartner.AllPartnerSet) {
        best = std::max(best, partner.StarLevel);
    }
    return Compare(Format("{0}：{1}({2})", name, StarsText(target), Localize(best >= target ? "Finished" : "UnFinish")),
                   best, target);
}

/// Both kinds name the highest difficulty reached, but a main task wants the hero to be playing at its own.
TaskVerdict JudgeDifficulty(TaskKind kind, const std::string& name, int target) {
    const int highest = State().CurrentHeroMaxDifficultyLevel();
    const std::string levels =
        Format("({0}/{1})", Localize(Format("Difficulty_{0}", highest)), Localize(Format("Difficulty_{0}", target)));
    if (kind == TaskKind::Daily) return Compare(name + "：" + levels, highest, target);
    return Compare(name + levels, State().CurrentHeroDifficultyLevel(), target);
}

}  // namespace

TaskVerdict JudgeTask(TaskKind kind, TaskRequirementType requirement, const std::vector<int>& parameters, int count) {
    using enum TaskRequirementType;
    if (requirement == Null) return {.IsMet = kind == TaskKind::Main};
    if (EnumName(requirement).empty()) return {};

    const std::string name = Localize(EnumName(requirement));
    const int first = At(parameters, 0);
    switch (requirement) {
        case UseTurnTableCount: return Counted(name + "：", State().TodayTurnTableCount(), first);
        case UpgradePartnerStarLevel: return JudgePartnerStars(name, first);
        case FinishMap: return Counted(name + "：" + Localize(Format("MapName_{0}", first)), count, At(parameters, 1));
        case AttainDifficultyLevel: return JudgeDifficulty(kind, name, first);
        default: return Counted(name + "：", count, first);
    }
}

std::string StarsText(int starLevel) {
    if (starLevel <= 0) return {};
    std::string text = "<color=#FF8000>";
    for (int i = 0; i < starLevel; ++i) text += "★";
    return text + "</color>";
}

}  // namespace orv
