/*
 * Drives the player's hero by turning events of the map, the battle and the animations into
 * states, effects and messages. OnShow subscribes to the requests and builds the states, and from
 * there SetFsm moves the hero between idling, walking, waiting for a blow and death. HP and MP
 * live in the game state rather than here, so a hero can be dead already when it is shown. OnDeath
 * and OnHeroReliveSuccessEvent therefore compare the HP with the current state before they switch.
 */
#include "battle/HeroBaseEntity.h"

#include "battle/BattleItems.h"
#include "battle/BattleRules.h"
#include "battle/FighterStates.h"
#include "common/Constant.h"
#include "common/Notices.h"
#include "data/HeroSkillDataComponent.h"
#include "events/BattleEvents.h"
#include "events/FlowEvents.h"
#include "events/HeroEvents.h"
#include "events/MapEvents.h"
#include "events/SideJobEvents.h"
#include "presentation/items/Effects.h"
#include "state/Economy.h"
#include "state/HeroValues.h"

namespace orv {
namespace {

// A hero keeps a reference to the HeroKind it is made with, so an entry must outlive the heroes
// made from it.
const HeroKind HeroKinds[] = {
    {"HeroSoldierEntity",
     {"Attack_0", "Attack_1", "Attack_2"},
     "Assets/GameMain/Sounds/SoldierAttack.mp3",
     HeroKind::Defence::Block},
    {"HeroMasterEntity", {"Attack_0", "Attack_1"}, "Assets/GameMain/Sounds/MasterAttack.mp3", HeroKind::Defence::None},
    {"HeroAssassinEntity",
     {"Attack_0", "Attack_1", "Attack_2"},
     "Assets/GameMain/Sounds/AssassinAttack.mp3",
     HeroKind::Defence::Dodge},
};

// Registers as the program starts. It must stay below HeroKinds, because variables of one file are
// initialised in the order they are written.
[[maybe_unused]] const bool s_registered = Battle::RegisterKinds<HeroBaseEntity>(HeroKinds);

constexpr int FrameId = Constant::FrameId(Constant::FrameOrder::Hero);
constexpr float RecoverCDTime = 1;

}  // namespace

HeroBaseEntity::HeroBaseEntity(const HeroKind& kind)
    : BattleObjectBaseEntity(CampType::Player, "HeroBase", FrameId), m_kind(kind) {}

int HeroBaseEntity::Hp() const { return State().Hp(); }
int HeroBaseEntity::MaxHp() const { return HeroValues::MaxHp(); }
int HeroBaseEntity::HpRecover() const { return HeroValues::HpRecover(); }
int HeroBaseEntity::Mp() const { return State().Mp(); }
int HeroBaseEntity::MaxMp() const { return HeroValues::MaxMp(); }
int HeroBaseEntity::MpRecover() const { return HeroValues::MpRecover(); }
int HeroBaseEntity::AttackValue() const { return HeroValues::AttackValue(); }
int HeroBaseEntity::DefendValue() const { return HeroValues::DefendValue(); }
float HeroBaseEntity::HitRatio() const { return HeroValues::HitRatio(); }
float HeroBaseEntity::DodgeRatio() const { return HeroValues::DodgeRatio(); }
float HeroBaseEntity::CriticalRatio() const { return HeroValues::CriticalRatio(); }
void HeroBaseEntity::SetHp(int hp) { HeroValues::SetHpValue(hp, true); }
void HeroBaseEntity::SetMp(int mp) { HeroValues::SetMpValue(mp, true); }

void HeroBaseEntity::OnInit(const UserData& userData) {
    BattleObjectBaseEntity::OnInit(userData);
    // PartnerFollowPosition dereferences this pointer, so it may not be called before OnInit.
    PartnerFollowPoint = &BodyPart("PartnerFollowPoint");
}

void HeroBaseEntity::OnShow(const UserData& userData) {
    BattleObjectBaseEntity::OnShow(userData);
    Subscribe<RequestSetHeroPositionEventArgs>(
        [this](const RequestSetHeroPositionEventArgs& e) { GetNode().SetWorldPosition(e.Position); });
    Subscribe<EnemyDeathEventArgs>(&HeroBaseEntity::OnEnemyDeathEvent);
    Subscribe<RequestEnableHeroSkillEventArgs>([this](const RequestEnableHeroSkillEventArgs& e) {
        // A refused skill starts no cooldown.
        if (EnableSkill(e.SkillID)) Fire<RequestStartSkillCDTimeEventArgs>(e.SkillID);
    });
    // Goes straight to ApplyDamage and not through Attack, so the hero can neither block nor dodge
    // this damage, though the DerateDamage perk may still lessen it.
    Subscribe<RequestDamageHeroEventArgs>([this](const RequestDamageHeroEventArgs& e) {
        if (!IsDeath()) ApplyDamage(e.Attacker, e.AttackID, e.DamageValue, false, ApplyDamageType::General);
    });
    Subscribe<RequestHeroShowSleepEffectEventArgs>(
        [this](const RequestHeroShowSleepEffectEventArgs& e) { ShowSleepEffect(e.SleepTime); });
    Subscribe(&HeroBaseEntity::OnRequestHeroMoveEvent);
    Subscribe<HeroReliveSuccessEventArgs>(&HeroBaseEntity::OnHeroReliveSuccessEvent);

    // A hero shown again starts with no part of a second gathered from before.
    m_waitCheckAutoDrinkPotionCDTime = WaitRecoverCDTime = 0;
    FsmSet = MakeStates(*this);
    if (IsDeath()) {
        // Enters the state directly and not through OnDeath, so that showing a dead hero sends no
        // second message or event and adds nothing to the death count.
        SetFsm(FsmType::Death, FsmHeroDeathData{.AnimationPercent = 1});
    } else {
        SetFsm(FsmType::Idle);
    }
    // Comes last, so that listeners meet a hero whose states are set.
    Fire<ShowHeroSuccessEventArgs>(this);
}

void HeroBaseEntity::OnUpdate(float, float) { CheckAutoDrinkPotions(); }

void HeroBaseEntity::OnRequestHeroMoveEvent(const RequestHeroMoveEventArgs& e) {
    const float originSpeed = State().CurrentHeroProperties().OriginMoveSpeed;
    // The bonus is added, not multiplied, and the animation speeds up in step with the walk: 4
    // with a bonus of 1 gives a speed of 5 and a PlaySpeed of 1.25. The original speed must not be
    // 0, as it is the divisor.
    const float speed = originSpeed + Passive(SkillIDs::MoveSpeed).MoveSpeed;
    SetFsm(FsmType::Move, FsmMoveData{.MoveSpeed = speed,
                                      .PlaySpeed = speed / originSpeed,
                                      .StartPosition = e.StartPosition,
                                      .EndPosition = e.EndPosition,
                                      .StartCallBack = e.StartCallBack,
                                      .EndCallBack = e.EndCallBack});
}

void HeroBaseEntity::OnStartBattle() {
    EnterBattleIdle();
    PostSystemMessage(SystemMessageType::Warn, Localize("StartBattle"));
}

void HeroBaseEntity::EnterBattleIdle() {
    // The skill shortens the wait by a fraction: 0.25 turns 2 seconds into 1.5.
    const float share = 1 - Passive(SkillIDs::AttackCD).AttackCDTimePercent;
    SetFsm(FsmType::BattleIdle,
           FsmBattleIdleData{.CDTime = State().CurrentHeroProperties().OriginAttackCDTime * share});
}

void HeroBaseEntity::AutoExcuteRecover(float time) {
    // One call recovers at most once. With 0.75 gathered, another 0.5 makes 1.25, which recovers
    // and leaves 0.25; a longer backlog is worked off over the next calls.
    WaitRecoverCDTime += time;
    if (!Time::Reached(WaitRecoverCDTime, RecoverCDTime)) return;
    // What the allowance let go short is not carried on: a second too late would add up, one after another.
    WaitRecoverCDTime = std::max(WaitRecoverCDTime - RecoverCDTime, 0.0);
    ExcuteRecover();
}

void HeroBaseEntity::OnDeath() {
    BattleObjectBaseEntity::OnDeath();
    // Tested after the base call, which may have changed the HP or the state. A second call for
    // the same death finds the Death state and is not counted again.
    if (!IsDeath() || CurrentType() == FsmType::Death) return;

    // The state changes before the event is fired, because a revival is ignored unless the hero is
    // in the Death state.
    SetFsm(FsmType::Death);
    PostSystemMessage(SystemMessageType::Warn, Localize("HeroDeath"));
    Fire<HeroDeathEventArgs>();
    Economy::AddStatisticsValue(StatisticsType::AddUpDeath);
}

void HeroBaseEntity::OnHeroReliveSuccessEvent() {
    // The HP must be above zero by the time this event arrives, or the hero stays down.
    if (IsDeath() || CurrentType() != FsmType::Death) return;

    SetFsm(FsmType::Idle);
    PostSystemMessage(SystemMessageType::Player, Localize("HeroRelive"));
    if (HasEnemy()) Fire<RequestStartBattleEventArgs>();
}

void HeroBaseEntity::AnimationEventCallBack(std::string_view eventKeyName, float) {
    if (!Valid() || IsDeath()) return;

    // The spells are pictures only: the damage comes from the blow of the same animation.
    const Vec2 chest = EffectParent().WorldPosition();
    if (eventKeyName == "AttackSound") {
        Battle::PlaySound(m_kind.AttackSound);
    } else if (eventKeyName == "FireBallEffect") {
        if (auto* spell = Battle::CreateOwnedAt<MasterFireBallEffectItem>(*this, chest)) spell->SetData();
    } else if (eventKeyName == "SkyFireEffect") {
        if (auto* spell = Battle::CreateOwnedAt<MasterSkyFireEffectItem>(*this, chest)) spell->SetData();
    }
}

// Created under the effect node, whereas the spells are given a position.
void HeroBaseEntity::ShowSleepEffect(float sleepTime) {
    if (auto* sleep = Battle::CreateOwnedUnder<SleepItem>(*this, EffectParent())) sleep->SetData(sleepTime);
}

}  // namespace orv
