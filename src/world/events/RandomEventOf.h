// What the files of this folder make their events with. Each holds the events of one theme and ends with their table.
#pragma once

#include <memory>

#include "battle/FrameAnimation.h"
#include "common/Notices.h"
#include "common/Tools.h"
#include "data/MapRandonEventComponent.h"
#include "engine/Random.h"
#include "state/Access.h"
#include "state/RandomEvents.h"
#include "world/events/RandomEventBaseEntity.h"

namespace orv {

/// An event with its settings. Unless it says otherwise, it names the price that the state works out from them (their
/// ConsumePower, their ConsumeGold, or none), and the state takes it.
template <class Settings>
class RandomEventOf : public RandomEventBaseEntity {
public:
    RandomEventOf(const RandomEventTraits& traits, const Settings& settings)
        : RandomEventBaseEntity(traits), m_settings(settings) {}

protected:
    std::string Content() override {
        if constexpr (CostsPower) {
            return Words("Content", Prices::RandomEvent(Number()).Power);
        } else if constexpr (CostsGold) {
            return Words("Content", ExtendTool::GetFormatNumber(Prices::RandomEvent(Number()).Gold));
        } else {
            return Words("Content");
        }
    }

    bool Pay() override { return RandomEvents::Pay(Number()); }

    const Settings& m_settings;

private:
    static constexpr bool CostsPower = requires { &Settings::ConsumePower; };
    static constexpr bool CostsGold = requires { &Settings::ConsumeGold; };
};

/// Gives the logic name of one event its class. What follows the settings goes to the constructor too.
template <class Event, class Settings>
bool RegisterRandomEvent(std::string_view name, RandomEventTraits traits, Settings MapRandomEventSet::*settings,
                         auto... more) {
    return RegisterBehaviour(
        name, [=] { return std::make_unique<Event>(traits, MapRandonEventComponent::Instance().*settings, more...); });
}

}  // namespace orv
