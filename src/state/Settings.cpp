// The player's choices that are only stored, and announced when they change.
#include "events/BagEvents.h"
#include "events/HeroEvents.h"
#include "events/MapEvents.h"
#include "events/TownEvents.h"
#include "events/WindowEvents.h"
#include "state/Rules.h"
#include "state/Writable.h"

namespace orv {

// Ties each stored choice to its request. A SubscribeSetting call names three things that belong
// together: the event that announces the change, the field of the request that carries the new
// value, and the writer's accessor for the place where it is kept. They are paired by hand, so
// where two settings share a type, a swapped accessor would still compile and store the choice in
// the wrong place.
void rules::SubscribeSettings(GameDataComponent& state) {
    SubscribeSetting<AutoDrinkHpPotionPercentThresholdChangedEventArgs>(
        state, &RequestSetAutoDrinkHpPotionPercentThresholdEventArgs::Value,
        &GameDataWriter::AutoDrinkHpPotionPercentThreshold);
    SubscribeSetting<AutoDrinkHpPotionStatusChangedEventArgs>(state, &RequestSetAutoDrinkHpPotionStatusEventArgs::Value,
                                                              &GameDataWriter::AutoDrinkHpPotionStatus);
    // The threshold and the on/off status of a potion are separate settings with separate events,
    // so changing one leaves the other as it was.
    SubscribeSetting<AutoDrinkMpPotionPercentThresholdChangedEventArgs>(
        state, &RequestSetAutoDrinkMpPotionPercentThresholdEventArgs::Value,
        &GameDataWriter::AutoDrinkMpPotionPercentThreshold);
    SubscribeSetting<AutoDrinkMpPotionStatusChangedEventArgs>(state, &RequestSetAutoDrinkMpPotionStatusEventArgs::Value,
                                                              &GameDataWriter::AutoDrinkMpPotionStatus);
    SubscribeSetting<AutoFeedSatietyPercentThresholdChangedEventArgs>(
        state, &RequestSetAutoFeedSatietyPercentThresholdEventArgs::Value,
        &GameDataWriter::AutoFeedSatietyPercentThreshold);
    SubscribeSetting<AutoFeedSatietyStatusChangedEventArgs>(state, &RequestSetAutoFeedSatietyStatusEventArgs::Value,
                                                            &GameDataWriter::AutoFeedSatietyStatus);
    SubscribeSetting<EnterStrongholdStopAutoBattleChangedEventArgs>(
        state, &RequestSetEnterStrongholdStopAutoBattleEventArgs::Value,
        &GameDataWriter::EnterStrongholdStopAutoBattle);
    // From here on the requests no longer call their field `Value`. The field is passed as a
    // pointer to member, so its name may differ from request to request.
    SubscribeSetting<DeathStopAutoBattleStatusChangedEventArgs>(state, &RequestSetDeathStopAutoBattleEventArgs::Status,
                                                                &GameDataWriter::DeathStopAutoBattleStatus);
    SubscribeSetting<RandomEventStopAutoBattleStatusChangedEventArgs>(
        state, &RequestSetRandomEventStopAutoBattleEventArgs::Status, &GameDataWriter::RandomEventStopAutoBattle);
    SubscribeSetting<AutoUploadArchiveStatusChangedEventArgs>(
        state, &RequestSetAutoUploadArchiveStatusEventArgs::Status, &GameDataWriter::AutoUploadArchive);
    // An index goes the same way as the switches. No range is given here, so whoever reads it has
    // to cope with the number that was sent.
    SubscribeSetting<HeroFunctionPanelIndexChangedEventArgs>(state, &RequestSetHeroFunctionPanelIndexEventArgs::Index,
                                                             &GameDataWriter::FunctionPanelIndex);
    SubscribeSetting<ScrollFavourChangedEventArgs>(state, &RequestSetScrollFavourEventArgs::ScrollFavour,
                                                   &GameDataWriter::ScrollFavour);
    SubscribeSetting<DungeonDoorStatusChangedEventArgs>(state, &RequestSetDungeonDoorStatusEventArgs::Status,
                                                        &GameDataWriter::OpenDungeonDoor);
    SubscribeSetting<PartnerMessageStatusChangedEventArgs>(state, &RequestSetPartnerMessageStatusEventArgs::Status,
                                                           &GameDataWriter::PartnerMessageStatus);
    SubscribeSetting<PartnerInfoStatusChangedEventArgs>(state, &RequestSetPartnerInfoStatusEventArgs::Status,
                                                        &GameDataWriter::PartnerInfoStatus);
    // Has no event to announce it, so it is written by a plain handler instead of
    // SubscribeSetting. A form that needs the new index has to read it from the state.
    state.Subscribe<RequestSetChildWindowIndexEventArgs>(
        [](const RequestSetChildWindowIndexEventArgs& e) { Write().ChildWindow() = e.ChildWindow; });
}

}  // namespace orv
