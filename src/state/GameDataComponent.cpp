/*
 * Wires the saved game into the event system and answers lookups about the hero being played. At
 * start it subscribes its own load and save handlers, then lets each rules source subscribe its
 * requests with this component as the owner. The lookups go from the saved record to the tables,
 * keyed by profession or rebirth count, so they need a finished load.
 */
#include "state/GameDataComponent.h"

#include "battle/HeroBaseEntity.h"
#include "engine/Binder.h"
#include "events/FlowEvents.h"
#include "framework/UIComponent.h"
#include "state/Rules.h"
#include "state/Writable.h"

namespace orv {

using namespace rules;

REGISTER_BEHAVIOUR(GameDataComponent);

void GameDataComponent::OnStart() {
    Subscribe<StartInitGameDataEventArgs>(&GameDataComponent::InitAllData);
    Subscribe<InitGameDataFinishedEventArgs>(&GameDataComponent::FinishInit);
    Subscribe<SaveGameDataEventArgs>(&GameDataComponent::SaveGameData);
    Subscribe(&GameDataComponent::OnOpenUIFormFailureEvent);
    // A new concern's subscribe function has to be listed here, or its requests go unanswered.
    for (const auto subscribe : {SubscribeBag,
                                 SubscribeBattleRewards,
                                 SubscribeBoxes,
                                 SubscribeCrafting,
                                 SubscribeDailyRewards,
                                 SubscribeEconomy,
                                 SubscribeEquipmentEditing,
                                 SubscribeEquipping,
                                 SubscribeFunctionSlots,
                                 SubscribeGameTime,
                                 SubscribeMapProgress,
                                 SubscribePartnerGrowth,
                                 SubscribePartners,
                                 SubscribePotions,
                                 SubscribeRecipes,
                                 SubscribeSelling,
                                 SubscribeSettings,
                                 SubscribeSideJobs,
                                 SubscribeSkills,
                                 SubscribeSouls,
                                 SubscribeTasks}) {
        subscribe(*this);
    }
}

void GameDataComponent::OnApplicationFocus(bool focus) {
    // Until the load has finished, a focus change neither saves nor tells anyone, so a save that
    // could not be read is not overwritten from here.
    if (!IsFinishedGameData()) return;
    // The save is requested before the focus change is told to the listeners.
    if (!focus) Fire<RequestSaveGameDataFileEventArgs>(true, "失去焦点自动保存");
    Fire<ApplicationFocusChangedEventArgs>(focus);
}

// Null for a profession that has no record in the save.
const HeroData* GameDataComponent::GetHeroData(HeroProfessionType profession) const {
    return orv::Find(m_data.MyHeroDatas.MyHeroSet, profession);
}

// The row is required, not optional as the rebirth row below is, so callers get a reference and
// need no null check.
const DRHeroBaseProperties& GameDataComponent::CurrentHeroProperties() const {
    return Require(Tables().GetHeroBaseProperties(CurrentHeroProfession()));
}

const std::vector<EquipmentMaterialType>& GameDataComponent::CurrentHeroEquipmentMaterial() const {
    return CurrentHeroProperties().EquipmentMaterial;
}

const DRSamsaraConfig* GameDataComponent::CurrentSamsaraConfig() const {
    return Tables().GetSamsaraConfig(SamsaraCount());
}

void GameDataComponent::SetHero(HeroBaseEntity* hero) { m_hero = hero; }

// With no hero on screen this is false, so false does not prove that a living hero exists.
bool GameDataComponent::IsHeroDead() const { return m_hero && m_hero->IsDeath(); }

}  // namespace orv
