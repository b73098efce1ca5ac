// What the box shop, the reward forms, the task window and the side jobs ask of the game state.
#pragma once

#include <string>

#include "data/Enums.h"
#include "framework/Event.h"

namespace orv {

// The box shop.

struct RequestOpenPartBoxEventArgs : Event<RequestOpenPartBoxEventArgs> {
    EquipPartType PartBox{};
};

struct RequestOpenTimeBoxEventArgs : Event<RequestOpenTimeBoxEventArgs> {
    int BoxNumber{};
};

/// The box has played its opening and yields its piece.
struct OpenPartBoxFinishedEventArgs : Event<OpenPartBoxFinishedEventArgs> {
    EquipPartType Part{};
};

struct OpenTimeBoxFinishedEventArgs : Event<OpenTimeBoxFinishedEventArgs> {
    int Number{};
};

struct RequestEnableFreeBoxEventArgs : Event<RequestEnableFreeBoxEventArgs> {};
struct RequestAllTimeBoxTimeAddSpeedEventArgs : Event<RequestAllTimeBoxTimeAddSpeedEventArgs> {};

struct RequestSetShopMultiOpenStatusEventArgs : Event<RequestSetShopMultiOpenStatusEventArgs> {
    bool Status{};
};

struct RequestUpgradeBoxShopLevelEventArgs : Event<RequestUpgradeBoxShopLevelEventArgs> {};

// Rewards. RewardPower multiplies one: 1, or more after an ad.

struct RequestClaimOffLineRewardEventArgs : Event<RequestClaimOffLineRewardEventArgs> {
    int RewardPower{};
};

struct RequestClaimOnlineRewardEventArgs : Event<RequestClaimOnlineRewardEventArgs> {
    int RewardPower{};
};

struct RequestAddOnlineIncomeBuffTimeEventArgs : Event<RequestAddOnlineIncomeBuffTimeEventArgs> {};
struct RequestInitiaDailySignInEventArgs : Event<RequestInitiaDailySignInEventArgs> {};

struct RequestSignInEventArgs : Event<RequestSignInEventArgs> {
    int RewardPower{};
};

struct TurnTableRunFinishedEventArgs : Event<TurnTableRunFinishedEventArgs> {
    int TurnTableID{};
};

/// A rewarded ad has paid out.
struct AdRewardFinishedEventArgs : Event<AdRewardFinishedEventArgs> {
    std::string Data{};
};

// Tasks.

struct RequestConfirmFinishTaskDailyEventArgs : Event<RequestConfirmFinishTaskDailyEventArgs> {
    int TaskDailyID{};
};

struct RequestTaskMainConfirmFinishEventArgs : Event<RequestTaskMainConfirmFinishEventArgs> {};

// Side jobs.

struct RequestUpgradePaoPaoPropertiesEventArgs : Event<RequestUpgradePaoPaoPropertiesEventArgs> {
    PaoPaoPropertiesType Properties{};
};

struct RequestUpgradePigBoatLevelEventArgs : Event<RequestUpgradePigBoatLevelEventArgs> {};

}  // namespace orv
