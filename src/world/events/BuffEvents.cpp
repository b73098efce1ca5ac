// Shrines and resting places, which raise one of the hero's attributes for a time.
#include "events/HeroEvents.h"
#include "state/HeroValues.h"
#include "world/events/RandomEventOf.h"

namespace orv {
namespace {

using Attribute = ObjectAttributeType;

/// A share of what the hero has without timed buffs, so that a second visit replaces the first and does not compound
/// it.
float Bonus(float total, Attribute attribute, float share, float minimum) {
    // With a total of 120, of which 20 is a timed buff, a share of 0.1 gives (120 - 20) * 0.1 =
    // 10. A minimum of 5 leaves that alone, and a minimum of 15 raises it to 15.
    const float raw = (total - HeroValues::GetBuffDataValue(attribute)) * share;
    return raw < minimum ? minimum : raw;
}

// The BuffOf overloads are chosen by the type of the settings, which lets Shrine serve several
// events with one body. A new shrine needs its own overload here, or its template will not
// compile.
BuffData BuffOf(const MapRandomEvent_4& s, GameDataComponent&) {
    return {.AttackValueBuff = ToInt(
                Bonus(HeroValues::AttackValue(), Attribute::Attack, s.AdvanceAttackPercent, s.MinAdvanceAttackValue))};
}
/// Goes by the hit points left, not by their maximum.
BuffData BuffOf(const MapRandomEvent_5& s, GameDataComponent& game) {
    // With 30 hit points left and a timed buff of 40, the share is taken of -10, so a positive
    // minimum is what the hero gets.
    return {.HpValueBuff = ToInt(Bonus(game.Hp(), Attribute::Hp, s.AdvanceHpPercent, s.MinAdvanceHpValue))};
}
BuffData BuffOf(const MapRandomEvent_11& s, GameDataComponent&) {
    return {.MpValueBuff = ToInt(Bonus(HeroValues::MaxMp(), Attribute::Mp, s.AdvanceMpPercent, s.MinAdvanceMp))};
}
BuffData BuffOf(const MapRandomEvent_18& s, GameDataComponent&) {
    return {.MpRecoverBuff = ToInt(Bonus(HeroValues::MpRecover(), Attribute::MpRecover, s.AdvanceMpRecoverPercent,
                                         s.MinAdvanceMpRecoverValue))};
}
BuffData BuffOf(const MapRandomEvent_20& s, GameDataComponent&) {
    return {.HpRecoverBuff = ToInt(Bonus(HeroValues::HpRecover(), Attribute::HpRecover, s.AdvanceHpRecoverPercent,
                                         s.MinAdvanceHpRecoverValue))};
}
// Stays a fraction: a ratio such as 0.05 would be lost as a whole number.
BuffData BuffOf(const MapRandomEvent_23& s, GameDataComponent&) {
    return {.DodgeRatioBuff = Bonus(HeroValues::DodgeRatio(), Attribute::DodgeRatio, s.AdvanceDodgeRatioPercent,
                                    s.MinAdvanceDodgeRatio)};
}
BuffData BuffOf(const MapRandomEvent_29& s, GameDataComponent&) {
    return {.DefendValueBuff = ToInt(
                Bonus(HeroValues::DefendValue(), Attribute::Defend, s.AdvanceDefendPercent, s.MinAdvanceDefendValue))};
}

// Takes the buff by value to stamp the type's ID on it, so that the buff and the TimeBuffInfo
// around it carry the same one.
void GiveBuff(const BuffEventSettings& settings, BuffData buff) {
    buff.ID = settings.BuffTypeID;
    Fire<RequestAddHeroTimeBuffEventArgs>(TimeBuffInfo{settings.BuffTypeID, buff, settings.BuffTime});
}

// The common shrine: the settings' type selects the buff, and the colour given at registration
// selects the glow.
template <class Settings>
class Shrine : public RandomEventOf<Settings> {
public:
    Shrine(const RandomEventTraits& traits, const Settings& settings, Color glow)
        : RandomEventOf<Settings>(traits, settings), m_glow(glow) {}

private:
    // The buff is requested and the node finished before the effect is awaited, so neither depends
    // on the effect playing to its end.
    Routine Outcome() override {
        this->Report(this->Words("Message"));
        GiveBuff(this->m_settings, BuffOf(this->m_settings, State()));
        this->FinishNode();
        co_await this->PlayBuffEffect(m_glow);
    }

