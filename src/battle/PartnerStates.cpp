// A partner's states. It takes its cue from the hero, who has acted earlier in the same frame.
#include "battle/BattleRules.h"
#include "battle/FighterStates.h"
#include "battle/HeroBaseEntity.h"
#include "battle/PartnerBaseEntity.h"

namespace orv {
namespace {

using FsmPartnerLogicBase = FsmLogicOf<PartnerBaseEntity>;

// When there is no hero this gives Null, which matches none of the types compared below: an idle
// partner stays idle and a moving one stops.
FsmType HeroState() {
    const HeroBaseEntity* hero = State().Hero();
    return hero ? hero->CurrentType() : FsmType::Null;
}

// Waits for the hero's cue. The partner starts its wait for an attack once the hero fights and it
// has an enemy itself; while the hero fights without that, it stays here.
class FsmPartnerIdleCommon : public FsmPartnerLogicBase {
public:
    using FsmPartnerLogicBase::FsmPartnerLogicBase;

    void OnEnter(double time, const orv::UserData& userData) override {
        FsmLogicBase::OnEnter(time, userData);
        ObjectEntity.PlayAnimation("Idle", true);
    }

    void OnUpdate(float elapseSeconds) override {
        FsmLogicBase::OnUpdate(elapseSeconds);
        // Read once, so both tests below judge the same state. The hero is never fighting and
        // moving at once, so at most one of them acts.
        const FsmType hero = HeroState();
        const bool heroFights = hero == FsmType::BattleIdle || hero == FsmType::Attack || hero == FsmType::Hit;
        if (heroFights && ObjectEntity.HasEnemy()) ObjectEntity.EnterBattleIdle();
        if (hero == FsmType::Move) ObjectEntity.SetFsm(FsmType::Move);
    }
};

class FsmPartnerMoveCommon : public FsmPartnerLogicBase {
public:
    using FsmPartnerLogicBase::FsmPartnerLogicBase;

    void OnEnter(double time, const orv::UserData& userData) override {
        FsmLogicBase::OnEnter(time, userData);
        ObjectEntity.FollowHero();
        ObjectEntity.PlayAnimation("Run", true);
    }

    void OnUpdate(float elapseSeconds) override {
        FsmLogicBase::OnUpdate(elapseSeconds);
        // Comes before the test, so the partner still follows in the very frame in which the hero
        // stops, and only then turns idle.
        ObjectEntity.FollowHero();
        if (HeroState() != FsmType::Move) ObjectEntity.SetFsm(FsmType::Idle);
    }
};

class FsmPartnerBattleIdleCommon : public FsmPartnerLogicBase {
public:
    using FsmPartnerLogicBase::FsmPartnerLogicBase;

    void OnEnter(double time, const orv::UserData& userData) override {
        FsmLogicBase::OnEnter(time, userData);
        ObjectEntity.PlayAnimation("Idle", true);
    }

    void OnUpdate(float elapseSeconds) override {
        FsmLogicBase::OnUpdate(elapseSeconds);
        // Returns at once, so that a wait running out in the same frame cannot start an attack
        // without an enemy.
        if (!ObjectEntity.HasEnemy()) return ObjectEntity.SetFsm(FsmType::Idle);
        if (HasLasted(Data<FsmBattleIdleData>().CDTime)) ObjectEntity.SetFsm(FsmType::Attack);
    }
};

// One attack from where the partner stands: the clip plays once, its events set off the effects,
// and the wait for the next attack begins when it ends or the enemy is gone.
class FsmPartnerAttackCommon : public FsmPartnerLogicBase {
public:
    using FsmPartnerLogicBase::FsmPartnerLogicBase;

    void OnEnter(double time, const orv::UserData& userData) override {
        FsmLogicBase::OnEnter(time, userData);
        m_enemy = ObjectEntity.GetEnemy();
        ObjectEntity.PlayAnimation("Attack_0", false, [this](std::string_view eventKey, float eventValue) {
            ObjectEntity.AnimationEventCallBack(eventKey, eventValue);
            // Fire goes to the target taken on entry, not to whichever enemy is current by then.
            // Each event, Fire too, reaches AnimationEventCallBack first.
            if (eventKey == "Fire" && m_enemy) ObjectEntity.OnFireCallBack(*m_enemy);
        });
    }

