#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleObjectBaseEntity.h"

namespace orv {

struct DREnemyBaseProperties;
struct DREnemyBattleProperties;
struct DREntity;

struct EnemyKind {
    std::string_view LogicName;
    /// With a key, the template has a second player, "AttackEffect", which that frame event of the body starts.
    std::string_view AttackEffectKey{};
};

/// The enemy of a map node. Its values are fixed when it is shown, from its rows, the hero's rebirths and difficulty,
/// and the kills of the run. It hides itself after its death.
class EnemyBaseEntity : public BattleObjectBaseEntity {
public:
    explicit EnemyBaseEntity(const EnemyKind& kind);

    const std::string& EnemyName() const { return m_enemyName; }
    // Kept though nothing calls them (EntityDataRow, BattlePropertiesDataRow): the rows the enemy was filled from.
    const DREntity& EntityDataRow() const { return *m_entityDataRow; }
    const DREnemyBaseProperties& BaseProperties() const { return *m_baseProperties; }
    const DREnemyBattleProperties& BattlePropertiesDataRow() const { return *m_battleProperties; }

    /// Regenerates whenever a second of `time` has gathered.
    void AutoExcuteRecover(float time);
    void AnimationEventCallBack(std::string_view eventKeyName, float eventValue) override;

private:
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;
    void OnHide(bool isShutdown, const UserData& userData) override;
    void OnHpValueChanged(int oldValue, int newValue) override;
    void OnFsmStatusChanged(FsmType oldStatus, FsmType newStatus) override;
    void OnStartBattle() override { SetFsm(FsmType::BattleIdle); }
    void OnApplyDamage(IBattleObject* attacker, int damageValue, bool isCritical,
                       ApplyDamageType applyDamageType) override;
    void OnDeath() override;
    void FillPropertiesData();

    const EnemyKind& m_kind;
    SpriteAnimationController* m_sacAttackEffect = nullptr;
    const DREntity* m_entityDataRow = nullptr;
    const DREnemyBaseProperties* m_baseProperties = nullptr;
    const DREnemyBattleProperties* m_battleProperties = nullptr;
    std::string m_enemyName;
    double WaitRecoverCDTime = 0;
};

}  // namespace orv
