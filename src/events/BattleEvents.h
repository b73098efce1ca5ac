// Fights: who fights whom, attacks, deaths, drops, relives and status effects.
// A pointer that a record carries is valid only while it is dispatched: keep a Handle or an id instead.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "framework/Event.h"

namespace orv {

class BattleObjectBaseEntity;
class EnemyBaseEntity;
struct BattleData;
struct ObjectBuffStatusData;

// Setting up and resolving a fight.

struct RequestSetBattleObjectEventArgs : Event<RequestSetBattleObjectEventArgs> {
    BattleObjectBaseEntity* Player{};
    std::vector<BattleObjectBaseEntity*> EnemySet{};
};

struct RequestStartBattleEventArgs : Event<RequestStartBattleEventArgs> {};

struct RequestAttackBattleObjectEventArgs : Event<RequestAttackBattleObjectEventArgs> {
    const BattleData* Data{};
    std::vector<BattleObjectBaseEntity*> VictimSet{};
};

struct ShowBattleObjectEntitySuccessEventArgs : Event<ShowBattleObjectEntitySuccessEventArgs> {
    BattleObjectBaseEntity* Target{};
};

struct HideBattleObjectEntitySuccessEventArgs : Event<HideBattleObjectEntitySuccessEventArgs> {
    BattleObjectBaseEntity* Target{};
};

struct ShowEnemySuccessEventArgs : Event<ShowEnemySuccessEventArgs> {
    EnemyBaseEntity* Enemy{};
};

struct HideEnemySuccessEventArgs : Event<HideEnemySuccessEventArgs> {
    EnemyBaseEntity* Enemy{};
};

// Deaths and drops.

struct EnemyDeathEventArgs : Event<EnemyDeathEventArgs> {
    BattleObjectBaseEntity* Enemy{};
};

/// Counts kills, which make later enemies stronger.
struct RequestAddCachedEnemyCountEventArgs : Event<RequestAddCachedEnemyCountEventArgs> {
    int Count{};
};

struct RequestDropSoulEventArgs : Event<RequestDropSoulEventArgs> {
    int EnemyTypeID{};
    Vec2 TargetPosition{};
};

struct RequestExcuteEnemyDropEventArgs : Event<RequestExcuteEnemyDropEventArgs> {
    int EnemyTypeID{};
    Vec2 TargetPosition{};
};

/// Gold or a soul has dropped and is credited already; these two only ask for the picture.
struct ShowGoldDropEventArgs : Event<ShowGoldDropEventArgs> {
    Vec2 Position{};
    std::int64_t Gold{};
};

struct ShowSoulDropEventArgs : Event<ShowSoulDropEventArgs> {
    Vec2 Position{};
};

struct RequestDropScrollEventArgs : Event<RequestDropScrollEventArgs> {
    Vec2 Position{};
};

struct HeroDeathEventArgs : Event<HeroDeathEventArgs> {};

// Relives.

/// A free relive on the spot.
struct RequestGraceReliveHeroEventArgs : Event<RequestGraceReliveHeroEventArgs> {};

/// A relive at the first stronghold.
struct RequestReliveHeroEventArgs : Event<RequestReliveHeroEventArgs> {};

struct HeroReliveSuccessEventArgs : Event<HeroReliveSuccessEventArgs> {};

// Status effects.

struct RequestAddObjectBuffStatusEventArgs : Event<RequestAddObjectBuffStatusEventArgs> {
    BattleObjectBaseEntity* Target{};
    const ObjectBuffStatusData* Data{};
};

struct RequestRemoveObjectBuffStatusDataEventArgs : Event<RequestRemoveObjectBuffStatusDataEventArgs> {
    int BuffID{};
};

}  // namespace orv
