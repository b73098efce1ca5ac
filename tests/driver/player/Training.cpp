// Skills and the partner.
#include "data/HeroSkillDataComponent.h"
#include "data/UIFormId.h"
#include "driver/player/Habits.h"
#include "state/PartnerGrowth.h"
#include "state/Partners.h"
#include "state/Skills.h"

namespace orv::player {
namespace {

// Caps the taps RaiseStars makes in one call; whatever is still affordable after that waits for a
// later call.
constexpr int StepsAtOnce = 20;

// Needs an id that has current skill info, since the result is dereferenced unchecked. A skill at
// its maximum level is refused before its price is looked at.
bool CanUpgrade(int skillID) {
    const SkillInfo& skill = *Skills::GetCurrentSkillInfo(skillID);
    return skill.Level < MyGameEntry::MyHeroSkill->GetHeroSkillMaxLevel(skillID) &&
           Affords(Cost{skill.UpgradePrice, {{skill.ConsumeSkillBookID, skill.ConsumeSkillBookCount}}}, 0.1f);
}

void UpgradeSkillsOn(Hands& hands, std::string_view tab, std::vector<int> skills) {
    // The index into the sorted ids is also the row that gets tapped, so a skipped skill must
    // still count: if only the third id can be upgraded, the tap goes to row 2.
    std::ranges::sort(skills);
    for (int row = 0; row < Count(skills); ++row) {
        if (!CanUpgrade(skills[row])) continue;
        if (!IsOpen(UIFormId::HeroSkillUIForm)) hands.Tap("HeroInfoWindow/m_btnSkill");
        hands.Tap(tab);
        hands.TapInRow("m_allSkillSet", row, "m_btnUpgrade");
    }
}

void TapOnPartnerTab(Hands& hands, std::string_view button) {
    hands.OpenTab(ChildWindowType::Partner);
    hands.Tap(Format("PartnerWindow/{0}", button));
}

void FeedFruits(Hands& hands, const PartnerData& partner) {
    int row = 0;
    for (const auto& [talent, value] : partner.TalentSet) {
        const int fruit = Tables().GetGeneralResDataRow(Format("{0}TalentFruit", talent))->Id;
        // Both conditions are read again after each tap, so the loop relies on feeding to raise
        // the value or use up the fruit.
        while (value.CurrentValue < value.MaxValue && Owned(fruit) > 0)
            TapOnPartnerTab(hands, Format("m_allPartnerTalentItem[{0}]/m_btnFeed", row));
        // Rows follow the order of TalentSet, so a talent that is full or has no fruit still takes
        // up its row.
        ++row;
    }
}

void RaiseStars(Hands& hands, const PartnerData& partner) {
    for (int step = 0; step < StepsAtOnce; ++step) {
        if (!HasLimitBelowCap(partner) && partner.StarLevel >= Tables().PartnerMaxStarLevel) return;
        const bool isAsked = TaskAsks(TaskRequirementType::UpgradePartnerStarLevel);
        // When a task asks for a star level, gold need only cover the price; otherwise the
        // stricter Affords check decides.
        if (isAsked ? State().CurrentHeroGold() < PartnerStepPrice() : !Affords(PartnerStepPrice(), 0.05f)) return;
        TapOnPartnerTab(hands, HasLimitBelowCap(partner) ? "m_btnAdvance" : "m_btnUpgrade");
    }
}

}  // namespace

void UpgradeSkills(Hands& hands) {
    UpgradeSkillsOn(hands, "m_btnActiveSkill", Skills::GetHeroAllActiveSkillIDSet());
    UpgradeSkillsOn(hands, "m_btnUnActiveSkill", Skills::GetHeroAllUnActiveSkillIDSet());
}

/// The player stays true to his first partner. Auto battle feeds it while it is out.
void CareForPartner(Hands& hands) {
    const PartnerData& partner = *Partners::GetSelectedPartnerData();
    if (!Partners::HasActivePartner()) {
        // The talents have feed buttons too, which come first.
        if (partner.SatietyValue <= 0) TapOnPartnerTab(hands, Format("m_btnFeed[{0}]", Count(partner.TalentSet)));
        TapOnPartnerTab(hands, "m_btnCall");
    }
    FeedFruits(hands, partner);
    RaiseStars(hands, partner);
}

}  // namespace orv::player
