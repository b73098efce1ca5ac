#pragma once

#include <optional>
#include <variant>

#include "battle/FrameAnimation.h"
#include "world/byworks/AquanautPlayer.h"

namespace orv {

struct DRFishConfig;

/// A fish: it wanders, may flee the diver, heals over time, and when killed goes into the bag and returns elsewhere.
/// Positions are in the sea's space. Its states run on the game clock, but only while the panel is shown.
class FishCommon : public Behaviour {
public:
    BIND_MEMBERS(Behaviour, FishID, GoAwayProbability, MyAnimation, m_checkCollider, m_allRandomSpawnPointSet)

    void Initia();
    void OnOpen();
    void OnClose();

    bool IsDeath() const { return Hp <= 0; }
    const DRFishConfig& Config() const;
    void ApplyDamage(int damage);

    /// Its row of the fish table, and the general resource that it gives.
    int FishID = 0;
    int Hp = 0;

private:
    struct FsmFishIdleBase {
        float WaitTime;
    };
    struct FsmFishSwimningBase {
        Vec2 StartPosition, TargetPosition;
        float SwimningTime;
    };
    /// Swims on to the target afterwards; without one, it flees.
    struct FsmFishTurnBase {
        float TurnTime, Direction;
        std::optional<Vec2> TargetPosition;
    };
    struct FsmFishGoAwayBase {
        float SwimingTime, Speed;
    };
    struct FsmFishDeathBase {};
    using State =
        std::variant<FsmFishIdleBase, FsmFishSwimningBase, FsmFishTurnBase, FsmFishGoAwayBase, FsmFishDeathBase>;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnCheckPlayerCallBack(AquanautPlayer* player);

    void SetFsm(State state);
    void Animate();
    void Rest(float longest);
    void SwimTo(Vec2 target);
    void Turn(float turnTime, std::optional<Vec2> target);
    void GoAway();
    // By value, as each may put another state in its place.
    void Update(FsmFishIdleBase idle, float elapsed);
    void Update(FsmFishSwimningBase swim, float elapsed);
    void Update(FsmFishTurnBase turn, float elapsed);
    void Update(FsmFishGoAwayBase flight, float elapsed);
    void Update(FsmFishDeathBase, float elapsed);

    bool FleeIfStartled();
    Vec2 PickPatrolPoint();
    float BodyDirection() const { return m_tfBodyDirection->Scale().x > 0 ? 1 : -1; }
    void SetHpOffset(int offset);
    void OnDeath();
    /// Puts it back at a spawn point, whole.
    void DeathUnspawn();
    void RandomSpawnPoint();

    ImageAnimationController* MyAnimation{};
    Collider* m_checkCollider{};
    Node *m_tfBodyDirection{}, *m_goHpBackGround{};
    Image* m_imgHpValue{};
    std::vector<Vec2> m_allRandomSpawnPointSet;
    float GoAwayProbability = 0.4f;

    State CurrentFsm;
    double m_enterTime = 0, m_cachedHpRecoverTime = 0;
    Handle<AquanautPlayer> Player;
    bool FindPlayerGoAway = false, m_isOpen = false;
};

}  // namespace orv
