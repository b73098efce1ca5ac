// The hero's active skills, and the skills and potions that it uses unasked.
#include "battle/BattleComponent.h"
#include "battle/BattleItems.h"
#include "battle/BattleRules.h"
#include "battle/HeroBaseEntity.h"
#include "common/Notices.h"
#include "data/HeroSkillDataComponent.h"
#include "events/BagEvents.h"
#include "events/BattleEvents.h"
#include "events/HeroEvents.h"
#include "presentation/items/HeroSkillEffectItem.h"
#include "state/Potions.h"
#include "state/Skills.h"

namespace orv {
namespace {

using Battle::IsAtOrBelow;

/// Where a skill without a target plays.
constexpr Vec2 EmptyBattlePoint{2, -3.5f};

// The price follows the skill's current level, so it is worked out afresh at each use.
int ManaCost(int skillID) {
    return MyGameEntry::MyHeroSkill->GetSkillConsumeMpValue(skillID, Skills::GetHeroSkillLevel(skillID));
}

}  // namespace

// Returns a copy, and a default SkillInfo for a skill without current data, so a caller can read
// the fields without a null check.
SkillInfo HeroBaseEntity::Passive(int skillID) {
    const SkillInfo* info = Skills::GetCurrentSkillInfo(skillID);
    return info ? *info : SkillInfo{};
}

bool HeroBaseEntity::CanEnableSkill(int skillID) const { return Mp() >= ManaCost(skillID); }

// Checks everything before it spends anything. The cooldown is not among the checks: the automatic
// path tests it before it sends its request.
bool HeroBaseEntity::EnableSkill(int skillID) {
    if (IsDeath() || !CanEnableSkill(skillID)) {
        ShowTip(IsDeath() ? "The hero is dead" : "MpValueNotEnoughTip");
        return false;
    }

    BattleObjectBaseEntity* enemy = GetEnemy();
    // The mana is paid when the cast starts. The blow comes later, from the effect's animation
    // event, and may still come to nothing.
    SetMpOffset(-ManaCost(skillID));
    if (auto* effect =
            Battle::CreateOwnedAt<HeroSkillEffectItem>(*this, enemy ? enemy->Position() : EmptyBattlePoint)) {
        effect->SetData(skillID, enemy,
                        Guarded([this](int id, BattleObjectBaseEntity* target, std::string_view eventName, float) {
                            OnSkillEffectAnimationEventCallBack(id, target, eventName);
                        }));
    }
    return true;
}

void HeroBaseEntity::OnSkillEffectAnimationEventCallBack(int skillID, BattleObjectBaseEntity* enemy,
                                                         std::string_view eventName) {
    // Time passes between the cast and this event, so the hero and the target are both checked
    // again. A cast without an enemy ends here, having shown its effect only.
    if (eventName != "Attack_0" || IsDeath() || !enemy || !enemy->Valid() || enemy->IsDeath()) return;
    // A quick slot can still hold a skill that has been cleared.
    const SkillInfo* skill = Skills::GetCurrentSkillInfo(skillID);
    if (!skill) return;

    const bool isActive = MyGameEntry::MyHeroSkill->IsActiveSkill(skillID);
    // An active skill scales the hero's attack and hit rate; other skills strike with the plain
    // values.
    const BattleData data{
        .Attacker = this,
        .BattleSerialID = MyGameEntry::MyBattle->BattleSerialID(),
        .Attack = isActive ? Battle::Scale(AttackValue(), skill->DamagePercent) : AttackValue(),
        .HitRate = isActive ? HitRatio() * skill->HitRatioRatio : HitRatio(),
        .CriticalRate = CriticalRatio(),
        .AttackProperty = AttackPropertyType::KillAttack,
    };
    // The event carries the address of a local, so a handler must not keep it after this call.
    Fire<RequestAttackBattleObjectEventArgs>(&data, std::vector{enemy});
}

void HeroBaseEntity::CheckAutoFireSkill() {
    if (!State().AutoBattleStatus() || IsDeath()) return;
    if (Battle::TakeTurn(m_waitCheckAutoFireSkillCDTime, Config().CheckAutoFireSkillCDTime)) ExcuteAutoFireSkill();
}

void HeroBaseEntity::ExcuteAutoFireSkill() {
    // This interval separates two automatic casts, while the turn taken in CheckAutoFireSkill only
    // spaces out the checks.
    if (!Time::HasPassed(m_waitAutoFireSkillIntervalTime, Config().AutoFireSkillIntervalTime) || !HasEnemy()) return;

    // The first skill in the set's order that is affordable and ready wins. With 20 mana and costs
    // of 30 and 10, the first is passed over and the second is requested.
    for (const int skillID : Skills::GetAutoFireSkillSet()) {
        if (!CanEnableSkill(skillID) || !Skills::SkillCDTimeIsReady(skillID)) continue;
        Fire<RequestEnableHeroSkillEventArgs>(skillID);
        // Set only after a request, so a check that finds no usable skill does not delay the next
        // one.
        m_waitAutoFireSkillIntervalTime = Time::Now();
        return;
    }
}

void HeroBaseEntity::CheckAutoDrinkPotions() {
    if (!Battle::TakeTurn(m_waitCheckAutoDrinkPotionCDTime, Config().CheckAutoDrinkPotionCDTime)) return;
    if (State().CurrentMap() == MapType::StrongholdMap) return;
    CheckAutoDrinkHpPotion();
    CheckAutoDrinkMpPotion();
}

void HeroBaseEntity::CheckAutoDrinkHpPotion() {
    // Health potions also have an allowance for the map, which must have at least one left; the
    // mana check has no such limit.
    if (IsDeath() || !State().AutoDrinkHpPotionStatus() || Potions::SurplusMapDrinkHpPotion() < 1) return;
    if (IsAtOrBelow(Hp(), MaxHp(), State().AutoDrinkHpPotionPercentThreshold()))
        Fire<RequestFeedHeroHpPotionEventArgs>();
}

void HeroBaseEntity::CheckAutoDrinkMpPotion() {
    if (IsDeath() || !State().AutoDrinkMpPotionStatus()) return;
    if (IsAtOrBelow(Mp(), MaxMp(), State().AutoDrinkMpPotionPercentThreshold()))
        Fire<RequestFeedHeroMpPotionEventArgs>();
}

}  // namespace orv
