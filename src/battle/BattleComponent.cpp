/*
 * Turns a request to attack into its outcome for the victims it names. A request passes the
 * attacker's test, and then each victim goes through its own tests, the roll and the damage, after
 * which the victim's OnMiss or Attack takes over. The state kept between requests is the memory of
 * which attack ids each victim has met, and it is dropped when the victim hides or the game world
 * changes.
 */
#include "battle/BattleComponent.h"

#include "battle/BattleRules.h"
#include "battle/HeroBaseEntity.h"
#include "engine/Binder.h"
#include "engine/Random.h"
#include "events/BattleEvents.h"
#include "events/FlowEvents.h"
#include "state/HeroValues.h"

namespace orv {
namespace {

/// Far more than can be under way at once. The hero stays on the map for days, so he cannot remember them all.
constexpr std::size_t RememberedAttacks = 64;

}  // namespace

REGISTER_BEHAVIOUR(BattleComponent);

void BattleComponent::OnStart() {
    Subscribe(&BattleComponent::OnRequestAttackBattleObjectEvent);
    Subscribe<ReadyInitGameDataEventArgs, EnterGameWorldEventArgs, ExitGameWorldEventArgs>(
        [this] { CachedBattleData.clear(); });
    // The keys are bare addresses, and bodies are reused. Without this, the next fighter in the
    // same body would be judged by the attacks that the last one met.
    Subscribe<HideBattleObjectEntitySuccessEventArgs>(
        [this](const HideBattleObjectEntitySuccessEventArgs& e) { CachedBattleData.erase(e.Target); });
}

void BattleComponent::OnRequestAttackBattleObjectEvent(const RequestAttackBattleObjectEventArgs& e) {
    // The attacker is tested once for the whole set, but each victim as its turn comes, since an
    // earlier blow may have killed or hidden it.
    if (!e.Data->Attacker->Valid() || e.Data->Attacker->IsDeath()) return;
    for (IBattleObject* victim : e.VictimSet) Resolve(*e.Data, *victim);
}

void BattleComponent::Resolve(const BattleData& data, IBattleObject& victim) {
    if (victim.IsDeath() || !victim.Valid()) return;
    // Noted before the refusal, so that a refused attack gets no second try.
    std::set<int>& met = CachedBattleData[&victim].BattleIDSet;
    const bool isNew = met.insert(data.BattleSerialID).second;
    // Ids are handed out in rising order, so the first in the set is the oldest: with 1 to 64
    // remembered, 65 pushes out 1.
    if (met.size() > RememberedAttacks) met.erase(met.begin());
    if (!isNew && data.OnceOrMultipleAttack) return;
    if (!victim.RequestAttack()) return;

    const Roll roll = CalculateHitAndCritical(data.HitRate, data.CriticalRate, victim.DodgeRatio());
    if (!roll.IsHit) return victim.OnMiss();

    int damage = CalculateDamageValue(data.Attack, data.Damage, victim.DefendValue());
    // Both multipliers come after the limits of CalculateDamageValue, so the final damage may
    // exceed MaxDamageValue.
    if (data.Attacker == State().Hero()) damage = Battle::Scale(damage, HeroValues::ExcuteForceBombDamageRatio());
    if (roll.IsCritical) damage = Battle::Scale(damage, Config().CriticalDamagePower);
    victim.Attack(*data.Attacker, data.BattleSerialID, damage, roll.IsCritical);
}

BattleComponent::Roll BattleComponent::CalculateHitAndCritical(float attackerHit, float attackerCritical,
                                                               float victimDodge) {
    // No chance, or 0 / 0, costs no draw.
    const auto succeeds = [](float chance) { return chance > 0 && Random::Chance(chance); };

    // Hit 90 against dodge 10 gives 0.9. A critical rating of 10 then gives 10 / 20 * 0.9 = 0.45,
    // drawn only once the hit has succeeded, so about 0.9 * 0.45 = 0.405 of all attacks are
    // critical.
    const float hitChance = attackerHit / (attackerHit + victimDodge);
    if (!succeeds(hitChance)) return {};
    return {.IsHit = true, .IsCritical = succeeds(attackerCritical / (attackerCritical + victimDodge) * hitChance)};
}

int BattleComponent::CalculateDamageValue(int attackerAttack, int attackerDamage, int victimDefend) {
    const DRGameBaseConfig& config = Config();
    // Summed in 64 bits, as two large ratings could overflow an int. A sum of 0 gets a share of 0
    // instead of a division by it.
    const std::int64_t sum = std::int64_t{attackerAttack} + victimDefend;
    const float share = sum == 0 ? 0 : static_cast<float>(attackerAttack) / static_cast<float>(sum);
    const std::int64_t base = std::int64_t{attackerDamage} + Battle::Scale(attackerAttack, share);

    const float spread =
        Random::Range(config.RandomMinDamageRate, config.RandomMaxDamageRate) * static_cast<float>(base);
    // Clamped while still a float, so that the conversion sees only values within the configured
    // limits.
    return ToInt(Clamp(spread, static_cast<float>(config.MinDamageValue), static_cast<float>(config.MaxDamageValue)));
}

}  // namespace orv