    void OnUpdate(float elapseSeconds) override {
        FsmLogicBase::OnUpdate(elapseSeconds);
        // A lost enemy also leads through the battle wait, whose next update turns to Idle.
        if (ObjectEntity.IsPlayEnd("Attack_0") || !ObjectEntity.HasEnemy()) ObjectEntity.EnterBattleIdle();
    }

private:
    Handle<BattleObjectBaseEntity> m_enemy;
};

/// Runs up to the enemy, strikes, and comes back.
class FsmPartnerDashAttack : public FsmPartnerLogicBase {
public:
    FsmPartnerDashAttack(PartnerBaseEntity& partner, const PartnerKind::Dash& dash)
        : FsmPartnerLogicBase(partner), m_dash(dash) {}
    // The routine works on this object's members, so it must not outlive it.
    ~FsmPartnerDashAttack() override { m_corExcuteAttack.Stop(); }

    void OnEnter(double time, const orv::UserData& userData) override {
        FsmLogicBase::OnEnter(time, userData);
        m_enemy = ObjectEntity.GetEnemy();
        ObjectEntity.PlayAnimation(m_dash.AnimationName, true);
        ObjectEntity.StartRoutine(m_corExcuteAttack, ExcuteAttack());
    }

    void OnUpdate(float elapseSeconds) override {
        FsmLogicBase::OnUpdate(elapseSeconds);
        // The last test ends a single dash, whose routine is done after one round trip. A
        // repeating dash keeps its routine going until the target is dead or gone.
        if (!HasTarget() || !ObjectEntity.HasEnemy() || !m_corExcuteAttack) ObjectEntity.EnterBattleIdle();
    }

    void OnLeave(double time, const orv::UserData& userData) override {
        FsmLogicBase::OnLeave(time, userData);
        // The run may be cut off near the enemy or half faded, so place and colour are put right
        // below. The routine stops first, lest it go on moving and tinting the partner.
        m_corExcuteAttack.Stop();
        ObjectEntity.FollowHero();
        ObjectEntity.ResetBodyColor();
    }

private:
    // A round takes AttackMoveSpeedTime plus these two: with 0.3 for the run up, the strike falls
    // at 0.3 seconds and the round ends at 0.3 + 0.5 + 0.5 = 1.3.
    static constexpr float m_delayGoBackTime = 0.5f, m_moveBackTime = 0.5f;

    bool HasTarget() const { return m_enemy && !m_enemy->IsDeath(); }
    void SetX(float x) { ObjectEntity.GetNode().SetWorldPosition({x, ObjectEntity.Position().y}); }

    Routine ExcuteAttack() {
        while (HasTarget()) {
            // Both ends are fixed as the round begins, so an enemy that moves meanwhile is not
            // chased. The stop is one unit to its left: from x = 1 towards an enemy at 6, the
            // partner runs to 5 and later returns to 1.
            const Vec2 start = ObjectEntity.Position(), end = m_enemy->Position() - Vec2{1, 0};
            if (start != end) {
                co_await Tween(m_dash.AttackMoveSpeedTime, [&](float percent) { SetX(Lerp(start.x, end.x, percent)); });
            }
            // The enemy may have gone while the run was awaited, so the handle is tested again.
            if (m_enemy) ObjectEntity.Strike(*m_enemy);
            co_await WaitSeconds(m_delayGoBackTime);
            // It fades out over the first half of the way back, and in again over the second.
            co_await Tween(m_moveBackTime, [&](float percent) {
                SetX(Lerp(end.x, start.x, percent));
                // Alpha is 1 at percent 0, 0.5 at 0.25, 0 at 0.5 and 1 again at the end.
                ObjectEntity.SetBodyColor(Colors::White.WithAlpha(std::abs(2 * percent - 1)));
            });
            if (!m_dash.Repeats) break;
        }
    }

    // Refers into the partner's PartnerKind, which must therefore outlive this state.
    const PartnerKind::Dash& m_dash;
    Handle<BattleObjectBaseEntity> m_enemy;
    RoutineHandle m_corExcuteAttack;
};

}  // namespace

// The idle, move and waiting states are the same for each kind; only the attack depends on whether
// the kind has a dash.
FighterStates MakeStates(PartnerBaseEntity& partner) {
    FighterStates states;
    states[FsmType::Idle] = std::make_unique<FsmPartnerIdleCommon>(partner);
    states[FsmType::Move] = std::make_unique<FsmPartnerMoveCommon>(partner);
    states[FsmType::BattleIdle] = std::make_unique<FsmPartnerBattleIdleCommon>(partner);
    if (const auto& dash = partner.Kind().DashAttack) {
        states[FsmType::Attack] = std::make_unique<FsmPartnerDashAttack>(partner, *dash);
    } else {
        states[FsmType::Attack] = std::make_unique<FsmPartnerAttackCommon>(partner);
    }
    return states;
}

}  // namespace orv
