// A fighter's side of an attack: sending it, taking it and showing it.
#include "battle/BattleComponent.h"
#include "battle/BattleItems.h"
#include "battle/BattleObjectBaseEntity.h"
#include "battle/BattleRules.h"
#include "events/BattleEvents.h"
#include "framework/Localize.h"
#include "presentation/items/Effects.h"
#include "presentation/items/FloatingTexts.h"

namespace orv {
namespace {

constexpr float FlashSeconds = 0.1f, HitVolume = 0.3f;
/// From the victim's feet to where a damage or miss text starts.
constexpr Vec2 TextOffset{0, 1};

}  // namespace

void BattleObjectBaseEntity::Strike(BattleObjectBaseEntity& victim) {
    const BattleData data{
        .Attacker = this,
        .BattleSerialID = MyGameEntry::MyBattle->BattleSerialID(),
        .Attack = AttackValue(),
        .Damage = DamageValue(),
        .HitRate = HitRatio(),
        .CriticalRate = CriticalRatio(),
    };
    Fire<RequestAttackBattleObjectEventArgs>(&data, std::vector{&victim});
}

bool BattleObjectBaseEntity::StrikeOnEvent(std::string_view eventKey) {
    if (eventKey.find("Attack_") == eventKey.npos || IsDeath()) return false;
    BattleObjectBaseEntity* enemy = GetEnemy();
    if (enemy) Strike(*enemy);
    return enemy;
}

void BattleObjectBaseEntity::Attack(IBattleObject& attacker, int attackID, int damageValue, bool isCritical) {
    if (IsDeath()) return;
    ApplyDamage(&attacker, attackID, damageValue, isCritical, ApplyDamageType::General);
    attacker.AttackSuccess(*this, Clamp(damageValue, 0, MaxHp()));
    ShowHitEffects(attacker, damageValue);
}

void BattleObjectBaseEntity::ShowHitEffects(const IBattleObject& attacker, int damageValue) {
    const auto show = [](FrameEffectItem* effect, bool mirrored) {
        if (!effect) return;
        effect->GetNode().SetScale(Vec2{mirrored ? -1.f : 1.f, 1});
        effect->SetData();
    };
    show(Battle::CreateOwnedUnder<HitEffectItem>(*this, EffectParent()), attacker.Position().x < Position().x);
    if (damageValue > 0)
        show(Battle::CreateOwnedUnder<DamageEffectItem>(*this, EffectParent()), m_camp == CampType::Enemy);
}

void BattleObjectBaseEntity::ApplyDamage(IBattleObject* attacker, int, int damageValue, bool isCritical,
                                         ApplyDamageType applyDamageType) {
    const bool wasDead = IsDeath();
    SetHpOffset(ToInt(-std::int64_t{damageValue}));
    if (damageValue > 0) StartOrStopDamageBodyMaterialEffect(true);
    OnApplyDamage(attacker, damageValue, isCritical, applyDamageType);

    if (damageValue > 0) {
        if (auto* text = Battle::CreateAt<DamageTextItem>(Position() + TextOffset))
            text->SetData(this, damageValue, isCritical);
        Battle::PlaySound(isCritical ? "Assets/GameMain/Sounds/OnHitCritical.mp3" : "Assets/GameMain/Sounds/OnHit.mp3",
                          HitVolume);
    }
    if (!wasDead && IsDeath()) OnDeath();
}

Vec2 BattleObjectBaseEntity::BlowTextStart() const {
    return m_blowTextPoint ? m_blowTextPoint->WorldPosition() - Position() - TextOffset : Vec2{};
}

void BattleObjectBaseEntity::OnMiss() {
    if (auto* text = Battle::CreateAt<MissTextItem>(Position() + TextOffset)) text->SetData(this);
}

void BattleObjectBaseEntity::ShowStatusName(std::string_view key, Vec2 position) {
    if (auto* name = Battle::CreateOwnedAt<BuffStatusItem>(*this, position)) name->SetData(this, Localize(key));
}

void BattleObjectBaseEntity::StartOrStopDamageBodyMaterialEffect(bool value) {
    m_flash.Stop();
    m_animation->Body().SetFlash(false);
    if (value) StartRoutine(m_flash, FlashBody());
}

Routine BattleObjectBaseEntity::FlashBody() {
    m_animation->Body().SetFlash(true);
    co_await WaitSeconds(FlashSeconds);
    m_animation->Body().SetFlash(false);
}

void BattleObjectBaseEntity::AddGodTime(float time) {
    if (SurplusGodTime() > 0) {
        GodTime += time;
    } else {
        GodTime = time;
        CachedGodTimePoint = Time::Now();
    }
}

void BattleObjectBaseEntity::ClearGodTime() { CachedGodTimePoint = GodTime = 0; }

float BattleObjectBaseEntity::SurplusGodTime() const {
    if (Time::HasPassed(CachedGodTimePoint, GodTime)) return 0;
    return std::max(0.f, GodTime - static_cast<float>(Time::Now() - CachedGodTimePoint));
}

}  // namespace orv
