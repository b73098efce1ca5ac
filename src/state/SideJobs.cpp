// Exploration and fishing as far as they are saved and paid for, and rebirth.
#include "common/Notices.h"
#include "events/MapEvents.h"
#include "events/ShopEvents.h"
#include "events/SideJobEvents.h"
#include "events/WindowEvents.h"
#include "state/Bag.h"
#include "state/Economy.h"
#include "state/Exploration.h"
#include "state/Fishing.h"
#include "state/KnownRows.h"
#include "state/Prices.h"
#include "state/Rewards.h"
#include "state/Rules.h"
#include "state/Writable.h"

namespace orv {

using namespace rules;
using Status = ExplorationStatusType;

namespace {

// Reaches the saved exploration data through the writer, so the handlers below change it in place
// by reference.
MapExplorationData& Exploration() { return Write().MapExploration(); }

// The order of the test matters: once side jobs are unlocked it stops before SpendGold, and a
// repeated request costs nothing.
void OnRequestDeblockByworkEvent(const RequestDeblockByworkEventArgs&) {
    if (State().IsDeblockBywork() || !Economy::SpendGold(Prices::UnlockSideJobs())) return;
    Write().IsDeblockBywork() = true;
    Fire<DeblockByworkSuccessEventArgs>();
}

void OnRequestDeblockExplorationMapEvent(const RequestDeblockExplorationMapEventArgs& e) {
    if (DeblockMapExploration(e.MapID)) return;
    // Maps open in sequence: map 3 needs map 2, while map 0 has no map before it and needs gold
    // alone.
    if (e.MapID > 0 && !DeblockMapExploration(e.MapID - 1)) return ShowTip("PleaseDeblockPreviousMap");
    if (!Economy::SpendGold(Prices::UnlockExplorationMap(e.MapID))) return;
    Exploration().MapDeblockStatusSet[e.MapID] = true;
    Fire<DeblockExplorationMapSuccessEventArgs>();
}

// Buys one level of one property. SpendGold stands last in the test, so an unknown property or one
// at its last level is refused before gold is taken.
void OnRequestUpgradePaoPaoPropertiesEvent(const RequestUpgradePaoPaoPropertiesEventArgs& e) {
    int* level = Find(Exploration().PaoPaoProperteisSet, e.Properties);
    // The price of the level in play, which the panel shows.
    if (!level || *level >= Tables().MaxPaoPaoLevel ||
        !Economy::SpendGold(Prices::PaoPaoUpgrade(e.Properties, PaoPaoLevelInPlay(*level))))
        return;
    // Raises the stored level, which is not the number that the price was worked out from: that
    // one went through PaoPaoLevelInPlay.
    ++*level;
    Fire<UpgradePaoPaoPropertiesSuccessEventArgs>();
}

// Starts a trip on the chosen map, from Idle only. The treasure map is consumed after the other
// checks, so a refused start does not use one up.
void OnRequestGotoMapExplorationEvent(const RequestGotoMapExplorationEventArgs&) {
    MapExplorationData& trip = Exploration();
    if (!DeblockMapExploration(trip.MapID) || trip.ExplorationStatus != Status::Idle) return;
    if (!Bag::ConsumeResDataByDataRowID(KnownRows::TreasureMapID, 1)) return ShowTip("ExplorationMapResNotEnough");

    trip.ExplorationStatus = Status::DoingExploration;
    // Clears what the last trip left, so that its time, gold and finds do not count towards this
    // one.
    trip.ExplorationTime = 0;
    trip.ExplorationRewardResTimer = 0;
    trip.Gold = 0;
    trip.RewardDataSet.clear();
    // The levels are copied at departure. An upgrade bought during the trip changes
    // PaoPaoProperteisSet and leaves this copy alone.
    trip.CachedPaoPaoProperteisSet = trip.PaoPaoProperteisSet;
    Fire<GotoMapExplorationSuccessEventArgs>();
}

void OnRequestStopMapExplorationEvent(const RequestStopMapExplorationEventArgs&) {
    MapExplorationData& trip = Exploration();
    if (trip.ExplorationStatus != Status::DoingExploration) return;
    // A trip that found nothing goes straight back to Idle, ready for the next start. With 50 gold
    // or a single find it waits for the claim, and until then no new trip can begin.
    trip.ExplorationStatus = trip.Gold > 0 || !trip.RewardDataSet.empty() ? Status::WaitClaimReward : Status::Idle;
    Fire<StopMapExplorationSuccessEventArgs>();
}

// Turns the finds into a reward list and pays them out, which is the way from WaitClaimReward back
// to Idle.
void OnRequestClaimMapExplorationRewardEvent(const RequestClaimMapExplorationRewardEventArgs&) {
    MapExplorationData& trip = Exploration();
    if (trip.ExplorationStatus != Status::WaitClaimReward) return;
    RewardList finds;
    for (const auto& [dataRowID, count] : trip.RewardDataSet)
        finds.push_back({RewardType::GeneralRes, dataRowID, count});
    // Checked for all finds together before any is granted. Without room the status and the finds
    // stay as they are, so the claim can be repeated later.
    if (!Rewards::CheckRoom(finds)) return;

    Rewards::Grant(finds);
    trip.RewardDataSet.clear();
    // The exchange sets the saved gold to 0 before GrantGold runs, so whatever the grant sets off
    // already finds it claimed.
    if (trip.Gold > 0) Economy::GrantGold(std::exchange(trip.Gold, 0));
    trip.ExplorationStatus = Status::Idle;
    Fire<ClaimMapExplorationRewardSuccessEventArgs>();
}

void SetDurability(float durability) {
    Store<DivingdeDurabilityChangedEventArgs>(Write().DivingdeDurability(), Clamp01(durability));
}

void OnRequestConsumeDivingdeDurabilityEvent(const RequestConsumeDivingdeDurabilityEventArgs& e) {
    SetDurability(State().DivingdeDurability() - e.Value);
}

void OnRequestRepairDivingdeDurabilityEvent(const RequestRepairDivingdeDurabilityEventArgs&) {
    // A repair restores the full durability at one price, and nothing changes if the gold is not
    // there.
    if (Economy::SpendGold(Prices::RepairDivingde())) SetDurability(1);
}

// Adds or takes arrows and stops at 0, so a shot with none left does not make the count negative.
void OffsetFishArrows(int offset) {
    Store<FishArrowCountChangedEventArgs>(Write().FishArrowCount(), std::max(State().FishArrowCount() + offset, 0));
}

void OnRequestAddFishArrowEvent(const RequestAddFishArrowEventArgs& e) {
    // A count of zero or less is refused before a price is asked for.
    if (e.Count > 0 && Economy::SpendGold(Prices::FishArrows(e.Count))) OffsetFishArrows(e.Count);
}

void OnRequestConsumeFishArrowEvent(const RequestConsumeFishArrowEventArgs&) { OffsetFishArrows(-1); }

void OnRequestUpgradePigBoatLevelEvent(const RequestUpgradePigBoatLevelEventArgs&) {
    int& level = Write().PigboatLevel();
    // The level is compared first, so a boat at its last level costs no gold.
    if (level >= Tables().MaxPigboatLevel || !Economy::SpendGold(Prices::PigboatUpgrade())) return;
    ++level;
    Fire<UpgradePigboatLevelSuccessEventArgs>();
}

// Rebirth: raises the count up to its maximum, wipes the hero's map challenge records, then asks
// for difficulty 0 and stronghold 0. The data changes come before the events, so their handlers
// meet the new count and the empty records.
void OnRequestSamsaraEvent(const RequestSamsaraEventArgs&) {
    HeroData& hero = Write().CurrentHeroData();
    if (hero.SamsaraCount >= Tables().MaxSamsaraCount) return;

    ++hero.SamsaraCount;
    hero.MyMapChallengeData.AllChallengeDataSet.clear();
    // The withheld hero data has challenge records of its own, which would otherwise outlast the
    // rebirth.
    WriteRes().ForgetWithheld([](WithheldHeroData& withheld) { withheld.AllChallengeDataSet.clear(); });
    Fire<HeroMapChallengeRecordChangedEventArgs>();
    Fire<RequestSetDifficultyLevelEventArgs>(0);
    Fire<HeroSamsaraCountChangedEventArgs>();
    Fire<RequestDebugGoStrongholdEventArgs>(0);
}

// Sets the number alone, held between 0 and the maximum. Unlike a rebirth it leaves challenge
// records, difficulty and place as they are.
void OnRequestSetSamsaraCountEvent(const RequestSetSamsaraCountEventArgs& e) {
    Store<HeroSamsaraCountChangedEventArgs>(Write().CurrentHeroData().SamsaraCount,
                                            Clamp(e.Count, 0, Tables().MaxSamsaraCount));
}

}  // namespace

// Adding the fish comes last because it is the step that changes the bag. The answer is true if at
// least one unit went in.
bool Fishing::Catch(int fishID) {
    return Tables().GetFishConfig(fishID) && Bag::CheckBagRoom() && Bag::AddGeneralResToBag(fishID, 1, true) > 0;
}

void rules::SubscribeSideJobs(GameDataComponent& state) {
    SubscribeAll(state, OnRequestDeblockByworkEvent, OnRequestDeblockExplorationMapEvent,
                 OnRequestUpgradePaoPaoPropertiesEvent, OnRequestGotoMapExplorationEvent,
                 OnRequestStopMapExplorationEvent, OnRequestClaimMapExplorationRewardEvent,
                 OnRequestConsumeDivingdeDurabilityEvent, OnRequestRepairDivingdeDurabilityEvent,
                 OnRequestAddFishArrowEvent, OnRequestConsumeFishArrowEvent, OnRequestUpgradePigBoatLevelEvent,
                 OnRequestSamsaraEvent, OnRequestSetSamsaraCountEvent);
}

// A map without an entry counts as locked.
bool DeblockMapExploration(int mapID) { return ValueOr(State().MapExploration().MapDeblockStatusSet, mapID); }

}  // namespace orv
