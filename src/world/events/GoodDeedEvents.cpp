// Chances to do good, which raise the hero's good-and-evil value.
#include "battle/HeroBaseEntity.h"
#include "events/SideJobEvents.h"
#include "state/HeroValues.h"
#include "world/events/ObstacleEvent.h"

namespace orv {
namespace {

// The plus sign is fixed text, so a gain of 5 reads "+5"; use it for gains only.
std::string Signed(int gain) { return Format("+{0}", gain); }

// Serves events 8 and 19. Price and texts are looked up by Number(), so each registration gets its
// own from the same code.
class Rescue : public RandomEventOf<GoodDeedSettings> {
public:
    using RandomEventOf::RandomEventOf;

private:
    Routine Outcome() override {
        Report(Words("Message", Prices::RandomEvent(Number()).Power, Signed(m_settings.GoodEvil)));
        Fire<RequestHeroAddGoodEvilEventArgs>(m_settings.GoodEvil);
        FinishNode();
        // Nothing is awaited here; this statement is what makes the function a coroutine.
        co_return;
    }
};

class Caterpillar : public ObstacleEvent<MapRandomEvent_9> {
public:
    using ObstacleEvent::ObstacleEvent;

private:
    Routine Outcome() override {
        Report(Words("Message", Signed(m_settings.GoodEvil)));
        Fire<RequestHeroAddGoodEvilEventArgs>(m_settings.GoodEvil);
        FinishNode();
        co_return;
    }

    // Runs at most once per show and not after payment, because the base clears its flag in both
    // cases. The grey lasts until the next OnShow sets the name to white.
    void OnTroddenOn() override {
        MyAnimation->Play("Death", true, false);
        m_txtName->SetColor(Colors::Grey);
    }
};

/// The price is spent whether or not any good comes of it.
template <class Settings>
class UncertainDeed : public RandomEventOf<Settings> {
public:
    using RandomEventOf<Settings>::RandomEventOf;

private:
    virtual void OnDeedDone() {}

    Routine Outcome() override {
        const Settings& settings = this->m_settings;
        // The price has already been taken by Pay, so this draw decides only between gain and
        // consolation text. Both branches go on to finish the node.
        if (Random::Chance(settings.RewardProbability)) {
            Fire<RequestHeroAddGoodEvilEventArgs>(settings.GoodEvil);
            // Runs only on success, after the good-and-evil request and before the message.
            OnDeedDone();
            this->Report(this->Words("Message_0", Signed(settings.GoodEvil)));
        } else {
            this->Report(this->Words("Message_1"));
        }
        this->FinishNode();
        co_return;
    }
};

class GoddessStatue : public UncertainDeed<MapRandomEvent_25> {
public:
    using UncertainDeed::UncertainDeed;

private:
    void OnDeedDone() override {
        // Passes the whole maximum as the offset, not the missing part.
        State().Hero()->SetHpOffset(HeroValues::MaxHp());
        State().Hero()->SetMpOffset(HeroValues::MaxMp());
    }
};

using enum RandomEventTraits::IdleMode;
using Set = MapRandomEventSet;

// The initialisers do the work: each call registers a class under its entity name during static
// initialisation. The resulting values are not read.
[[maybe_unused]] const bool s_events[] = {
    RegisterRandomEvent<Rescue>("RandomEvent_8_Entity", {IdleLoop}, &Set::m_randomEvent_8),
    RegisterRandomEvent<Rescue>("RandomEvent_19_Entity", {IdleLoop}, &Set::m_randomEvent_19),
    RegisterRandomEvent<Caterpillar>("RandomEvent_9_Entity", {IdleLoop}, &Set::m_randomEvent_9),
    RegisterRandomEvent<UncertainDeed<MapRandomEvent_15>>("RandomEvent_15_Entity", {IdleLoop}, &Set::m_randomEvent_15),
    RegisterRandomEvent<UncertainDeed<MapRandomEvent_16>>("RandomEvent_16_Entity", {IdleLoop}, &Set::m_randomEvent_16),
    RegisterRandomEvent<GoddessStatue>("RandomEvent_25_Entity", {IdleLoop}, &Set::m_randomEvent_25),
};

}  // namespace
}  // namespace orv
