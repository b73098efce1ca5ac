// The states that more than one kind of fighter has, and what states are entered with.
#pragma once

#include <functional>

#include "battle/BattleObjectBaseEntity.h"

namespace orv {

class EnemyBaseEntity;
class HeroBaseEntity;
class PartnerBaseEntity;

/// A fresh set for one show. Their files are HeroStates.cpp, EnemyStates.cpp and PartnerStates.cpp.
FighterStates MakeStates(HeroBaseEntity& hero);
FighterStates MakeStates(EnemyBaseEntity& enemy);
FighterStates MakeStates(PartnerBaseEntity& partner);

/// Whether the hero waits for its next attack, or has dealt the blow of this one.
bool IsBetweenBlows(const HeroBaseEntity& hero);

struct FsmMoveData : FsmDataBase {
    float MoveSpeed = 5;
    /// Of the "Run" animation.
    float PlaySpeed = 1;
    Vec2 StartPosition, EndPosition;
    std::function<void()> StartCallBack, EndCallBack;
};

struct FsmBattleIdleData : FsmDataBase {
    /// The wait before the next attack.
    float CDTime = 1;
};

struct FsmHeroDeathData : FsmDataBase {
    /// Where the animation starts.
    float AnimationPercent = 0;
};

/// Runs along a straight line, whatever happens meanwhile, and is idle again when it calls EndCallBack.
class FsmMove : public FsmLogicOf<BattleObjectBaseEntity> {
public:
    using FsmLogicOf::FsmLogicOf;

    void OnEnter(double time, const orv::UserData& userData) override;
    void OnUpdate(float elapseSeconds) override;
    void OnLeave(double time, const orv::UserData& userData) override;

private:
    FsmMoveData m_move;
    float MoveTime = 0;
};

}  // namespace orv
