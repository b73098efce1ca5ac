// The walk along the map: nodes, returns to the stronghold, rebirth and auto battle.
// A pointer that a record carries is valid only while it is dispatched: keep a Handle or an id instead.
#pragma once

#include <cstdint>
#include <functional>

#include "data/Enums.h"
#include "engine/Math.h"
#include "framework/Event.h"

namespace orv {

class NPCBaseEntity;
class RandomEventBaseEntity;

// The run and its nodes.

/// The hero has left through the right-hand door and the screen is covered.
struct HeroMoveToNextMapFinishedEventArgs : Event<HeroMoveToNextMapFinishedEventArgs> {};

/// The run stands on its next node.
struct HeroMoveToNextMapSuccessEventArgs : Event<HeroMoveToNextMapSuccessEventArgs> {};

/// The hero has walked in and reached the node.
struct HeroMoveEndEventArgs : Event<HeroMoveEndEventArgs> {};

struct RequestExcuteMapNodeEventArgs : Event<RequestExcuteMapNodeEventArgs> {};

struct RequestSetCurrentMapStatusEventArgs : Event<RequestSetCurrentMapStatusEventArgs> {
    MapStatusType Status{};
};

/// Walks the hero in a straight line. A hero who is already walking ignores it and calls neither callback.
struct RequestHeroMoveEventArgs : Event<RequestHeroMoveEventArgs> {
    Vec2 StartPosition{};
    Vec2 EndPosition{};
    std::function<void()> StartCallBack{};
    std::function<void()> EndCallBack{};
    bool AlwaysRun{};
};

struct RequestSetHeroPositionEventArgs : Event<RequestSetHeroPositionEventArgs> {
    Vec2 Position{};
};

struct RequestPlayMapMusicEventArgs : Event<RequestPlayMapMusicEventArgs> {};

struct RequestSetDifficultyLevelEventArgs : Event<RequestSetDifficultyLevelEventArgs> {
    int DifficultyLevel{};
};

struct DifficultyLevelChangedEventArgs : Event<DifficultyLevelChangedEventArgs> {};

struct RequestSetDungeonDoorStatusEventArgs : Event<RequestSetDungeonDoorStatusEventArgs> {
    bool Status{};
};

struct DungeonDoorStatusChangedEventArgs : Event<DungeonDoorStatusChangedEventArgs> {};
struct RequestGotoGroundMapEventArgs : Event<RequestGotoGroundMapEventArgs> {};

// Returns to the stronghold, and rebirth.

/// The battle-map panel's answer to RequestBackHomeEventArgs.
struct AllowBackHomeEventArgs : Event<AllowBackHomeEventArgs> {
    std::int64_t ResID{};
    int GridNumber{};
};

struct RequestGoToStrongholdResetMapDataEventArgs : Event<RequestGoToStrongholdResetMapDataEventArgs> {
    int MapNumber{};
};

struct RequestBackOriginStrongholdAndAddDifficultyLevelEventArgs
    : Event<RequestBackOriginStrongholdAndAddDifficultyLevelEventArgs> {};
struct BackOriginStrongholdAndAddDifficultyLevelSuccessEventArgs
    : Event<BackOriginStrongholdAndAddDifficultyLevelSuccessEventArgs> {};
struct RequestResetAllMapDataEventArgs : Event<RequestResetAllMapDataEventArgs> {};
struct RequestHeroDeathBackOriginStrongholdEventArgs : Event<RequestHeroDeathBackOriginStrongholdEventArgs> {};
struct AllowHeroDeathBackOriginStrongholdEventArgs : Event<AllowHeroDeathBackOriginStrongholdEventArgs> {};
struct HeroDeadResetMapDataEventArgs : Event<HeroDeadResetMapDataEventArgs> {};

/// Jumps to the beginning of a map, for the game master and on rebirth.
struct RequestDebugGoStrongholdEventArgs : Event<RequestDebugGoStrongholdEventArgs> {
    int MapNumber{};
};

/// Rebirth.
struct RequestSamsaraEventArgs : Event<RequestSamsaraEventArgs> {};

struct RequestSetSamsaraCountEventArgs : Event<RequestSetSamsaraCountEventArgs> {
    int Count{};
};

struct HeroSamsaraCountChangedEventArgs : Event<HeroSamsaraCountChangedEventArgs> {};

// Auto battle and its stop settings.

struct RequestSetAutoBattleStatusEventArgs : Event<RequestSetAutoBattleStatusEventArgs> {
    bool Status{};
};

struct AutoBattleStatusChangedEventArgs : Event<AutoBattleStatusChangedEventArgs> {};
struct RequestCheckAutoBattleEventArgs : Event<RequestCheckAutoBattleEventArgs> {};
struct RequestStopDelayAutoBattleEventArgs : Event<RequestStopDelayAutoBattleEventArgs> {};

struct RequestSetEnterStrongholdStopAutoBattleEventArgs : Event<RequestSetEnterStrongholdStopAutoBattleEventArgs> {
    bool Value{};
};

struct EnterStrongholdStopAutoBattleChangedEventArgs : Event<EnterStrongholdStopAutoBattleChangedEventArgs> {};

struct RequestSetDeathStopAutoBattleEventArgs : Event<RequestSetDeathStopAutoBattleEventArgs> {
    bool Status{};
};

struct DeathStopAutoBattleStatusChangedEventArgs : Event<DeathStopAutoBattleStatusChangedEventArgs> {};

struct RequestSetRandomEventStopAutoBattleEventArgs : Event<RequestSetRandomEventStopAutoBattleEventArgs> {
    bool Status{};
};

struct RandomEventStopAutoBattleStatusChangedEventArgs : Event<RandomEventStopAutoBattleStatusChangedEventArgs> {};
struct CloseScrollSelectPanelSuccessEventArgs : Event<CloseScrollSelectPanelSuccessEventArgs> {};

// The entities of a node. No Hide record is fired during shutdown.

struct ShowNPCSuccessEventArgs : Event<ShowNPCSuccessEventArgs> {
    NPCBaseEntity* NPC{};
};

struct HideNPCSuccessEventArgs : Event<HideNPCSuccessEventArgs> {
    NPCBaseEntity* NPC{};
};

struct ShowRandomEventSuccessEventArgs : Event<ShowRandomEventSuccessEventArgs> {
    RandomEventBaseEntity* RandomEvent{};
};

struct HideRandomEventSuccessEventArgs : Event<HideRandomEventSuccessEventArgs> {
    RandomEventBaseEntity* RandomEvent{};
};

// The message log.

struct RequestClearMessageCachedEventArgs : Event<RequestClearMessageCachedEventArgs> {};

}  // namespace orv