    const Color m_glow;
};

// Differs from Shrine in that its effect runs for a second first, its message names the amount and
// the duration, and it also refills the mana.
class ManaCrystal : public RandomEventOf<MapRandomEvent_11> {
public:
    using RandomEventOf::RandomEventOf;

private:
    BIND_MEMBERS(RandomEventOf, m_goEffect)

    void Prepare() override { m_goEffect->SetActive(false); }

    Routine Outcome() override {
        m_goEffect->SetActive(true);
        co_await WaitSeconds(1);
        // The hero may have died during that second. Then there is no buff and no refill, and the
        // node is not finished here.
        if (State().IsHeroDead()) co_return;

        // Worked out once, so the amount in the message is the amount given.
        const BuffData buff = BuffOf(m_settings, State());
        Report(Words("Message", buff.MpValueBuff, m_settings.BuffTime));
        GiveBuff(m_settings, buff);
        // Reads the maximum after the buff has been requested. Moved above GiveBuff, it could not
        // take the new buff into account.
        HeroValues::SetMpValue(HeroValues::MaxMp(), true);
        FinishNode();
        co_await PlayBuffEffect(Color::FromRgb(0xFF4000));
    }

    Node* m_goEffect{};
};

// Refills hit points and mana and adds a defence buff. The buff is a share of the defence value,
// so the refill does not change its size.
class CampFire : public RandomEventOf<MapRandomEvent_29> {
public:
    using RandomEventOf::RandomEventOf;

private:
    Routine Outcome() override {
        Report(Words("Message"));
        HeroValues::SetHpValue(HeroValues::MaxHp(), true);
        HeroValues::SetMpValue(HeroValues::MaxMp(), true);
        GiveBuff(m_settings, BuffOf(m_settings, State()));
        FinishNode();
        co_await PlayBuffEffect(Colors::White);
    }
};

using enum RandomEventTraits::IdleMode;
using Set = MapRandomEventSet;

// The colour after the settings' member is handed on to Shrine's constructor. ManaCrystal and
// CampFire inherit a constructor without one and name their colour in Outcome.
[[maybe_unused]] const bool s_events[] = {
    RegisterRandomEvent<Shrine<MapRandomEvent_4>>("RandomEvent_4_Entity", {}, &Set::m_randomEvent_4,
                                                  Color::FromRgb(0xFF4000)),
    RegisterRandomEvent<Shrine<MapRandomEvent_5>>("RandomEvent_5_Entity", {}, &Set::m_randomEvent_5,
                                                  Color::FromRgb(0x00FFFF)),
    RegisterRandomEvent<Shrine<MapRandomEvent_18>>("RandomEvent_18_Entity", {}, &Set::m_randomEvent_18, Colors::Green),
    RegisterRandomEvent<Shrine<MapRandomEvent_20>>("RandomEvent_20_Entity", {}, &Set::m_randomEvent_20, Colors::Red),
    RegisterRandomEvent<Shrine<MapRandomEvent_23>>("RandomEvent_23_Entity", {IdleLoop}, &Set::m_randomEvent_23,
                                                   Colors::White),
    RegisterRandomEvent<ManaCrystal>("RandomEvent_11_Entity", {IdleLoop}, &Set::m_randomEvent_11),
    RegisterRandomEvent<CampFire>("RandomEvent_29_Entity", {.Idle = IdleLoop, .ConfirmOnly = true},
                                  &Set::m_randomEvent_29),
};

}  // namespace
}  // namespace orv
