// Drinking and feeding: who may have a potion, the cooldown channels, and the healing that one map allows.
#include "state/Potions.h"

#include "common/MyGameEntry.h"
#include "common/Notices.h"
#include "common/SoundExtension.h"
#include "data/SoulSacrificeComponent.h"
#include "events/BagEvents.h"
#include "events/SideJobEvents.h"
#include "events/WindowEvents.h"
#include "state/Bag.h"
#include "state/GameMaster.h"
#include "state/HeroValues.h"
#include "state/Partners.h"
#include "state/Rules.h"
#include "state/Souls.h"
#include "state/Writable.h"

namespace orv {

using namespace rules;
using Attribute = ObjectAttributeType;

namespace {

// Grid is a copy, so a result stays usable after the bag changes; Row points into the potion table
// and is null when the grid holds no potion.
struct BagPotion {
    const DRPotion* Row{};
    GridData Grid;
};

// Satiety is the one attribute whose potion must list partners among its targets; a potion of
// another attribute must list the hero.
bool Suits(const DRPotion& potion) {
    return Contains(potion.TargetObjectSet,
                    potion.Attribute == Attribute::Satiety ? ObjectType::Partner : ObjectType::Hero);
}

// The count is tested first, so an emptied grid gives null whatever resource id it still carries.
// Callers must test for null.
const DRPotion* PotionInGrid(int gridNumber) {
    return Bag::GetBagGridResCount(gridNumber) > 0 ? FindPotionRow(Bag::GetBagGridResID(gridNumber)) : nullptr;
}

/// The bag's potion for that attribute with the greatest `rank`.
std::optional<BagPotion> BestPotion(Attribute attribute, auto rank) {
    std::optional<BagPotion> best;
    for (const auto& [id, grid] : State().Bag()) {
        const BagPotion potion{PotionInGrid(id), grid};
        if (!potion.Row || potion.Row->Attribute != attribute || !Suits(*potion.Row)) continue;
        // With >= a tie goes to the grid visited later in the bag.
        if (!best || rank(potion) >= rank(*best)) best = potion;
    }
    return best;
}

// Ranks by resource id alone, so the food with the highest id is taken, whatever its effect value.
std::optional<BagPotion> PartnerFood() {
    return BestPotion(Attribute::Satiety, [](const BagPotion& potion) { return potion.Grid.ResID; });
}

/// The partner that the request names, else the active one, else the selected one.
const PartnerData* PartnerToFeed(const UserData& userData) {
    // An id in the request is final: if no partner has it, the search does not fall back to the
    // active or selected one.
    if (const auto* resID = userData.As<std::int64_t>()) return Partners::GetPartnerData(*resID);
    return Partners::GetPartnerData(Partners::HasActivePartner() ? State().ActivePartnerResID()
                                                                 : State().SelectPartnerResID());
}

// Satiety needs a partner to feed, HP and MP need a living hero, and a potion of another attribute
// has no target at all. Both the request and the allow handler rely on this test.
bool HasTarget(const DRPotion& potion, const UserData& userData) {
    if (!Suits(potion)) return false;
    if (potion.Attribute == Attribute::Satiety) return PartnerToFeed(userData) != nullptr;
    return (potion.Attribute == Attribute::Hp || potion.Attribute == Attribute::Mp) && !State().IsHeroDead();
}

// The sum is made in 64 bits and narrowed only at the end, so a large effect cannot overflow an
// int on the way.
int PlusEffect(int value, const DRPotion& potion) { return ToInt(value + ToInt64(potion.AttributeEffectValue)); }

/// Only what is really restored counts against the map's allowance.
void Heal(int amount) {
    // The smaller of the map's remaining allowance and the missing HP wins. With 40 left of the
    // allowance and HP at 250 of 300, a potion of 100 heals min(100, min(40, 50)) = 40, and the
    // count rises by 40.
    const int limit = std::min(Potions::SurplusMapDrinkHpPotion(), HeroValues::MaxHp() - State().Hp());
    // The allowance left can be negative, so the floor of 0 keeps a potion from lowering HP or the
    // count.
    const int healed = std::max(std::min(amount, limit), 0);
    HeroValues::SetHpValue(State().Hp() + healed, true);
    Potions::SetBattleMapHpPotionDrinkCount(State().MapDrinkHpPotionCached() + healed);
}

// Every test comes before the cooldown starts, so a refused request costs neither a potion nor
// channel time. The effect itself is left to the allow handler.
void OnRequestDrinkingPotionEvent(const RequestDrinkingPotionEventArgs& e) {
    const auto refuse = [&](std::string_view key) {
        if (e.ShowTipWindow) ShowTip(key);
    };
    const DRPotion* potion = PotionInGrid(e.GridNumber);
    if (!potion) return;
    if (!HasTarget(*potion, e.UserData)) return refuse("NotHasEffectiveObject");
    if (!Potions::PotionCDTimeIsReadyByDataRowId(potion->Id)) return refuse("CDTime did not arrive");
    // Unlike the refusals above, this tip does not depend on ShowTipWindow. A remainder of 0 or
    // less stops the potion here, before it could be used up for no healing.
    if (potion->Attribute == Attribute::Hp && Potions::SurplusMapDrinkHpPotion() <= 0)
        return ShowTip("The upper limit of drinking has been reached");
    if (!Potions::StartPotionCDTime(Bag::GetBagGridResID(e.GridNumber))) return;

    // The event carries the grid number, not the potion, and its handler looks the grid up again.
    // It is therefore fired before the unit is consumed: a last potion would otherwise leave an
    // empty grid and no effect.
    Fire(AllowDrinkingPotionEventArgs::Create(e.UserData, e.GridNumber));
    Bag::ConsumeResDataByGridNumber(e.GridNumber, 1);
    // The row belongs to the table and not to the bag, so it can still be read after the unit is
    // gone.
    if (e.PlaySound)
        SoundExtension::PlayUISound(potion->Attribute == Attribute::Satiety ? UISoundID::Eat : UISoundID::DrinkPotion);
}

void OnAllowDrinkingPotionEvent(const AllowDrinkingPotionEventArgs& e) {
    const DRPotion* potion = PotionInGrid(e.GridNumber);
    // HasTarget also guards the branches below: it lets through only HP, MP and satiety, so the
    // last branch is satiety, and PartnerToFeed cannot be null there.
    if (!potion || !HasTarget(*potion, e.UserData)) return;

    if (potion->Attribute == Attribute::Hp) {
        Heal(ToInt(potion->AttributeEffectValue));
    } else if (potion->Attribute == Attribute::Mp) {
        HeroValues::SetMpValue(PlusEffect(State().Mp(), *potion), true);
    } else {
        const PartnerData& partner = *PartnerToFeed(e.UserData);
        Partners::SetPartnerSatiety(partner.ResID, PlusEffect(partner.SatietyValue, *potion));
    }
    Fire<DrinkingPotionSuccessEventArgs>(e.GridNumber);
}

void DrinkStrongest(Attribute attribute) {
    // Tuples compare from left to right: the greater effect wins, then the higher resource id,
    // then the larger stack. Of two stacks of the same potion, 3 and 8 units, the one with 8 is
    // drunk.
    const auto best = BestPotion(attribute, [](const BagPotion& potion) {
        return std::tuple(potion.Row->AttributeEffectValue, potion.Grid.ResID, potion.Grid.Count);
    });
    if (best) Fire<RequestDrinkingPotionEventArgs>(best->Grid.GridID, false, false);
}

void OnRequestFeedHeroHpPotionEvent(const RequestFeedHeroHpPotionEventArgs&) { DrinkStrongest(Attribute::Hp); }

void OnRequestFeedHeroMpPotionEvent(const RequestFeedHeroMpPotionEventArgs&) { DrinkStrongest(Attribute::Mp); }

// Does the whole feeding itself instead of going through the request and allow events, so it must
// start the cooldown, consume the unit and announce success on its own.
void OnRequestFeedPartnerSatietyEvent(const RequestFeedPartnerSatietyEventArgs& e) {
    const PartnerData* partner = Partners::GetPartnerData(e.PartnerResID);
    const auto food = PartnerFood();
    if (!partner) return;
    if (!food) return ShowTip("NotHasPartnerFeed");
    // The cooldown starts before anything is taken, so a channel that is still busy costs no food.
    if (!Potions::StartPotionCDTime(food->Grid.ResID)) return ShowTip("CDTime did not arrive");

    Bag::ConsumeResDataByGridNumber(food->Grid.GridID, 1);
    Partners::SetPartnerSatiety(partner->ResID, PlusEffect(partner->SatietyValue, *food->Row));
    Fire<DrinkingPotionSuccessEventArgs>(food->Grid.GridID);
}

void OnRequestFeedPartnerSatietyPotionEvent(const RequestFeedPartnerSatietyPotionEventArgs& e) {
    // The id travels as the event's user data, where PartnerToFeed looks for the partner to feed.
    // Without food in the bag nothing is fired.
    if (const auto food = PartnerFood())
        Fire(RequestDrinkingPotionEventArgs::Create(e.MagicBeastResID, food->Grid.GridID, false, false));
}

void OnRequestResetHeroHpRecoverCachedEvent(const RequestResetHeroHpRecoverCachedEventArgs&) {
    Potions::SetBattleMapHpPotionDrinkCount(0);
}

void OnRequestResetSurplusMapDrinkHpPotionEvent(const RequestResetSurplusMapDrinkHpPotionEventArgs&) {
    if (GameMaster::IsOn()) Potions::SetBattleMapHpPotionDrinkCount(0);
}

}  // namespace

// The handlers are local to this file, so a new one takes effect only once it is listed here.
void rules::SubscribePotions(GameDataComponent& state) {
    SubscribeAll(state, OnRequestDrinkingPotionEvent, OnAllowDrinkingPotionEvent, OnRequestFeedHeroHpPotionEvent,
                 OnRequestFeedHeroMpPotionEvent, OnRequestFeedPartnerSatietyEvent,
                 OnRequestFeedPartnerSatietyPotionEvent, OnRequestResetHeroHpRecoverCachedEvent,
                 OnRequestResetSurplusMapDrinkHpPotionEvent);
}

/// The first row of a channel fixes its length.
void GameDataComponent::FillPotionChannels() {
    // Clearing also drops cooldowns that are running. After that, try_emplace ignores later rows
    // of a known channel: if its rows say 5 and then 8, both potions cool down for 5.
    m_potionCDTimeSet.clear();
    for (const auto& [id, row] : Tables().AllPotion) {
        m_potionCDTimeSet.try_emplace(
            row->CDChannelID,
            PotionCDTimeData{.DataRowID = id, .CDChannelID = row->CDChannelID, .CDTime = row->CDTime});
    }
}

bool Potions::PotionCDTimeIsReady(std::int64_t resID) {
    const DRPotion* row = FindPotionRow(resID);
    return row && PotionCDTimeIsReadyByDataRowId(row->Id);
}

bool Potions::PotionCDTimeIsReadyByDataRowId(int dataRowID) {
    const DRPotion* row = Tables().GetPotion(dataRowID);
    // An unknown row is not ready, and neither is a row whose channel is missing, since its
    // percentage is 0.
    return row && GetPotionCDTimePercent(row->CDChannelID) >= 1;
}

float Potions::GetPotionCDTimePercent(int channel) {
    const PotionCDTimeData* cooldown = orv::Find(Write().PotionCooldowns(), channel);
    // With 2 left of a cooldown of 5 the result is 1 - 0.4 = 0.6.
    return cooldown ? 1 - Share(cooldown->SurplusCDTime, cooldown->CDTime) : 0;
}

float Potions::GetPotionSurplusCDTime(int channel) { return ValueOr(Write().PotionCooldowns(), channel).SurplusCDTime; }

bool Potions::StartPotionCDTime(std::int64_t resID) {
    const DRPotion* row = FindPotionRow(resID);
    PotionCDTimeData* cooldown = row ? orv::Find(Write().PotionCooldowns(), row->CDChannelID) : nullptr;
    // Fails without changing anything when the potion or its channel is unknown, or while time is
    // left.
    if (!cooldown || cooldown->SurplusCDTime > 0) return false;
    cooldown->DataRowID = row->Id;
    // The full time is the channel's own, not the one in this potion's row. Potions that share a
    // channel therefore block one another.
    cooldown->SurplusCDTime = cooldown->CDTime;
    return true;
}

int Potions::OriginMapDrinkHpPotion() {
    // Indexed by the samsara count first and by the difficulty level second.
    return At(At(Config().OriginAllowDrinkHpPotionMaxValue, State().SamsaraCount()),
              State().CurrentHeroDifficultyLevel());
}

int Potions::MapDrinkHpPotion() {
    const SoulSacrificeBase* rescue = Souls::GetCurrentSoulSacrifice(SoulSacrificeType::Rescue);
    return ToInt(std::int64_t{OriginMapDrinkHpPotion()} + (rescue ? rescue->MaxResumeHpValue : 0));
}

// Can fall below 0 when the allowance shrinks after drinking, for example when a rescue bonus no
// longer applies. Callers must treat every value up to 0 as used up.
int Potions::SurplusMapDrinkHpPotion() { return MapDrinkHpPotion() - State().MapDrinkHpPotionCached(); }

void Potions::SetBattleMapHpPotionDrinkCount(int value) {
    Store<BattleMapHpPotionDrinkCountChangedEventArgs>(Write().MapDrinkHpPotionCached(), value);
}

}  // namespace orv
