#include "battle/EnemyBaseEntity.h"

#include "battle/BattleRules.h"
#include "battle/FighterStates.h"
#include "common/Constant.h"
#include "common/Notices.h"
#include "events/BattleEvents.h"
#include "events/WorkshopEvents.h"
#include "state/MapRun.h"

namespace orv {
namespace {

constexpr EnemyKind EnemyKinds[] = {
    {"EnemyCommonEntity"},
    {"Monster_26Entity", "AttackEffect"},
    {"Monster_36Entity", "Attack_0"},
};

[[maybe_unused]] const bool s_registered = Battle::RegisterKinds<EnemyBaseEntity>(EnemyKinds);

constexpr int FrameId = Constant::FrameId(Constant::FrameOrder::Enemy);
constexpr float RecoverCDTime = 1;
/// Both the node of the second player and its clip.
constexpr std::string_view AttackEffect = "AttackEffect";

}  // namespace

EnemyBaseEntity::EnemyBaseEntity(const EnemyKind& kind)
    : BattleObjectBaseEntity(CampType::Enemy, "EnemyBase", FrameId), m_kind(kind) {}

void EnemyBaseEntity::OnInit(const UserData& userData) {
    BattleObjectBaseEntity::OnInit(userData);
    if (!m_kind.AttackEffectKey.empty())
        m_sacAttackEffect = &GetNode().Child(AttackEffect).Require<SpriteAnimationController>();
}

void EnemyBaseEntity::OnShow(const UserData& userData) {
    BattleObjectBaseEntity::OnShow(userData);
    FillPropertiesData();
    WaitRecoverCDTime = 0;
    FsmSet = MakeStates(*this);
    SetFsm(FsmType::Idle);
    Fire<ShowEnemySuccessEventArgs>(this);
}

void EnemyBaseEntity::OnHide(bool isShutdown, const UserData& userData) {
    BattleObjectBaseEntity::OnHide(isShutdown, userData);
    if (isShutdown) return;
    if (m_sacAttackEffect) m_sacAttackEffect->StopPlay();
    Fire<HideEnemySuccessEventArgs>(this);
}

void EnemyBaseEntity::FillPropertiesData() {
    const int typeId = MyData()->TypeId, mapNumber = MapRun::CurrentMapNumber();
    m_entityDataRow = &Require(Tables().GetEntity(typeId));
    m_baseProperties = &Require(Tables().GetEnemyBasePropertiesDataRow(typeId));
    m_battleProperties = &Require(Tables().GetEnemyBattlePropertiesDataRow(typeId));
    m_enemyName = Localize(m_entityDataRow->AssetName);

    const DREnemyBattleProperties& row = *m_battleProperties;
    const DRMap& map = Require(Tables().GetMapDataRow(mapNumber));
    const float kills = static_cast<float>(MapRun::CachedEnemyCount());
    const auto cell = [](const auto& column) {
        return static_cast<float>(At(At(column, State().SamsaraCount()), State().CurrentHeroDifficultyLevel()));
    };
    const auto grown = [&](const auto& base, const GroupedList<float>& perKill) {
        return cell(base) + cell(perKill) * kills;
    };

    m_values.Hp = m_values.MaxHp = ToInt(grown(row.Hp, map.EnemyHpStrengthen));
    m_values.HpRecover = ToInt(grown(row.RecoverHp, map.EnemyRecoverHpStrengthen));
    m_values.Mp = m_values.MaxMp = ToInt(grown(row.Mp, map.EnemyMpStrengthen));
    m_values.MpRecover = ToInt(grown(row.RecoverMp, map.EnemyRecoverMpStrengthen));
    m_values.AttackValue = ToInt(grown(row.Attack, map.EnemyAttackStrengthen));
    m_values.DefendValue = ToInt(grown(row.Defend, map.EnemyDefendStrengthen));
    m_values.DamageValue = ToInt(grown(row.Damage, map.EnemyDamageStrengthen));
    m_values.HitRatio = grown(row.HitRatio, map.EnemyHitRatioStrengthen);
    m_values.DodgeRatio = grown(row.DodgeRatio, map.EnemyDodgeRatioStrengthen);
    m_values.CriticalRatio = grown(row.CriticalRatio, map.EnemyCriticalRatioStrengthen);
    m_values.AttackWaitTime =
        std::max(0.f, cell(row.AttackBaseWaitTime) - cell(map.EnemyAttackBaseWaitTimeStrengthen) * kills);
}

void EnemyBaseEntity::AutoExcuteRecover(float time) {
    WaitRecoverCDTime += time;
    if (!Time::Reached(WaitRecoverCDTime, RecoverCDTime)) return;
    WaitRecoverCDTime = 0;
    ExcuteRecover();
}

void EnemyBaseEntity::OnHpValueChanged(int oldValue, int newValue) {
    Fire<EnemyHpChangedEventArgs>(oldValue, newValue);
}

void EnemyBaseEntity::OnApplyDamage(IBattleObject* attacker, int damageValue, bool isCritical,
                                    ApplyDamageType applyDamageType) {
    if (!attacker) return;

    const std::string name = NameOrEnemy(), damage = Battle::DamageText(damageValue, isCritical);
    const bool isHero = attacker->Camp() == CampType::Player;
    std::string text;
    if (attacker->Camp() == CampType::Partner) {
        text = Localize("PartnerAttackEnemyInfo", attacker->LanguageName(), name, damage);
    } else if (isHero && applyDamageType == ApplyDamageType::General) {
        text = Localize("HeroAttackEnemyInfo", name, damage);
    } else if (isHero && applyDamageType == ApplyDamageType::Reflect) {
        text = Localize("HeroReflectAttackEnemyInfo", name, damage);
    }
    PostSystemMessage(SystemMessageType::Player, text);
}

void EnemyBaseEntity::OnDeath() {
    BattleObjectBaseEntity::OnDeath();
    if (!IsDeath() || CurrentType() == FsmType::Death) return;

    SetFsm(FsmType::Death);
    Fire<EnemyDeathEventArgs>(this);
    Fire<RequestAddCachedEnemyCountEventArgs>(1);
    const std::string name = LanguageName();
    PostSystemMessage(SystemMessageType::Enemy, name.empty() ? Localize("EnemyDeath") : name + " " + Localize("Death"));
}

void EnemyBaseEntity::OnFsmStatusChanged(FsmType, FsmType newStatus) {
    if (!m_sacAttackEffect || newStatus == FsmType::Attack) return;
    m_sacAttackEffect->StopPlay();
    m_sacAttackEffect->SetActive(false);
}

void EnemyBaseEntity::AnimationEventCallBack(std::string_view eventKeyName, float) {
    // A reflected blow may have killed it within this very event.
    if (!m_sacAttackEffect || eventKeyName != m_kind.AttackEffectKey || CurrentType() != FsmType::Attack) return;
    m_sacAttackEffect->Play(AttackEffect, 0.f);
    m_sacAttackEffect->SetActive(true);
    m_sacAttackEffect->Play(AttackEffect, true, false);
}

}  // namespace orv
