#include "battle/EnemyBaseEntity.h"
#include "battle/FighterStates.h"
#include "data/EnemyRows.h"

namespace orv {
namespace {

using FsmEnemyLogicBase = FsmLogicOf<EnemyBaseEntity>;
using FsmEnemyMoveBase = FsmMove;

class FsmEnemyIdleBase : public FsmEnemyLogicBase {
public:
    using FsmEnemyLogicBase::FsmEnemyLogicBase;

    void OnEnter(double time, const orv::UserData& userData) override {
        FsmLogicBase::OnEnter(time, userData);
        ObjectEntity.PlayAnimation("Idle", true);
    }
};

class FsmEnemyBattleIdleBase : public FsmEnemyIdleBase {
public:
    using FsmEnemyIdleBase::FsmEnemyIdleBase;

    void OnUpdate(float elapseSeconds) override {
        FsmLogicBase::OnUpdate(elapseSeconds);
        if (!ObjectEntity.HasEnemy()) return ObjectEntity.SetFsm(FsmType::Idle);
        if (HasLasted(ObjectEntity.AttackWaitTime())) return ObjectEntity.SetFsm(FsmType::Attack);
        ObjectEntity.AutoExcuteRecover(elapseSeconds);
    }
};

/// Lasts as long as one animation, and then the wait for the next attack begins.
class FsmEnemyAction : public FsmEnemyLogicBase {
public:
    using FsmEnemyLogicBase::FsmEnemyLogicBase;

    void OnUpdate(float elapseSeconds) override {
        FsmLogicBase::OnUpdate(elapseSeconds);
        if (ObjectEntity.IsPlayEnd(AnimationName)) return ObjectEntity.SetFsm(FsmType::BattleIdle);
        ObjectEntity.AutoExcuteRecover(elapseSeconds);
    }

protected:
    std::string_view AnimationName;
};

class FsmEnemyAttackBase : public FsmEnemyAction {
public:
    using FsmEnemyAction::FsmEnemyAction;

    void OnEnter(double time, const orv::UserData& userData) override {
        FsmLogicBase::OnEnter(time, userData);
        const std::vector<std::string>& animations = ObjectEntity.BaseProperties().AttackAnimationSet;
        if (!HasIndex(animations, AttackAnimationIndex)) AttackAnimationIndex = 0;
        AnimationName = At(animations, AttackAnimationIndex++);
        ObjectEntity.PlayAnimation(AnimationName, false, [this](std::string_view eventKey, float eventValue) {
            ObjectEntity.StrikeOnEvent(eventKey);
            ObjectEntity.AnimationEventCallBack(eventKey, eventValue);
        });
    }

private:
    int AttackAnimationIndex = 0;
};

/// A flinch. No rule enters it.
class FsmEnemyHitBase : public FsmEnemyAction {
public:
    using FsmEnemyAction::FsmEnemyAction;

    void OnEnter(double time, const orv::UserData& userData) override {
        FsmLogicBase::OnEnter(time, userData);
        AnimationName = "Hit";
        ObjectEntity.PlayAnimation(AnimationName, false);
    }
};

/// Hides the enemy after its death animation or, when it has none, after a fade.
class FsmEnemyDeathBase : public FsmEnemyLogicBase {
public:
    using FsmEnemyLogicBase::FsmEnemyLogicBase;

    void OnEnter(double time, const orv::UserData& userData) override {
        FsmLogicBase::OnEnter(time, userData);
        HasAnimation = ObjectEntity.HasAnimation("Death");
        if (HasAnimation) ObjectEntity.PlayAnimation("Death", false);
    }

    void OnUpdate(float elapseSeconds) override {
        FsmLogicBase::OnUpdate(elapseSeconds);
        if (!HasAnimation) ObjectEntity.SetBodyColor(Colors::White.WithAlpha(1 - Fraction(TotalTime(), FadeSeconds)));
        if (HasAnimation ? ObjectEntity.IsPlayEnd("Death") : HasLasted(FadeSeconds)) ObjectEntity.HideSelf();
    }

private:
    static constexpr float FadeSeconds = 1;
    bool HasAnimation = false;
};

}  // namespace

FighterStates MakeStates(EnemyBaseEntity& enemy) {
    FighterStates states;
    states[FsmType::Idle] = std::make_unique<FsmEnemyIdleBase>(enemy);
    states[FsmType::Move] = std::make_unique<FsmEnemyMoveBase>(enemy);
    states[FsmType::BattleIdle] = std::make_unique<FsmEnemyBattleIdleBase>(enemy);
    states[FsmType::Attack] = std::make_unique<FsmEnemyAttackBase>(enemy);
    states[FsmType::Hit] = std::make_unique<FsmEnemyHitBase>(enemy);
    states[FsmType::Death] = std::make_unique<FsmEnemyDeathBase>(enemy);
    return states;
}

}  // namespace orv
