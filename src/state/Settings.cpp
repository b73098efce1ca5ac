// The player's choices that are only stored, and announced when they change.
#include "events/BagEvents.h"
#include "events/HeroEvents.h"
#include "events/MapEvents.h"
#include "events/TownEvents.h"
#include "events/WindowEvents.h"
#include "state/Rules.h"

namespace orv {

void rules::SubscribeSettings(GameDataComponent& state) {
    using Game = GameDataComponent;
    SubscribeSetting<AutoDrinkHpPotionPercentThresholdChangedEventArgs>(
        state, &RequestSetAutoDrinkHpPotionPercentThresholdEventArgs::Value, &Game::AutoDrinkHpPotionPercentThreshold);
    SubscribeSetting<AutoDrinkHpPotionStatusChangedEventArgs>(state, &RequestSetAutoDrinkHpPotionStatusEventArgs::Value,
                                                              &Game::AutoDrinkHpPotionStatus);
    SubscribeSetting<AutoDrinkMpPotionPercentThresholdChangedEventArgs>(
        state, &RequestSetAutoDrinkMpPotionPercentThresholdEventArgs::Value, &Game::AutoDrinkMpPotionPercentThreshold);
    SubscribeSetting<AutoDrinkMpPotionStatusChangedEventArgs>(state, &RequestSetAutoDrinkMpPotionStatusEventArgs::Value,
                                                              &Game::AutoDrinkMpPotionStatus);
    SubscribeSetting<AutoFeedSatietyPercentThresholdChangedEventArgs>(
        state, &RequestSetAutoFeedSatietyPercentThresholdEventArgs::Value, &Game::AutoFeedSatietyPercentThreshold);
    SubscribeSetting<AutoFeedSatietyStatusChangedEventArgs>(state, &RequestSetAutoFeedSatietyStatusEventArgs::Value,
                                                            &Game::AutoFeedSatietyStatus);
    SubscribeSetting<EnterStrongholdStopAutoBattleChangedEventArgs>(
        state, &RequestSetEnterStrongholdStopAutoBattleEventArgs::Value, &Game::EnterStrongholdStopAutoBattle);
    SubscribeSetting<DeathStopAutoBattleStatusChangedEventArgs>(state, &RequestSetDeathStopAutoBattleEventArgs::Status,
                                                                &Game::DeathStopAutoBattleStatus);
    SubscribeSetting<RandomEventStopAutoBattleStatusChangedEventArgs>(
        state, &RequestSetRandomEventStopAutoBattleEventArgs::Status, &Game::RandomEventStopAutoBattle);
    SubscribeSetting<AutoUploadArchiveStatusChangedEventArgs>(
        state, &RequestSetAutoUploadArchiveStatusEventArgs::Status, &Game::AutoUploadArchive);
    SubscribeSetting<HeroFunctionPanelIndexChangedEventArgs>(state, &RequestSetHeroFunctionPanelIndexEventArgs::Index,
                                                             &Game::FunctionPanelIndex);
    SubscribeSetting<ScrollFavourChangedEventArgs>(state, &RequestSetScrollFavourEventArgs::ScrollFavour,
                                                   &Game::ScrollFavour);
    SubscribeSetting<DungeonDoorStatusChangedEventArgs>(state, &RequestSetDungeonDoorStatusEventArgs::Status,
                                                        &Game::OpenDungeonDoor);
    SubscribeSetting<PartnerMessageStatusChangedEventArgs>(state, &RequestSetPartnerMessageStatusEventArgs::Status,
                                                           &Game::PartnerMessageStatus);
    SubscribeSetting<PartnerInfoStatusChangedEventArgs>(state, &RequestSetPartnerInfoStatusEventArgs::Status,
                                                        &Game::PartnerInfoStatus);
    state.Subscribe<RequestSetChildWindowIndexEventArgs>(
        [](const RequestSetChildWindowIndexEventArgs& e) { State().ChildWindow() = e.ChildWindow; });
}

}  // namespace orv
