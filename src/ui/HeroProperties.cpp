/*
 * Turns the current state into text for three panels of figures. The hero's panel and the perk
 * summary fetch their values themselves on each UpdateUIData, while the enemy's panel is handed
 * its enemy and keeps no reference to it. The panels remember no values between calls, so a change
 * in the state shows after the next call and not before. The helpers at the top give the lines
 * their common form.
 */
#include "ui/HeroProperties.h"

#include "battle/BattleObjectBaseEntity.h"
#include "common/MyGameEntry.h"
#include "common/Tools.h"
#include "data/SoulSacrificeComponent.h"
#include "framework/Localize.h"
#include "state/Access.h"
#include "state/GameDataComponent.h"
#include "state/HeroValues.h"
#include "state/MapRun.h"
#include "state/Potions.h"
#include "state/Souls.h"

namespace orv {
namespace {

std::string Labelled(std::string_view key, const auto& value) { return Localize(key) + Format("：{0}", value); }
// For a value of 30 and a maximum of 100 the label is followed by "：30/100".
std::string Labelled(std::string_view key, int value, int max) {
    return Localize(key) + Format("：{0}/{1}", value, max);
}
std::string Recovery(int perSecond) { return " <color=#00FF00>" + Format("+{0}/s</color>", perSecond); }
// The ratio is written as a plain number, not as a percentage.
std::string Rating(float ratio) { return ToText(ExtendTool::GetKeepFloat(ratio, 3)); }

// The coloured head holds the name and level, and the description follows in the text's own
// colour. Two perks also end with what is left of them on this map, such as "(label:2)" in
// italics.
std::string PerkLine(SoulSacrificeType perk, int level) {
    const auto note = [](std::string_view key, int left) { return "(<i>" + Localize(key) + Format(":{0})</i>", left); };
    std::string line = "<color=#00FFFF>" + Localize(EnumName(perk)) + Format("Lv.{0}：", level) + "</color>" +
                       MyGameEntry::MySoulSacrifice->GetSoulSacrificeDescription(perk, level);
    if (perk == SoulSacrificeType::Grace) line += note("SurplusGraceCount", MapRun::SurplusMapGraceReliveCount());
    if (perk == SoulSacrificeType::Rescue) line += note("SurplusResumeValue", Potions::SurplusMapDrinkHpPotion());
    return line;
}

}  // namespace

REGISTER_BEHAVIOUR(HeroPropertiesPanel);
REGISTER_BEHAVIOUR(EnemyPropertiesPanel);
REGISTER_BEHAVIOUR(SoulSacrificeSummary);

void HeroPropertiesPanel::UpdateUIData() {
    // Nothing uses this by name, but it lives until the method returns and so spans the HeroValues
    // calls below. An unnamed temporary would be gone before the first of them.
    const HeroValues::Reading reading;
    GameDataComponent& hero = State();
    m_txtHp->SetText(Labelled("Hp", hero.Hp(), HeroValues::MaxHp()) + Recovery(HeroValues::HpRecover()));
    m_txtMp->SetText(Labelled("Mp", hero.Mp(), HeroValues::MaxMp()) + Recovery(HeroValues::MpRecover()));
    m_txtAttack->SetText(Labelled("Attack", HeroValues::AttackValue()));
    m_txtDefend->SetText(Labelled("Defend", HeroValues::DefendValue()));
    m_txtHitRatio->SetText(Labelled("HitRatio", Rating(HeroValues::HitRatio())));
    m_txtDodgeRatio->SetText(Labelled("DodgeRatio", Rating(HeroValues::DodgeRatio())));
    m_txtCriticalRatio->SetText(Labelled("CriticalRatio", Rating(HeroValues::CriticalRatio())));
    m_txtGoodEvil->SetText(Labelled("GoodEvil", hero.GoodEvil()));
    m_txtHpPotionResumeSurplus->SetText(
        Labelled("HpPotionResumeSurplus", Potions::SurplusMapDrinkHpPotion(), Potions::MapDrinkHpPotion()));
}

void EnemyPropertiesPanel::SetData(const BattleObjectBaseEntity& enemy) {
    m_txtEnemyHp->SetText(ToText(enemy.MaxHp()) + Recovery(enemy.HpRecover()));
    m_txtEnemyMp->SetText(ToText(enemy.MaxMp()) + Recovery(enemy.MpRecover()));
    // The pair here is attack and damage, not a value and its maximum.
    m_txtEnemyAttack->SetText(Format("{0}/{1}", enemy.AttackValue(), enemy.DamageValue()));
    m_txtEnemyDefend->SetText(ToText(enemy.DefendValue()));
    m_txtEnemyHitRatio->SetText(Rating(enemy.HitRatio()));
    m_txtEnemyDodgeRatio->SetText(Rating(enemy.DodgeRatio()));
    m_txtEnemyCriticalRatio->SetText(Rating(enemy.CriticalRatio()));
}

void SoulSacrificeSummary::UpdateUIData() {
    bool hasAny = false;
    for (int i = 0; i < Count(m_txtSoulSacrificeSet); ++i) {
        // Text 0 belongs to the perk with the value 1, so the order of the texts in the template
        // decides which perk each one shows.
        const auto perk = static_cast<SoulSacrificeType>(i + 1);
        const int level = Souls::GetSoulSacrificeLevel(perk);
        m_txtSoulSacrificeSet[i]->SetActive(level > 0);
        if (level > 0) m_txtSoulSacrificeSet[i]->SetText(PerkLine(perk, level));
        hasAny |= level > 0;
    }
    // Written on each call, so that the hint goes away once the first perk is there.
    m_txtSoulSacrificeListEmpty->SetText(hasAny ? "" : Localize("SoulSacrificeListEmpty"));
}

}  // namespace orv
