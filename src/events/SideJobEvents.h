// What random events do to the hero, and the side jobs: exploration and fishing.
// A pointer that a record carries is valid only while it is dispatched: keep a Handle or an id instead.
#pragma once

#include <vector>

#include "data/MapRandomEventSettings.h"
#include "framework/Event.h"

namespace orv {

class BattleObjectBaseEntity;

// Random events.

struct RequestExcuteRandomEventNodeEventArgs : Event<RequestExcuteRandomEventNodeEventArgs> {};

/// Pays one reward, drawn by weight.
struct RequestExcuteRandomRewardEventArgs : Event<RequestExcuteRandomRewardEventArgs> {
    std::vector<RandomRewardData> RandomRewardSet{};
};

struct RequestHeroAddGoodEvilEventArgs : Event<RequestHeroAddGoodEvilEventArgs> {
    int GoodEvilValue{};
};

struct RequestHeroConsumeGoodEvilEventArgs : Event<RequestHeroConsumeGoodEvilEventArgs> {
    int Value{};
};

/// Damage outside an attack, such as a trap's; there may be no attacker.
struct RequestDamageHeroEventArgs : Event<RequestDamageHeroEventArgs> {
    BattleObjectBaseEntity* Attacker{};
    int AttackID{};
    int DamageValue{};
};

struct RequestHeroShowSleepEffectEventArgs : Event<RequestHeroShowSleepEffectEventArgs> {
    float SleepTime{};
};

/// Restores the map's whole budget of health potions.
struct RequestResetHeroHpRecoverCachedEventArgs : Event<RequestResetHeroHpRecoverCachedEventArgs> {};

// Unlocking the side jobs.

struct RequestDeblockByworkEventArgs : Event<RequestDeblockByworkEventArgs> {};
struct DeblockByworkSuccessEventArgs : Event<DeblockByworkSuccessEventArgs> {};

// Exploration.

struct RequestDeblockExplorationMapEventArgs : Event<RequestDeblockExplorationMapEventArgs> {
    int MapID{};
};

struct DeblockExplorationMapSuccessEventArgs : Event<DeblockExplorationMapSuccessEventArgs> {};
struct RequestGotoMapExplorationEventArgs : Event<RequestGotoMapExplorationEventArgs> {};
struct GotoMapExplorationSuccessEventArgs : Event<GotoMapExplorationSuccessEventArgs> {};
struct RequestStopMapExplorationEventArgs : Event<RequestStopMapExplorationEventArgs> {};
struct StopMapExplorationSuccessEventArgs : Event<StopMapExplorationSuccessEventArgs> {};
struct RequestClaimMapExplorationRewardEventArgs : Event<RequestClaimMapExplorationRewardEventArgs> {};
struct ClaimMapExplorationRewardSuccessEventArgs : Event<ClaimMapExplorationRewardSuccessEventArgs> {};
struct UpgradePaoPaoPropertiesSuccessEventArgs : Event<UpgradePaoPaoPropertiesSuccessEventArgs> {};

// Fishing and diving.

struct RequestAddFishArrowEventArgs : Event<RequestAddFishArrowEventArgs> {
    int Count{};
};

struct RequestConsumeFishArrowEventArgs : Event<RequestConsumeFishArrowEventArgs> {};
struct FishArrowCountChangedEventArgs : Event<FishArrowCountChangedEventArgs> {};

/// Wears the diving suit, whose durability runs from 0 to 1.
struct RequestConsumeDivingdeDurabilityEventArgs : Event<RequestConsumeDivingdeDurabilityEventArgs> {
    float Value{};
};

struct RequestRepairDivingdeDurabilityEventArgs : Event<RequestRepairDivingdeDurabilityEventArgs> {};
struct DivingdeDurabilityChangedEventArgs : Event<DivingdeDurabilityChangedEventArgs> {};
struct UpgradePigboatLevelSuccessEventArgs : Event<UpgradePigboatLevelSuccessEventArgs> {};

}  // namespace orv
