// Drinking and feeding: who may have a potion, the cooldown channels, and the healing that one map allows.
#include "common/MyGameEntry.h"
#include "common/Notices.h"
#include "common/SoundExtension.h"
#include "data/SoulSacrificeComponent.h"
#include "events/BagEvents.h"
#include "events/SideJobEvents.h"
#include "events/WindowEvents.h"
#include "state/GameMaster.h"
#include "state/Rules.h"
#include "state/Writable.h"

namespace orv {

using namespace rules;
using Attribute = ObjectAttributeType;

namespace {

struct BagPotion {
    const DRPotion* Row{};
    GridData Grid;
};

bool Suits(const DRPotion& potion) {
    return Contains(potion.TargetObjectSet,
                    potion.Attribute == Attribute::Satiety ? ObjectType::Partner : ObjectType::Hero);
}

const DRPotion* PotionInGrid(int gridNumber) {
    return State().GetBagGridResCount(gridNumber) > 0 ? FindPotionRow(State().GetBagGridResID(gridNumber)) : nullptr;
}

/// The bag's potion for that attribute with the greatest `rank`.
std::optional<BagPotion> BestPotion(Attribute attribute, auto rank) {
    std::optional<BagPotion> best;
    for (const auto& [id, grid] : State().Bag()) {
        const BagPotion potion{PotionInGrid(id), grid};
        if (!potion.Row || potion.Row->Attribute != attribute || !Suits(*potion.Row)) continue;
        if (!best || rank(potion) >= rank(*best)) best = potion;
    }
    return best;
}

std::optional<BagPotion> PartnerFood() {
    return BestPotion(Attribute::Satiety, [](const BagPotion& potion) { return potion.Grid.ResID; });
}

/// The partner that the request names, else the active one, else the selected one.
const PartnerData* PartnerToFeed(const UserData& userData) {
    if (const auto* resID = userData.As<std::int64_t>()) return State().GetPartnerData(*resID);
    return State().GetPartnerData(State().HasActivePartner() ? State().ActivePartnerResID()
                                                             : State().SelectPartnerResID());
}

bool HasTarget(const DRPotion& potion, const UserData& userData) {
    if (!Suits(potion)) return false;
    if (potion.Attribute == Attribute::Satiety) return PartnerToFeed(userData) != nullptr;
    return (potion.Attribute == Attribute::Hp || potion.Attribute == Attribute::Mp) && !State().IsHeroDead();
}

int PlusEffect(int value, const DRPotion& potion) { return ToInt(value + ToInt64(potion.AttributeEffectValue)); }

/// Only what is really restored counts against the map's allowance.
void Heal(int amount) {
    const int limit = std::min(State().SurplusMapDrinkHpPotion(), State().MaxHp() - State().Hp());
    const int healed = std::max(std::min(amount, limit), 0);
    State().SetHpValue(State().Hp() + healed, true);
    State().SetBattleMapHpPotionDrinkCount(State().MapDrinkHpPotionCached() + healed);
}

void OnRequestDrinkingPotionEvent(const RequestDrinkingPotionEventArgs& e) {
    const auto refuse = [&](std::string_view key) {
        if (e.ShowTipWindow) ShowTip(key);
    };
    const DRPotion* potion = PotionInGrid(e.GridNumber);
    if (!potion) return;
    if (!HasTarget(*potion, e.UserData)) return refuse("NotHasEffectiveObject");
    if (!State().PotionCDTimeIsReadyByDataRowId(potion->Id)) return refuse("CDTime did not arrive");
    if (potion->Attribute == Attribute::Hp && State().SurplusMapDrinkHpPotion() <= 0)
        return ShowTip("The upper limit of drinking has been reached");
    if (!State().StartPotionCDTime(State().GetBagGridResID(e.GridNumber))) return;

    Fire(AllowDrinkingPotionEventArgs::Create(e.UserData, e.GridNumber));
    State().ConsumeResDataByGridNumber(e.GridNumber, 1);
    if (e.PlaySound)
        SoundExtension::PlayUISound(potion->Attribute == Attribute::Satiety ? UISoundID::Eat : UISoundID::DrinkPotion);
}

void OnAllowDrinkingPotionEvent(const AllowDrinkingPotionEventArgs& e) {
    const DRPotion* potion = PotionInGrid(e.GridNumber);
    if (!potion || !HasTarget(*potion, e.UserData)) return;

    if (potion->Attribute == Attribute::Hp) {
        Heal(ToInt(potion->AttributeEffectValue));
    } else if (potion->Attribute == Attribute::Mp) {
        State().SetMpValue(PlusEffect(State().Mp(), *potion), true);
    } else {
        const PartnerData& partner = *PartnerToFeed(e.UserData);
        State().SetPartnerSatiety(partner.ResID, PlusEffect(partner.SatietyValue, *potion));
    }
    Fire<DrinkingPotionSuccessEventArgs>(e.GridNumber);
}

void DrinkStrongest(Attribute attribute) {
    const auto best = BestPotion(attribute, [](const BagPotion& potion) {
        return std::tuple(potion.Row->AttributeEffectValue, potion.Grid.ResID, potion.Grid.Count);
    });
    if (best) Fire<RequestDrinkingPotionEventArgs>(best->Grid.GridID, false, false);
}

void OnRequestFeedHeroHpPotionEvent(const RequestFeedHeroHpPotionEventArgs&) { DrinkStrongest(Attribute::Hp); }

void OnRequestFeedHeroMpPotionEvent(const RequestFeedHeroMpPotionEventArgs&) { DrinkStrongest(Attribute::Mp); }

void OnRequestFeedPartnerSatietyEvent(const RequestFeedPartnerSatietyEventArgs& e) {
    const PartnerData* partner = State().GetPartnerData(e.PartnerResID);
    const auto food = PartnerFood();
    if (!partner) return;
    if (!food) return ShowTip("NotHasPartnerFeed");
    if (!State().StartPotionCDTime(food->Grid.ResID)) return ShowTip("CDTime did not arrive");

    State().ConsumeResDataByGridNumber(food->Grid.GridID, 1);
    State().SetPartnerSatiety(partner->ResID, PlusEffect(partner->SatietyValue, *food->Row));
    Fire<DrinkingPotionSuccessEventArgs>(food->Grid.GridID);
}

void OnRequestFeedPartnerSatietyPotionEvent(const RequestFeedPartnerSatietyPotionEventArgs& e) {
    if (const auto food = PartnerFood())
        Fire(RequestDrinkingPotionEventArgs::Create(e.MagicBeastResID, food->Grid.GridID, false, false));
}

void OnRequestResetHeroHpRecoverCachedEvent(const RequestResetHeroHpRecoverCachedEventArgs&) {
    State().SetBattleMapHpPotionDrinkCount(0);
}

void OnRequestResetSurplusMapDrinkHpPotionEvent(const RequestResetSurplusMapDrinkHpPotionEventArgs&) {
    if (GameMaster::IsOn()) State().SetBattleMapHpPotionDrinkCount(0);
}

}  // namespace

void rules::SubscribePotions(GameDataComponent& state) {
    SubscribeAll(state, OnRequestDrinkingPotionEvent, OnAllowDrinkingPotionEvent, OnRequestFeedHeroHpPotionEvent,
                 OnRequestFeedHeroMpPotionEvent, OnRequestFeedPartnerSatietyEvent,
                 OnRequestFeedPartnerSatietyPotionEvent, OnRequestResetHeroHpRecoverCachedEvent,
                 OnRequestResetSurplusMapDrinkHpPotionEvent);
}

/// The first row of a channel fixes its length.
void GameDataComponent::FillPotionChannels() {
    m_potionCDTimeSet.clear();
    for (const auto& [id, row] : Tables().AllPotion) {
        m_potionCDTimeSet.try_emplace(
            row->CDChannelID,
            PotionCDTimeData{.DataRowID = id, .CDChannelID = row->CDChannelID, .CDTime = row->CDTime});
    }
}

bool GameDataComponent::PotionCDTimeIsReady(std::int64_t resID) const {
    const DRPotion* row = FindPotionRow(resID);
    return row && PotionCDTimeIsReadyByDataRowId(row->Id);
}

bool GameDataComponent::PotionCDTimeIsReadyByDataRowId(int dataRowID) const {
    const DRPotion* row = Tables().GetPotion(dataRowID);
    return row && GetPotionCDTimePercent(row->CDChannelID) >= 1;
}

float GameDataComponent::GetPotionCDTimePercent(int channel) const {
    const PotionCDTimeData* cooldown = orv::Find(m_potionCDTimeSet, channel);
    return cooldown ? 1 - Share(cooldown->SurplusCDTime, cooldown->CDTime) : 0;
}

float GameDataComponent::GetPotionSurplusCDTime(int channel) const {
    return ValueOr(m_potionCDTimeSet, channel).SurplusCDTime;
}

bool GameDataComponent::StartPotionCDTime(std::int64_t resID) {
    const DRPotion* row = FindPotionRow(resID);
    PotionCDTimeData* cooldown = row ? orv::Find(m_potionCDTimeSet, row->CDChannelID) : nullptr;
    if (!cooldown || cooldown->SurplusCDTime > 0) return false;
    cooldown->DataRowID = row->Id;
    cooldown->SurplusCDTime = cooldown->CDTime;
    return true;
}

int GameDataComponent::OriginMapDrinkHpPotion() const {
    return At(At(Config().OriginAllowDrinkHpPotionMaxValue, SamsaraCount()), CurrentHeroDifficultyLevel());
}

int GameDataComponent::MapDrinkHpPotion() const {
    const SoulSacrificeBase* rescue = GetCurrentSoulSacrifice(SoulSacrificeType::Rescue);
    return ToInt(std::int64_t{OriginMapDrinkHpPotion()} + (rescue ? rescue->MaxResumeHpValue : 0));
}

void GameDataComponent::SetBattleMapHpPotionDrinkCount(int value) {
    Store<BattleMapHpPotionDrinkCountChangedEventArgs>(Own().MapDrinkHpPotionCached(), value);
}

}  // namespace orv
