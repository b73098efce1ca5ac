// The hero's states, which the three professions share.
#include "battle/BattleRules.h"
#include "battle/FighterStates.h"
#include "battle/HeroBaseEntity.h"
#include "common/SoundExtension.h"
#include "data/SoulSacrificeComponent.h"
#include "engine/Log.h"
#include "events/BattleEvents.h"
#include "events/MapEvents.h"
#include "events/WorkshopEvents.h"
#include "framework/BaseComponent.h"
#include "framework/Localize.h"
#include "state/Souls.h"

namespace orv {
namespace {

using FsmHeroLogicBase = FsmLogicOf<HeroBaseEntity>;
using FsmHeroMoveBase = FsmMove;

// The state outside a fight. It runs no challenge clock and no perk, and recovers the hero in the
// stronghold only.
class FsmHeroIdleBase : public FsmHeroLogicBase {
public:
    using FsmHeroLogicBase::FsmHeroLogicBase;

    void OnEnter(double time, const orv::UserData& userData) override {
        FsmLogicBase::OnEnter(time, userData);
        ObjectEntity.PlayAnimation("Idle", true);
        WaitCDTime = 0;
    }

    void OnUpdate(float elapseSeconds) override {
        FsmLogicBase::OnUpdate(elapseSeconds);
        WaitCDTime += elapseSeconds;
        if (!Time::Reached(WaitCDTime, CDTime)) return;
        // The excess is dropped, not carried over. With frames of 0.4 seconds the third one
        // reaches 1.2 and recovers, and the next count starts at 0 rather than 0.2.
        WaitCDTime = 0;
        if (State().CurrentMap() == MapType::StrongholdMap) ObjectEntity.ExcuteRecover();
    }

private:
    static constexpr float CDTime = 1;
    double WaitCDTime = 0;
};

/// A state of a fight: the self-healing perk works, and the challenge clocks run.
class FsmHeroBattleLogicBase : public FsmHeroLogicBase {
public:
    using FsmHeroLogicBase::FsmHeroLogicBase;

    void OnEnter(double time, const orv::UserData& userData) override {
        FsmLogicBase::OnEnter(time, userData);
        // The perk is copied on entry, so a change of perk shows when the next fighting state is
        // entered, and an update never reads a row that has been replaced. Without the perk the
        // optional is empty and the healing is skipped.
        const SoulSacrificeBase* perk = Souls::GetCurrentSoulSacrifice(SoulSacrificeType::SelfHealing);
        m_selfHealing = perk ? std::optional(*perk) : std::nullopt;
        m_selfHealingCDTime = 0;
    }

    void OnUpdate(float elapseSeconds) override {
        FsmLogicBase::OnUpdate(elapseSeconds);
        if (!m_selfHealing) return;
        m_selfHealingCDTime += elapseSeconds;
        if (!Time::Reached(m_selfHealingCDTime, m_selfHealing->CDTimer)) return;
        m_selfHealingCDTime = 0;
        // The amount is a share of the maximum health, not of what is left, so it is the same for
        // a hero near death.
        ObjectEntity.SetHpOffset(Battle::Scale(ObjectEntity.MaxHp(), m_selfHealing->ResumePercent));
    }

    void OnFixedUpdate(float elapseSeconds) override {
        FsmLogicBase::OnFixedUpdate(elapseSeconds);
        // Counted in the fixed update and in fighting states only: the idle and death states here
        // derive from FsmHeroLogicBase and leave this clock alone.
        State().AddChallengeTime(elapseSeconds);
    }

protected:
    /// What the hero does in a frame in which its state does not change.
    void KeepFighting() {
        // Derived states call this last, after their checks for a change of state, so a state that
        // has just been left neither recovers the hero nor requests a skill.
        ObjectEntity.AutoExcuteRecover(DeltaTime);
        ObjectEntity.CheckAutoFireSkill();
    }

    void KeepFightingUntilEndOf(std::string_view animationName) {
        // Returns at once after the change of state, which is why KeepFighting stands below it.
        if (ObjectEntity.IsPlayEnd(animationName)) return ObjectEntity.EnterBattleIdle();
        KeepFighting();
    }

private:
    std::optional<SoulSacrificeBase> m_selfHealing;
    double m_selfHealingCDTime = 0;
};

// The pause between two attacks, whose length comes with the state's data as CDTime.
class FsmHeroBattleIdleBase : public FsmHeroBattleLogicBase {
public:
    using FsmHeroBattleLogicBase::FsmHeroBattleLogicBase;

