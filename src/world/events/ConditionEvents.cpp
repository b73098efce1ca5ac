// The events that hurt or heal. None of them kills.
#include "battle/BattleComponent.h"
#include "events/SideJobEvents.h"
#include "state/HeroValues.h"
#include "world/events/ObstacleEvent.h"

namespace orv {
namespace {

// Has two sides: Outcome ends the event through the dialog, while OnTroddenOn hurts the hero and
// leaves the node unfinished.
class SpikeTrap : public ObstacleEvent<MapRandomEvent_10> {
public:
    using ObstacleEvent::ObstacleEvent;

private:
    Routine Outcome() override {
        Report(Words("Message_0"));
        FinishNode();
        co_return;
    }

    void OnTroddenOn() override {
        if (State().IsHeroDead()) return;
        // The larger of the two counts: 0.1 of 200 hit points is 20, but a minimum of 30 makes it
        // 30.
        const int damage =
            ToInt(std::max<float>(m_settings.DamagePercent * HeroValues::MaxHp(), m_settings.MinDamageValue));
        // Damage that would take the last hit point is not dealt at all. At 30 hit points, 30
        // damage brings only the message, and 29 is dealt.
        if (damage >= State().Hp()) return Report(Words("Message_2"));
        Report(Words("Message_1", ColorTool::Tint(ToText(damage), Colors::Red)));
        Fire<RequestDamageHeroEventArgs>(nullptr, BattleComponent::Instance().BattleSerialID(), damage);
    }
};

class Cauldron : public RandomEventOf<MapRandomEvent_14> {
public:
    using RandomEventOf::RandomEventOf;

private:
    Routine Outcome() override {
        MyAnimation->Play("Enable", true, false);
        Report(Words("Message"));
        // Asks for a reset of the cached recovery and sets no hit points itself.
        Fire<RequestResetHeroHpRecoverCachedEventArgs>();
        FinishNode();
        co_return;
    }
};

class Mushrooms : public RandomEventOf<MapRandomEvent_30> {
public:
    using RandomEventOf::RandomEventOf;

private:
    Routine Outcome() override {
        if (Random::Chance(m_settings.ApplyDamageProbability)) {
            Report(Words("Message_0"));
            const int hp = State().Hp();
            const float most = hp - 1;
            // With 50 hit points, a share of 0.2 and a minimum of 15, the loss is 15 and not 10.
            // With 10 hit points both bounds become 9, which leaves 1. The inner min keeps the
            // lower bound from passing the upper one.
            const int loss = ToInt(Clamp(m_settings.DamageHpPercent * hp, std::min(m_settings.MinHpValue, most), most));
            // At 1 hit point the loss is 0 and nothing is set.
            if (loss > 0 && loss < hp) HeroValues::SetHpValue(hp - loss, true);
        } else {
            Report(Words("Message_1"));
            HeroValues::SetHpValue(HeroValues::MaxHp(), true);
            HeroValues::SetMpValue(HeroValues::MaxMp(), true);
        }
        FinishNode();
        co_await FadeOut();
    }
};

using enum RandomEventTraits::IdleMode;
using Set = MapRandomEventSet;

[[maybe_unused]] const bool s_events[] = {
    RegisterRandomEvent<SpikeTrap>("RandomEvent_10_Entity", {IdleLoop}, &Set::m_randomEvent_10),
    RegisterRandomEvent<Cauldron>("RandomEvent_14_Entity", {IdleOnce}, &Set::m_randomEvent_14),
    RegisterRandomEvent<Mushrooms>("RandomEvent_30_Entity", {.ConfirmOnly = true}, &Set::m_randomEvent_30),
};

}  // namespace
}  // namespace orv
