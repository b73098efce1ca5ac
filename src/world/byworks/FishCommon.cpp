/*
 * Drives one fish through rest, patrol, turn, flight and death. CurrentFsm holds the state with
 * its own data, OnFrame hands it to the matching Update, and each change goes through SetFsm,
 * which restarts the state's clock and the animation. The diver entering or leaving the check
 * collider only sets Player and FindPlayerGoAway; resting and swimming fish look at them on their
 * next update. A dead fish isn't destroyed: it fades, moves to a random spawn point and starts
 * again with full health.
 */
#include "world/byworks/FishCommon.h"

#include <numbers>

#include "common/MyGameEntry.h"
#include "common/SoundExtension.h"
#include "data/DataTableCacheComponent.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Require.h"
#include "engine/Time.h"
#include "presentation/ItemObjectPoolComponent.h"
#include "state/Fishing.h"
#include "world/byworks/FishingItems.h"

namespace orv {
namespace {

constexpr float MapMinHorizontal = -100, MapMaxHorizontal = 2100, MapMinVertical = -100, MapMaxVertical = 900;
// The longest rests in seconds, after a spawn and after a swim or flight; Rest draws a time from 0
// up to them.
constexpr float FirstWaitTime = 1, MaxWaitTime = 5;
constexpr float MinHorizontalRandomDistance = 200, MaxHorizontalRandomDistance = 1000;
constexpr float MinVerticalRandomDistance = 50, MaxVerticalRandomDistance = 200;
/// Of a patrol to the right, whichever way the fish faces.
constexpr float RandomForwardProbability = 0.8f;
// Bounds the search for a patrol point within one frame.
constexpr int MostPatrolDraws = 100;
constexpr float MinRandomSwimningSpeed = 50, MaxRandomSwimningSpeed = 100;
/// A diver within this many degrees of straight ahead makes the fish turn before it flees.
constexpr float TurnAngle = 50;
constexpr float PatrolTurnTime = 0.3f, StartledTurnTime = 0.1f;
/// Of a flight.
constexpr float MinSpeed = 100, MaxSpeed = 400, MinTime = 0.5f, MaxTime = 2;
constexpr float FadeTime = 1;

Vec2 InsideSea(Vec2 point) {
    return {Clamp(point.x, MapMinHorizontal, MapMaxHorizontal), Clamp(point.y, MapMinVertical, MapMaxVertical)};
}

/// Degrees between `toward` and the facing; 0 when there is no way to go.
float AngleFromFacing(Vec2 toward, float facing) {
    // Multiplying by the facing makes ahead positive. For (-100, 100), a fish facing right gets
    // 135 degrees and one facing left gets 45.
    return toward == Vec2{} ? 0 : std::atan2(std::abs(toward.y), toward.x * facing) * 180 / std::numbers::pi_v<float>;
}

}  // namespace

REGISTER_BEHAVIOUR(FishCommon);

const DRFishConfig& FishCommon::Config() const { return Require(MyGameEntry::MyDataTable->GetFishConfig(FishID)); }

void FishCommon::Initia() {
    m_tfBodyDirection = &GetNode().Child("BodyDirection");
    m_goHpBackGround = &GetNode().Child("FishHp");
    m_imgHpValue = &GetNode().Child("FishHp/Value").Require<Image>();
    // Other colliders touch this one too; only the diver counts.
    m_checkCollider->Entered.Add([this](Collider& other) {
        if (AquanautPlayer* diver = AquanautPlayer::Of(other)) OnCheckPlayerCallBack(diver);
    });
    m_checkCollider->Exited.Add([this](Collider& other) {
        if (AquanautPlayer::Of(other)) OnCheckPlayerCallBack(nullptr);
    });
}

void FishCommon::OnOpen() {
    // Set before the spawn, because Animate plays nothing on a closed fish.
    m_isOpen = true;
    m_cachedHpRecoverTime = Time::Now();
    DeathUnspawn();
}

void FishCommon::OnClose() {
    m_isOpen = false;
    MyAnimation->StopPlay();
}

// A player steps even while hidden, and nobody should pay for a sea that is out of sight.
void FishCommon::OnEnabled() { Animate(); }

void FishCommon::OnDisabled() { MyAnimation->StopPlay(); }

void FishCommon::Animate() {
    if (!m_isOpen || !IsActive()) return;
    const bool swims = std::holds_alternative<FsmFishSwimningBase>(CurrentFsm) ||
                       std::holds_alternative<FsmFishGoAwayBase>(CurrentFsm);
    MyAnimation->Play(IsDeath() ? "Death" : swims ? "Swimning" : "Idle", true, !IsDeath());
}

void FishCommon::OnCheckPlayerCallBack(AquanautPlayer* player) {
    // The chance to flee is drawn once for each visit of the diver, not again on a repeated
    // report. Leaving passes null, which also clears the wish to flee.
    if (Player == player) return;
    Player = player;
    FindPlayerGoAway = player && Random::Chance(GoAwayProbability);
}

void FishCommon::OnFrame() {
    if (!m_isOpen) return;
    // The state is taken by value, because an Update may call SetFsm and replace CurrentFsm while
    // its own data is still in use.
    std::visit([this](auto state) { Update(state, static_cast<float>(Time::Now() - m_enterTime)); }, CurrentFsm);
    if (IsDeath() || !Time::HasPassed(m_cachedHpRecoverTime, Config().HpRecoverCDTime)) return;
    m_cachedHpRecoverTime = Time::Now();
    SetHpOffset(Config().HpRecover);
}

void FishCommon::SetFsm(State state) {
    // A turn can be cut short, for instance by death; this completes it, so the body isn't left
    // narrowed. The line below likewise undoes the fade of a death.
    if (const auto* turn = std::get_if<FsmFishTurnBase>(&CurrentFsm)) m_tfBodyDirection->SetScale({turn->Direction, 1});
    m_tfBodyDirection->SetAlpha(1);
    CurrentFsm = state;
    m_enterTime = Time::Now();
    Animate();
}

void FishCommon::Rest(float longest) { SetFsm(FsmFishIdleBase{Random::Range(0.f, longest)}); }

void FishCommon::SwimTo(Vec2 target) {
    const Vec2 start = GetNode().Position();
    const float speed = Random::Range(MinRandomSwimningSpeed, MaxRandomSwimningSpeed);
    // The time follows from distance and speed: 400 units at 80 a second take 5 seconds.
    SetFsm(FsmFishSwimningBase{start, target, (target - start).Length() / speed});
}

void FishCommon::Turn(float turnTime, std::optional<Vec2> target) {
    SetFsm(FsmFishTurnBase{turnTime, -BodyDirection(), target});
}

void FishCommon::GoAway() {
    SetFsm(FsmFishGoAwayBase{Random::Range(MinTime, MaxTime), Random::Range(MinSpeed, MaxSpeed)});
}

void FishCommon::Update(FsmFishIdleBase idle, float elapsed) {
    if (FleeIfStartled() || !Time::Reached(elapsed, idle.WaitTime)) return;
    const Vec2 target = PickPatrolPoint();
    // A point behind the fish makes it turn first; the turn carries the target along and then
    // swims to it.
    AngleFromFacing(target - GetNode().Position(), BodyDirection()) < 90 ? SwimTo(target)
                                                                         : Turn(PatrolTurnTime, target);
}

void FishCommon::Update(FsmFishSwimningBase swim, float elapsed) {
    // Checked before moving, so a startled fish leaves its path at once. Turning and fleeing don't
    // check, so a flight isn't begun anew on every frame.
    if (FleeIfStartled()) return;
    GetNode().SetPosition(
        InsideSea(Lerp(swim.StartPosition, swim.TargetPosition, Fraction(elapsed, swim.SwimningTime))));
    if (Time::Reached(elapsed, swim.SwimningTime)) Rest(MaxWaitTime);
}

void FishCommon::Update(FsmFishTurnBase turn, float elapsed) {
    // It narrows to half, flips, and widens again.
    const float progress = Fraction(elapsed, turn.TurnTime);
    // Direction is the new facing. Turning from 1 to -1, a progress of 0.25 gives 0.75, and 0.75
    // gives -0.75.
    m_tfBodyDirection->SetScale({turn.Direction * (progress <= 0.5f ? progress - 1 : progress), 1});
    // A turn without a target is that of a startled fish and ends in flight.
    if (Time::Reached(elapsed, turn.TurnTime)) turn.TargetPosition ? SwimTo(*turn.TargetPosition) : GoAway();
}

void FishCommon::Update(FsmFishGoAwayBase flight, float elapsed) {
    if (Time::Reached(elapsed, flight.SwimingTime)) return Rest(MaxWaitTime);
    GetNode().SetPosition(
        InsideSea(GetNode().Position() + Vec2{BodyDirection() * flight.Speed * Time::DeltaTime(), 0}));
}

void FishCommon::Update(FsmFishDeathBase, float elapsed) {
    m_tfBodyDirection->SetAlpha(1 - elapsed / FadeTime);
    if (Time::Reached(elapsed, FadeTime)) DeathUnspawn();
}

bool FishCommon::FleeIfStartled() {
    if (!FindPlayerGoAway || !Player) return false;
    const Vec2 toDiver = Player->GetNode().WorldPosition() - GetNode().WorldPosition();
    // A fish facing right turns away from a diver at (100, 100), 45 degrees off. One at (50, 100)
    // is 63 degrees off, and the fish flees straight on.
    AngleFromFacing(toDiver, BodyDirection()) >= TurnAngle ? GoAway() : Turn(StartledTurnTime, std::nullopt);
    return true;
}

Vec2 FishCommon::PickPatrolPoint() {
    Vec2 point;
    for (int draw = 0; draw < MostPatrolDraws; ++draw) {
        const Vec2 distance{Random::Range(MinHorizontalRandomDistance, MaxHorizontalRandomDistance),
                            Random::Range(MinVerticalRandomDistance, MaxVerticalRandomDistance)};
        const Vec2 side{Random::Chance(RandomForwardProbability) ? 1.f : -1.f, Random::Value() < 0.5f ? -1.f : 1.f};
        point = GetNode().Position() + distance * side;
        // InsideSea leaves a point within the bounds unchanged, so equality means that it lies
        // inside. From x = 2000, a draw of 500 to the right fails and is drawn again.
        if (point == InsideSea(point)) return point;
    }
    RandomSpawnPoint();
    EngineLog::Error("XXXXX随机巡逻点次数：{0}", MostPatrolDraws);
    return point;
}

void FishCommon::SetHpOffset(int offset) {
    const int maxHp = Config().Hp;
    // Added in 64 bits so that a large offset can't overflow before the clamp. With 5 health, -8
    // gives 0; a full offset heals to the maximum.
    Hp = ToInt(Clamp(std::int64_t{Hp} + offset, 0, maxHp));
    m_imgHpValue->SetFillAmount(Fraction(Hp, maxHp));
    m_goHpBackGround->SetActive(Hp < maxHp);
}

void FishCommon::ApplyDamage(int damage) {
    // A dead fish takes no further hits while it fades, so one death brings one catch.
    if (IsDeath() || damage <= 0) return;
    SetHpOffset(-damage);
    if (IsDeath()) OnDeath();
    if (TextDamageItem* number = MyGameEntry::MyItemObjectPool->Create<TextDamageItem>()) {
        // The number hangs beside the fish, not under it, so it neither follows nor fades with it.
        number->GetNode().SetParent(*GetNode().Parent());
        number->GetNode().SetPosition(GetNode().Position());
        number->SetData(ToText(damage));
    }
}

void FishCommon::OnDeath() {
    SetFsm(FsmFishDeathBase{});
    if (Fishing::Catch(FishID)) SoundExtension::PlayUISound(UISoundID::GetGeneralRes);
}

void FishCommon::DeathUnspawn() {
    RandomSpawnPoint();
    // Health is refilled before Rest, whose Animate would otherwise still pick the death
    // animation.
    SetHpOffset(Config().Hp);
    Rest(FirstWaitTime);
}

void FishCommon::RandomSpawnPoint() {
    // Needs at least one spawn point.
    GetNode().SetPosition(At(m_allRandomSpawnPointSet, Random::Range(0, Count(m_allRandomSpawnPointSet))));
}

}  // namespace orv
