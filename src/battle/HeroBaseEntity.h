#pragma once

#include <string_view>

#include "battle/BattleObjectBaseEntity.h"

namespace orv {

struct RequestHeroMoveEventArgs;
struct SkillInfo;

/// What sets one profession's fighting apart.
struct HeroKind {
    enum class Defence { None, Block, Dodge };

    std::string_view LogicName;
    /// Played in turn against the same enemy.
    std::vector<std::string_view> AttackAnimationSet;
    std::string_view AttackSound;
    Defence OnHit{};
};

/// The player's hero on the map. Its HP, MP and battle values are the game state's, read at every use.
class HeroBaseEntity : public BattleObjectBaseEntity {
public:
    explicit HeroBaseEntity(const HeroKind& kind);

    const HeroKind& Kind() const { return m_kind; }
    bool IsMoving() const { return CurrentType() == FsmType::Move; }
    Vec2 PartnerFollowPosition() const { return PartnerFollowPoint->WorldPosition(); }

    int Hp() const override;
    int MaxHp() const override;
    int HpRecover() const override;
    int Mp() const override;
    int MaxMp() const override;
    int MpRecover() const override;
    int AttackValue() const override;
    int DefendValue() const override;
    float HitRatio() const override;
    float DodgeRatio() const override;
    float CriticalRatio() const override;

    /// Starts the wait for the next attack, unless the hero is waiting already.
    void EnterBattleIdle();
    /// Regenerates once for each second of `time` gathered.
    void AutoExcuteRecover(float time);
    void AnimationEventCallBack(std::string_view eventKeyName, float eventValue) override;

    // Blocks, dodges and perks: HeroDefence.cpp.
    void Attack(IBattleObject& attacker, int attackID, int damageValue, bool isCritical) override;
    void ApplyDamage(IBattleObject* attacker, int attackID, int damageValue, bool isCritical,
                     ApplyDamageType applyDamageType) override;

    // Skills and potions: HeroSkills.cpp.
    /// Asks only whether there is mana enough.
    bool CanEnableSkill(int skillID) const;
    /// Pays for the skill and launches it, or refuses with a tip. The cooldown is the caller's to check.
    bool EnableSkill(int skillID);
    /// Fires a ready skill now and then, while the battle is automatic.
    void CheckAutoFireSkill();

private:
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void SetHp(int hp) override;
    void SetMp(int mp) override;
    void OnStartBattle() override;
    void OnDeath() override;
    void OnRequestHeroMoveEvent(const RequestHeroMoveEventArgs& e);
    void OnHeroReliveSuccessEvent();
    void ShowSleepEffect(float sleepTime);

    void AttackSuccess(IBattleObject& victim, int damageValue) override;
    void OnApplyDamage(IBattleObject* attacker, int damageValue, bool isCritical,
                       ApplyDamageType applyDamageType) override;
    bool TryBlock(const IBattleObject& attacker);
    int DamageAfterDodge(const IBattleObject& attacker, int damageValue);
    void TryReflect(IBattleObject& attacker, int damageValue);
    void OnEnemyDeathEvent();
    void ShowPerkName(SoulSacrificeType perk);

    /// A skill that the hero lacks gives no bonus and no chance.
    static SkillInfo Passive(int skillID);
    void OnSkillEffectAnimationEventCallBack(int skillID, BattleObjectBaseEntity* enemy, std::string_view eventName);
    void ExcuteAutoFireSkill();
    void CheckAutoDrinkPotions();
    void CheckAutoDrinkHpPotion();
    void CheckAutoDrinkMpPotion();

    const HeroKind& m_kind;
    Node* PartnerFollowPoint = nullptr;
    double WaitRecoverCDTime = 0;
    // When each was last done.
    double m_waitCheckAutoDrinkPotionCDTime = 0, m_waitCheckAutoFireSkillCDTime = 0,
           m_waitAutoFireSkillIntervalTime = 0;
};

}  // namespace orv
