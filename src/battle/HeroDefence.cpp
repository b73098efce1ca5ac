// What the hero's profession and perks do to the blows it takes and gives.
#include "battle/BattleComponent.h"
#include "battle/BattleRules.h"
#include "battle/FighterStates.h"
#include "battle/HeroBaseEntity.h"
#include "common/Notices.h"
#include "data/HeroSkillDataComponent.h"
#include "data/SoulSacrificeComponent.h"
#include "engine/Random.h"
#include "state/HeroValues.h"
#include "state/Souls.h"

namespace orv {
namespace {

/// The perk's values if it acts this time. One that the hero lacks costs no draw.
const SoulSacrificeBase* RollPerk(SoulSacrificeType perk) {
    const SoulSacrificeBase* values = Souls::GetCurrentSoulSacrifice(perk);
    // Each call draws anew, so a caller rolls once and works with the pointer it gets.
    return values && Random::Chance(values->Probability) ? values : nullptr;
}

}  // namespace

// A block ends the blow here, so no damage follows from it. A dodge lowers the damage and lets the
// blow go on to the base class; a kind without a defence passes it on unchanged.
void HeroBaseEntity::Attack(IBattleObject& attacker, int attackID, int damageValue, bool isCritical) {
    if (m_kind.OnHit == HeroKind::Defence::Block && TryBlock(attacker)) return;
    if (m_kind.OnHit == HeroKind::Defence::Dodge) damageValue = DamageAfterDodge(attacker, damageValue);
    BattleObjectBaseEntity::Attack(attacker, attackID, damageValue, isCritical);
}

bool HeroBaseEntity::TryBlock(const IBattleObject& attacker) {
    // In the midst of a blow of its own the hero cannot block, and no chance is drawn.
    if (!IsBetweenBlows(*this) || !Random::Chance(Passive(SkillIDs::DefendPosition).DefendProbability)) return false;

    SetFsm(FsmType::Defend);
    ShowStatusName("Withstand", Position());
    PostSystemMessage(SystemMessageType::Player, Localize("HeroWithstandInfo", attacker.NameOrEnemy()));
    return true;
}

int HeroBaseEntity::DamageAfterDodge(const IBattleObject& attacker, int damageValue) {
    // Taken once, so that the chance, the message and the damage use the same values. With an
    // IgnoreDamagePercent of 0.25, a blow of 200 becomes 150 and the message is given 25.
    const SkillInfo creed = Passive(SkillIDs::AssassinCreed);
    if (!Random::Chance(creed.IgnoreDamageProbability)) return damageValue;

    ShowStatusName("IgnoreDamage", Position());
    PostSystemMessage(SystemMessageType::Player,
                      Localize("HeroIgnoreDamageInfo", attacker.NameOrEnemy(), creed.IgnoreDamagePercent * 100));
    return Battle::Scale(damageValue, 1 - creed.IgnoreDamagePercent);
}

void HeroBaseEntity::ApplyDamage(IBattleObject* attacker, int attackID, int damageValue, bool isCritical,
                                 ApplyDamageType applyDamageType) {
    // The damage type is not looked at, so the perk can lessen any damage that arrives here: at
    // 0.25, 80 becomes 60. Its name is shown if some damage is left.
    if (const SoulSacrificeBase* derate = RollPerk(SoulSacrificeType::DerateDamage)) {
        damageValue = Battle::Scale(damageValue, 1 - derate->DeratePercent);
        if (damageValue > 0) ShowPerkName(SoulSacrificeType::DerateDamage);
    }
    BattleObjectBaseEntity::ApplyDamage(attacker, attackID, damageValue, isCritical, applyDamageType);
}

void HeroBaseEntity::OnApplyDamage(IBattleObject* attacker, int damageValue, bool isCritical, ApplyDamageType) {
    // Damage may come without an attacker; then there is no message and nothing to reflect to, but
    // the potion check below still runs.
    if (attacker) {
        PostSystemMessage(SystemMessageType::Enemy, Localize("EnemyAttackHeroInfo", attacker->NameOrEnemy(),
                                                             Battle::DamageText(damageValue, isCritical)));
        if (!attacker->IsDeath()) TryReflect(*attacker, damageValue);
    }
    CheckAutoDrinkHpPotion();
}

void HeroBaseEntity::TryReflect(IBattleObject& attacker, int damageValue) {
    const SoulSacrificeBase* reflect = RollPerk(SoulSacrificeType::ReflectDamage);
    // A share that comes to 0 neither strikes back nor shows the perk's name. At 0.25, a blow of
    // 40 returns 10.
    const int reflected = reflect ? Battle::Scale(damageValue, reflect->ReflectPercent) : 0;
    if (reflected <= 0) return;

    // Calls the attacker's ApplyDamage and not its Attack, marked as Reflect so that the receiver
    // can tell it from a direct blow.
    attacker.ApplyDamage(this, MyGameEntry::MyBattle->BattleSerialID(), reflected, false, ApplyDamageType::Reflect);
    ShowPerkName(SoulSacrificeType::ReflectDamage);
}

void HeroBaseEntity::AttackSuccess(IBattleObject&, int damageValue) {
    const SoulSacrificeBase* suck = RollPerk(SoulSacrificeType::SuckBlood);
    // Heals by a share of the damage dealt: at 0.25, a blow of 120 gives back 30.
    const int healed = suck ? Battle::Scale(damageValue, suck->SuckPercent) : 0;
    if (healed <= 0) return;

    SetHpOffset(healed);
    ShowPerkName(SoulSacrificeType::SuckBlood);
}

void HeroBaseEntity::OnEnemyDeathEvent() {
    const float absorb = HeroValues::GetSoulSacrificeAbsorb();
    // The share is of the hero's own maximum, whatever the enemy was, and no chance is drawn: 0.25
    // of 800 heals 200.
    if (absorb > 0) SetHpOffset(Battle::Scale(MaxHp(), absorb));
}

void HeroBaseEntity::ShowPerkName(SoulSacrificeType perk) {
    // The enumerator's name is the text's key, so renaming one changes what is looked up.
    ShowStatusName(EnumName(perk), EffectParent().WorldPosition() + Vec2{0, 1.2f});
}

}  // namespace orv