    void OnEnter(double time, const orv::UserData& userData) override {
        FsmHeroBattleLogicBase::OnEnter(time, userData);
        ObjectEntity.PlayAnimation("Idle", true);
    }

    void OnUpdate(float elapseSeconds) override {
        FsmHeroBattleLogicBase::OnUpdate(elapseSeconds);
        // A lost enemy is tested before the wait, so the hero goes idle rather than attack
        // nothing.
        if (!ObjectEntity.HasEnemy()) return ObjectEntity.SetFsm(FsmType::Idle);
        if (HasLasted(Data<FsmBattleIdleData>().CDTime)) return ObjectEntity.SetFsm(FsmType::Attack);
        KeepFighting();
    }
};

// One swing. The state object outlives the swing, and its index and last enemy carry the combo
// from one entry to the next.
class FsmHeroAttackBase : public FsmHeroBattleLogicBase {
public:
    using FsmHeroBattleLogicBase::FsmHeroBattleLogicBase;

    /// Whether this attack has sent its blow.
    bool ExcutedAttack = false;

    void OnEnter(double time, const orv::UserData& userData) override {
        FsmHeroBattleLogicBase::OnEnter(time, userData);
        const auto& animations = ObjectEntity.Kind().AttackAnimationSet;
        BattleObjectBaseEntity* enemy = ObjectEntity.GetEnemy();
        // Attacks on the same enemy step through the set and wrap round: with three animations the
        // indexes run 0, 1, 2, 0. Another enemy, or none, starts again at 0.
        AttackAnimationIndex = enemy && CachedEnemy == enemy ? (AttackAnimationIndex + 1) % Count(animations) : 0;
        CachedEnemy = enemy;
        // Cleared before the animation starts, since its events set the flag.
        ExcutedAttack = false;
        AnimationName = animations[AttackAnimationIndex];
        ObjectEntity.PlayAnimation(AnimationName, false, [this](std::string_view eventKey, float eventValue) {
            // The flag is set only when StrikeOnEvent reports a blow for this event; other events
            // leave it as it is. The hero's own callback receives each event either way.
            if (ObjectEntity.StrikeOnEvent(eventKey)) ExcutedAttack = true;
            ObjectEntity.AnimationEventCallBack(eventKey, eventValue);
        });
    }

    void OnUpdate(float elapseSeconds) override {
        FsmHeroBattleLogicBase::OnUpdate(elapseSeconds);
        KeepFightingUntilEndOf(AnimationName);
    }

private:
    // A view into the hero kind's animation set, which must outlive the state.
    std::string_view AnimationName;
    int AttackAnimationIndex = 0;
    Handle<BattleObjectBaseEntity> CachedEnemy;
};

// A block. It strikes nothing itself, and returns to the battle idle state when its animation
// ends.
class FsmSoldierDefend : public FsmHeroBattleLogicBase {
public:
    using FsmHeroBattleLogicBase::FsmHeroBattleLogicBase;

    void OnEnter(double time, const orv::UserData& userData) override {
        FsmHeroBattleLogicBase::OnEnter(time, userData);
        ObjectEntity.PlayAnimation("Defend", false, [this](std::string_view eventKey, float eventValue) {
            ObjectEntity.AnimationEventCallBack(eventKey, eventValue);
        });
        Battle::PlaySound("Assets/GameMain/Sounds/Withstand.mp3");
    }

    void OnUpdate(float elapseSeconds) override {
        FsmHeroBattleLogicBase::OnUpdate(elapseSeconds);
        KeepFightingUntilEndOf("Defend");
    }
};

/// A flinch. No rule enters it, and it does not end by itself.
class FsmHeroHitBase : public FsmHeroBattleLogicBase {
public:
    using FsmHeroBattleLogicBase::FsmHeroBattleLogicBase;

    void OnEnter(double time, const orv::UserData& userData) override {
        FsmHeroBattleLogicBase::OnEnter(time, userData);
        ObjectEntity.PlayAnimation("Hit", false);
    }

