// The states of the four kinds of map node.
#pragma once

#include "world/FsmMapLogicBase.h"

namespace orv {

class BattleObjectBaseEntity;

/// The town at the head of a map. That of map 0, the origin, also has the dungeon door.
class FsmMapLogic_Stronghold : public FsmMapLogicBase {
public:
    using FsmMapLogicBase::FsmMapLogicBase;

    void OnLeave(double time, const orv::UserData& userData) override;

private:
    void BeginVisit() override;
    void OnPopulated() override;
    void StandAtOrigin();
    void EndMoveToStrongholdMapCallBack();
    void UpdateOriginStrongholdDungeonDoorStatus(bool animation);
    void UpdateDoorLockTip();
};

class FsmMapLogic_Enemy : public FsmMapLogicBase {
public:
    using FsmMapLogicBase::FsmMapLogicBase;
    void OnLeave(double time, const orv::UserData& userData) override;

private:
    void BeginVisit() override;
    void OnPopulated() override;
    void StartBattle();
    void OnEnemyDeath(BattleObjectBaseEntity& enemy);
    void OnEnemyHidden(BattleObjectBaseEntity& enemy);
    void FinishNode();
    std::vector<BattleObjectBaseEntity*> GetAllEnemy() const;
    /// Whether the hero still stands on the node of this visit.
    bool IsThisCamp() const;

    /// Those of this visit that have not died, hidden ones included.
    std::size_t m_survivors = 0;
    /// The node of this visit, once its enemies stand: map number and index.
    std::optional<std::pair<int, int>> m_camp;
};

class FsmMapLogic_RandomEvent : public FsmMapLogicBase {
public:
    using FsmMapLogicBase::FsmMapLogicBase;

private:
    void BeginVisit() override;
    void OnPopulated() override;
};

class FsmMapLogic_Dealer : public FsmMapLogicBase {
public:
    using FsmMapLogicBase::FsmMapLogicBase;

private:
    void BeginVisit() override;
    void OnPopulated() override;
};

}  // namespace orv
