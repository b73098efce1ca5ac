// What the road gives and takes: drops, scrolls, random rewards, timed buffs, good and evil, and death.
#include "state/HeroValues.h"

#include "common/Notices.h"
#include "common/Tools.h"
#include "data/MapRandonEventComponent.h"
#include "events/BattleEvents.h"
#include "events/HeroEvents.h"
#include "events/SideJobEvents.h"
#include "events/WindowEvents.h"
#include "events/WorkshopEvents.h"
#include "state/Bag.h"
#include "state/Economy.h"
#include "state/Partners.h"
#include "state/RandomEventMemory.h"
#include "state/Rewards.h"
#include "state/Rules.h"
#include "state/Tasks.h"
#include "state/Writable.h"

namespace orv {

using namespace rules;

namespace {

// The set of whichever hero is current at the moment of the call, reached through Write(), so a
// change to it is a change to the game's state.
std::vector<PropertiesScrollData>& Scrolls() { return Write().CurrentHeroData().ScrollData.ScrollDataSet; }

// Two steps make the amount: a range is picked by weight, then a number is drawn from it and
// scaled by the difficulty. A draw of 10 at a ratio of 1.5 gives 15 gold.
void DropGold(const DREnemyBaseProperties& enemy, Vec2 position) {
    const auto* range = RandomTool::PickByWeight(enemy.KillRewardGold, &KillEnemyRewardGoldRandomData::Weight);
    const std::int64_t drawn = range ? DrawAmount(range->MinValue, range->MaxValue) : 0;
    // With no range picked, or a draw below 1, the enemy drops no gold and no drop is shown.
    if (drawn < 1) return;

    const float ratio = Require(Tables().GetDifficultyLevel(State().CurrentHeroDifficultyLevel())).EnemyDropGoldRatio;
    const std::int64_t gold = ToInt64(static_cast<float>(drawn) * ratio);
    Economy::AddGoldValue(gold, true);
    Fire<ShowGoldDropEventArgs>(position, gold);
}

/// The online income buff favours the outcomes that drop something.
int DrawDropCount(const std::vector<ResDropInfo>& outcomes) {
    // Only outcomes with a count of at least 1 are multiplied. With weights 90 for nothing and 10
    // for one piece, a power of 3 makes it 90 against 30, so the chance of a drop rises from 10%
    // to 25%.
    const int power = State().OnlineIncomeBuffTime() > 0 ? Config().OnlineIncomeBuffPower : 1;
    const ResDropInfo* outcome = RandomTool::PickByWeight(
        outcomes, [&](const ResDropInfo& info) { return info.Count >= 1 ? info.Weight * power : info.Weight; });
    return outcome ? outcome->Count : 0;
}

// Room is checked for one unit at a time, so the first units of a drop may be given and later ones
// not. A unit without room is not kept for later.
void DropUnit(ResType res, int dataRowID) {
    const RewardItem unit{Rewards::TypeOf(res, dataRowID), dataRowID, 1};
    if (Rewards::CheckRoom({unit})) Rewards::Give(unit);
}

// Gold comes first, then gems, then general resources. Each unit draws its own kind, so a count of
// 3 may give three different gems.
void OnRequestExcuteEnemyDropEvent(const RequestExcuteEnemyDropEventArgs& e) {
    const DREnemyBaseProperties& enemy = Require(Tables().GetEnemyBasePropertiesDataRow(e.EnemyTypeID));
    DropGold(enemy, e.TargetPosition);
    for (int left = DrawDropCount(enemy.GemDropInfoSet); left > 0; --left) {
        const auto position =
            RandomTool::GetRandomIndexByWeight(Require(Tables().GetEnemyDropGemDataRow(enemy.Id)).WeightSet);
        // The drawn position is an index into the gem list, so the weights in the enemy's row must
        // stand in the order of that list.
        if (position) DropUnit(ResType::Gem, At(Tables().AllGemInfoSet, *position).DataRowID);
    }
    for (int left = DrawDropCount(enemy.ResDropInfoSet); left > 0; --left) {
        const auto position =
            RandomTool::GetRandomIndexByWeight(Require(Tables().GetEnemyDropResDataRow(enemy.Id)).DropWeight);
        // The position counts entries in iteration order and is not a row ID; the ID is the key
        // found there. The index check keeps std::next from walking past the end when the row has
        // more weights than there are resources.
        if (position && HasIndex(Tables().AllGeneralRes, *position))
            DropUnit(ResType::GeneralRes, std::next(Tables().AllGeneralRes.begin(), *position)->first);
    }
}

void OnRequestDropScrollEvent(const RequestDropScrollEventArgs& e) {
    const DRMap& map = MapRow(State().CurrentMapNumber());
    const int difficulty = State().CurrentHeroDifficultyLevel();
    // The limit is per map and difficulty, and counts the scrolls held from this map. With a limit
    // of 2, the third drop is refused before any chance is rolled.
    if (std::ranges::count(Scrolls(), map.Id, &PropertiesScrollData::MapNumber) >=
        At(map.MaxDropScrollCount, difficulty))
        return;
    if (!Random::Chance(At(map.EnemyDropScrollProbability, difficulty))) return;

    PostSystemMessage(SystemMessageType::Player, Localize("DropScroll"));
    // The scroll is the hero's from here on, and not only while its marker fades and its choice waits.
    Write().CurrentHeroData().ScrollData.DroppedScroll.emplace();
    // Fired after the dropped scroll is noted, so that a handler already finds it in the hero's
    // data.
    Fire<RequestShowScrollSelectPanelEventArgs>(e.Position);
}

void OnRequestSelectScrollEvent(const RequestSelectScrollEventArgs& e) {
    // Must be built before the scroll joins the set and restored after it, since it has to note
    // the hero as he was without the scroll.
    const VitalFractions vitals;
    Write().CurrentHeroData().ScrollData.DroppedScroll.reset();
    // The map number stored here is the one that OnRequestDropScrollEvent counts against that
    // map's limit.
    Scrolls().push_back({e.Scroll, State().CurrentMapNumber()});
    vitals.Restore();

    Economy::AddStatisticsValue(StatisticsType::AddUpGetScroll);
    Fire<SelectScrollSuccessEventArgs>();
    Fire<ScrollChangedEventArgs>();
    Fire<RequestUpdateHeroPropertiesUIDataEventArgs>();
}

void OnRequestClearScrollEvent(const RequestClearScrollEventArgs&) {
    // One not yet chosen goes with those held.
    Write().CurrentHeroData().ScrollData.DroppedScroll.reset();
    ClearAndAnnounce<ScrollChangedEventArgs>(Scrolls());
    // So do those of a kind that the tables lack for now, which would else come back with their kind.
    WriteRes().ForgetWithheld([](WithheldHeroData& hero) { hero.ScrollDataSet.clear(); });
}

void OnRequestAddCachedEnemyCountEvent(const RequestAddCachedEnemyCountEventArgs& e) {
    Write().CurrentHeroData().MapData.CachedEnemyCountSet[State().CurrentMapNumber()] += e.Count;
}

void OnEnemyDeathEvent(const EnemyDeathEventArgs&) {
    Partners::AddCurrentPartnerGrowValue(1);
    Tasks::AdvanceTasks(TaskRequirementType::KillEnemyCount);
}

void OnRequestExcuteRandomRewardEvent(const RequestExcuteRandomRewardEventArgs& e) {
    // The weights decide only which option is taken; how many units it gives is a second draw
    // between its own bounds.
    const RandomRewardData* option = RandomTool::PickByWeight(e.RandomRewardSet, &RandomRewardData::RandomWeight);
    if (!option) return;
    const RewardItem item{Rewards::TypeOf(option->RewardRes, option->DataRowID), option->DataRowID,
                          Random::Range(option->MinCount, option->MaxCount)};
    // Units may still fit on a stack when no grid is empty.
    const std::vector<std::int64_t> held = Bag::GetAllResByDataRowID(item.DataRowID);
    // The emptiness test has to come first, because front() on an empty list is undefined. Only
    // the first held stack is asked for space.
    const bool fitsOnStack = !held.empty() && Bag::HasSpace(held.front(), ToInt(item.Count));
    if (fitsOnStack || Rewards::CheckRoom({item})) Rewards::Grant({item});
}

void OnRequestAddHeroTimeBuffEvent(const RequestAddHeroTimeBuffEventArgs& e) { State().AddHeroTimeBuff(e.BuffInfo); }

// AddHeroTimeBuff and ClearHeroTimeBuff both reach this through their event, so neither has to
// claim the values itself.
void OnHeroTimeBuffChangedEvent(const HeroTimeBuffChangedEventArgs&) { HeroValues::ClaimHeroHpAndMp(); }

void OnHeroDeathEvent(const HeroDeathEventArgs&) {
    // The buffs go on every death, whether or not a compensation follows.
    State().ClearHeroTimeBuff();
    if (!RandomEventMemory::IsSignDeathCompensate()) return;

    // The count is raised before the sum is made, so the present death is already in it. With a
    // count going from 4 to 5, a level of 2 and a base of 100, the hero gets 5 + 2 * 100 = 205
    // gold.
    RandomEventMemory::SetDeathCompensateCount(RandomEventMemory::DeathCompensateCount() + 1);
    const std::int64_t gold = RandomEventMemory::DeathCompensateCount() +
                              RandomEventMemory::DeathCompensateLevel() *
                                  MyGameEntry::MyMapRandomEvent->m_randomEvent_35.DeathCompensateLevelBase;
    Economy::GrantGold(gold);
    PostSystemMessage(SystemMessageType::Player, Localize("DeathCompensateMesage", ExtendTool::GetFormatNumber(gold)));
}

void OffsetGoodEvil(std::int64_t offset) {
    // The sum is made in 64 bits and only then brought back to an int by ToInt.
    Store<HeroGoodEvilValueChangedEventArgs>(Write().GoodEvil(), ToInt(State().GoodEvil() + offset));
}

void OnRequestHeroAddGoodEvilEvent(const RequestHeroAddGoodEvilEventArgs& e) { OffsetGoodEvil(e.GoodEvilValue); }

void OnRequestHeroConsumeGoodEvilEvent(const RequestHeroConsumeGoodEvilEventArgs& e) {
    // Widened before it is negated, because the lowest int has no positive counterpart of its own
    // type. Consuming 5 becomes an offset of -5.
    OffsetGoodEvil(-std::int64_t{e.Value});
}

}  // namespace

void rules::SubscribeBattleRewards(GameDataComponent& state) {
    // The handlers are local to this file and run only through these subscriptions, so a new one
    // does nothing until it is listed here.
    SubscribeAll(state, OnRequestExcuteEnemyDropEvent, OnRequestDropScrollEvent, OnRequestSelectScrollEvent,
                 OnRequestClearScrollEvent, OnRequestAddCachedEnemyCountEvent, OnEnemyDeathEvent,
                 OnRequestExcuteRandomRewardEvent, OnRequestAddHeroTimeBuffEvent, OnHeroTimeBuffChangedEvent,
                 OnHeroDeathEvent, OnRequestHeroAddGoodEvilEvent, OnRequestHeroConsumeGoodEvilEvent);
}

// Fills in the choices of a scroll that OnRequestDropScrollEvent has noted with an empty list. An
// empty offer does not store an empty list again but ends the wait, so no scroll is pending
// afterwards.
void HeroValues::OfferDroppedScroll(const std::vector<PropertiesScrollType>& offer) {
    auto& dropped = Write().CurrentHeroData().ScrollData.DroppedScroll;
    if (offer.empty()) {
        dropped.reset();
    } else {
        dropped = offer;
    }
}

void GameDataComponent::AddHeroTimeBuff(const TimeBuffInfo& buffInfo) {
    auto& buffs = Write().CurrentHeroData().AllTimeBuffSet;
    // A hero holds at most one buff of a type added here: the new one replaces the old, and
    // nothing is summed. The erasing must come before the push, or it would remove the new buff
    // too.
    std::erase_if(buffs, [&](const TimeBuffInfo& held) { return held.BuffTypeID == buffInfo.BuffTypeID; });
    buffs.push_back(buffInfo);
    // Fired once the set is complete, since the handler claims the hero's values from the changed
    // buffs.
    Fire<HeroTimeBuffChangedEventArgs>();
}

void GameDataComponent::ClearHeroTimeBuff() {
    // The same event as for an added buff, so the hero's values follow the loss as they follow the
    // gain.
    ClearAndAnnounce<HeroTimeBuffChangedEventArgs>(Write().CurrentHeroData().AllTimeBuffSet);
}

}  // namespace orv