    void OnUpdate(float elapseSeconds) override {
        FsmHeroBattleLogicBase::OnUpdate(elapseSeconds);
        // Skills can still be requested during a flinch, but without KeepFighting there is no
        // automatic recovery.
        ObjectEntity.CheckAutoFireSkill();
    }
};

/// Once the hero has fallen, it tries a free revival, and failing that heads home. Each happens once for each death.
class FsmHeroDeathBase : public FsmHeroLogicBase {
public:
    using FsmHeroLogicBase::FsmHeroLogicBase;

    void OnEnter(double time, const orv::UserData& userData) override {
        FsmLogicBase::OnEnter(time, userData);
        // The state object is used again for later deaths, so both flags must be cleared here, or
        // a second death would offer neither a revival nor the way home.
        m_excuteGraceReliveHero = m_showShowDeathPanelUI = false;
        ObjectEntity.MyAnimation().Play("Death", true, false, Data<FsmHeroDeathData>().AnimationPercent);
        // At error level on purpose, where the developer looks first; a test in the editor takes it as expected.
        if (MyGameEntry::Base->IsEditor()) {
            Log::Error("英雄死亡：{0}:{1}", State().CurrentMapNumber(), State().CurrentMapIndex());
        }
    }

    void OnUpdate(float elapseSeconds) override {
        FsmLogicBase::OnUpdate(elapseSeconds);
        // Nothing is decided until the fall has been played to its end.
        if (!ObjectEntity.IsPlayEnd("Death")) return;

        // With a revival left, the first update after the fall requests it. If the hero is still
        // in this state at the next update, the flag is already set and the second branch heads
        // home; from then on neither branch acts. A revival must therefore leave this state before
        // the next update. With none left, the first update heads home directly.
        if (State().SurplusMapGraceReliveCount() > 0 && !std::exchange(m_excuteGraceReliveHero, true)) {
            Fire<RequestGraceReliveHeroEventArgs>();
        } else if (!std::exchange(m_showShowDeathPanelUI, true)) {
            HeadHome();
        }
    }

private:
    static void HeadHome() {
        // Automatic battle goes home without asking, unless it is set to stop on death. Otherwise
        // the player gets a panel, and only its confirm button has a handler here.
        if (State().AutoBattleStatus() && !State().DeathStopAutoBattleStatus()) {
            return Fire<RequestHeroDeathBackOriginStrongholdEventArgs>();
        }
        Fire<RequestShowBackGroundPanelUIEventArgs>(Localize("HeroDeathContent"), Localize("Confirm"),
                                                    Localize("Cancel"), &OnClickedHeroDeathConfirmBackHomeButton);
    }

    // Static, so that the button holds no pointer to a state that may be gone when it is clicked.
    static void OnClickedHeroDeathConfirmBackHomeButton() {
        SoundExtension::PlayUISound(UISoundID::ButtonClick);
        Fire<RequestCloseBackGroundPanelUIEventArgs>();
        Fire<RequestHeroDeathBackOriginStrongholdEventArgs>();
    }

    bool m_excuteGraceReliveHero = false, m_showShowDeathPanelUI = false;
};

}  // namespace

// Makes a set of its own for the hero, as the states keep counters and flags that two heroes could
// not share.
FighterStates MakeStates(HeroBaseEntity& hero) {
    FighterStates states;
    states[FsmType::Idle] = std::make_unique<FsmHeroIdleBase>(hero);
    states[FsmType::Move] = std::make_unique<FsmHeroMoveBase>(hero);
    states[FsmType::BattleIdle] = std::make_unique<FsmHeroBattleIdleBase>(hero);
    states[FsmType::Attack] = std::make_unique<FsmHeroAttackBase>(hero);
    states[FsmType::Hit] = std::make_unique<FsmHeroHitBase>(hero);
    states[FsmType::Death] = std::make_unique<FsmHeroDeathBase>(hero);
    // Only kinds that answer a hit by blocking have this state, so nothing may send another kind
    // into Defend.
    if (hero.Kind().OnHit == HeroKind::Defence::Block)
        states[FsmType::Defend] = std::make_unique<FsmSoldierDefend>(hero);
    return states;
}

// True while the hero waits for its next attack, and also during the rest of a swing once its blow
// is sent. Before the blow it is false, as it is in idle, move, hit, defend and death.
bool IsBetweenBlows(const HeroBaseEntity& hero) {
    const auto* attack = dynamic_cast<const FsmHeroAttackBase*>(hero.CurrentFsm());
    return attack ? attack->ExcutedAttack : hero.CurrentType() == FsmType::BattleIdle;
}

}  // namespace orv
