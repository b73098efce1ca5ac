/*
 * Keeps the player's storehouse: a set of grids for resources and a deposit of gold, loaded and
 * saved as one object under one key. Requests arrive as events; the handlers check them against
 * the bag, the tables and the stored grids, then change the data and announce the result.
 * Resources move between Bag and the component's TakeInRes and TakeOutRes, while gold is settled
 * through paired request and allow events. Loading waits for the event that game data is ready,
 * and nothing is saved before it.
 */
#include "state/StoreHouseComponent.h"

#include "common/Notices.h"
#include "common/SoundExtension.h"
#include "engine/Binder.h"
#include "events/BagEvents.h"
#include "events/FlowEvents.h"
#include "framework/SettingComponent.h"
#include "state/Bag.h"
#include "state/Rules.h"
#include "state/Writable.h"

namespace orv {

using namespace rules;

REGISTER_BEHAVIOUR(StoreHouseComponent);

namespace {

// Loading and saving share this key. Under another one an existing storehouse would not be found,
// and InitAllData would start with an empty one.
constexpr char SaveKey[] = "MyStoreHouseData";

StoreHouseComponent& StoreHouse() { return *MyGameEntry::MyStoreHouse; }
GridSet& StoredGrids() { return WriteStoreHouse().MyStoreHouseData().GridDatas; }

// A negative offset takes gold out. The sum stops at the limit of the type instead of wrapping
// round, and the event carries the amounts before and after.
void ChangeDeposit(std::int64_t offset) {
    std::int64_t& gold = WriteStoreHouse().MyStoreHouseData().Gold;
    const std::int64_t old = std::exchange(gold, SaturatingAdd(gold, offset));
    Fire<StoreHouseGoldChangedEventArgs>(old, gold);
}

void OnRequestTakeInResToStoreHouseEvent(const RequestTakeInResToStoreHouseEventArgs& e) {
    const std::int64_t resID = Bag::GetBagGridResID(e.GridNumber);
    const int held = Bag::GetBagGridResCount(e.GridNumber);
    // A free grid is asked for even if the units could join a pile that is already stored.
    if (!StoreHouse().HasEmptyGrid()) return ShowTip(NoRoomTip);
    if (e.Count < 0 || held <= 0 || held < e.Count) return;
    // A bag grid filled before the table lowered GridMaxUnitCapacity needs more than one grid here.
    if (Grids::Room(StoredGrids(), resID) < e.Count) return ShowTip(NoRoomTip);
    if (const DRGeneralRes* row = FindGeneralResRow(resID); row && !row->AllowTakeInStoreHouse) {
        return ShowTipAbout("DontTakeInStoreHouse", row->NameLanguageKey);
    }

    // The checks are over by now, so what leaves the bag has a place in the storehouse. `resID`
    // and `held` were read beforehand and do not depend on what the bag grid holds afterwards.
    Bag::SetBagResCount(e.GridNumber, held - e.Count);
    StoreHouse().TakeInRes(resID, e.Count);
    SoundExtension::PlayUISound(UISoundID::TakeIn);
}

void OnRequestTakeOutResInStoreHouseEvent(const RequestTakeOutResInStoreHouseEventArgs& e) {
    // Read before the grid is touched, since TakeOutRes clears a grid that it empties and the id
    // is still needed for the bag.
    const std::int64_t resID = StoreHouse().GetResID(e.GridNumber);
    // Room in the bag is checked first, so a full bag leaves the storehouse unchanged.
    if (!Bag::HasSpace(resID, e.Count)) return ShowTip(NoRoomTip);
    if (!StoreHouse().TakeOutRes(e.GridNumber, e.Count)) return ShowTipText("从仓库取出资源失败！！！");
    if (!Bag::AddResInBag(resID, e.Count)) return ShowTipText("添加资源到背包失败！！！");
    SoundExtension::PlayUISound(UISoundID::TakeOut);
}

// Books gold that the other side has already allowed. In the opposite direction the handler below
// does the checking and sends the permission itself.
void OnAllowGoldTakeInToStoreHouseEvent(const AllowGoldTakeInToStoreHouseEventArgs& e) {
    if (e.GoldCount < 0) return;
    ChangeDeposit(e.GoldCount);
    Fire<GoldTakeInToStoreHouseSuccessEventArgs>();
}

void OnRequestGoldTakeOutFromStoreHouseEvent(const RequestGoldTakeOutFromStoreHouseEventArgs& e) {
    // Refusing negative counts also keeps the negated offset below from turning a withdrawal into
    // a deposit.
    if (e.GoldCount < 0 || StoreHouse().Gold() < e.GoldCount) return;
    ChangeDeposit(-e.GoldCount);
    Fire<AllowGoldTakeOutFromStoreHouseEventArgs>(e.GoldCount);
}

void OnRequestDeblockStoreHouseGridEvent(const RequestDeblockStoreHouseGridEventArgs& e) {
    // The number of grids comes from the configuration; the grid number of the request is merely
    // passed on in the event.
    if (Grids::Unlock(StoredGrids(), Config().AdDeblockStoreHouseGridCount))
        Fire<DeblockStoreHouseGridSuccessEventArgs>(e.GridNumber);
}

void OnRequestSortStoreHouseEvent(const RequestSortStoreHouseEventArgs&) {
    Grids::Sort(StoredGrids());
    Fire<SortStoreHouseSuccessEventArgs>();
}

void OnRequestSetStoreHouseBatchModeStatusEvent(const RequestSetStoreHouseBatchModeStatusEventArgs& e) {
    Store<StoreHouseBatchModeChangedEventArgs>(WriteStoreHouse().BatchMode(), e.ModeStatus);
}

}  // namespace

void StoreHouseComponent::OnStart() {
    Subscribe<ReadyInitGameDataEventArgs>(&StoreHouseComponent::InitAllData);
    Subscribe<SaveGameDataEventArgs>(&StoreHouseComponent::SaveGameData);
    // Opening and closing raise the same event, so a listener has to look up which of the two it
    // was.
    Subscribe<OpenStoreHouseUIFormSuccessEventArgs, CloseStoreHouseUIFormSuccessEventArgs>(
        [] { Fire<StoreHouseActiveStatusChangedEventArgs>(); });
    SubscribeAll(*this, OnRequestTakeInResToStoreHouseEvent, OnRequestTakeOutResInStoreHouseEvent,
                 OnAllowGoldTakeInToStoreHouseEvent, OnRequestGoldTakeOutFromStoreHouseEvent,
                 OnRequestDeblockStoreHouseGridEvent, OnRequestSortStoreHouseEvent,
                 OnRequestSetStoreHouseBatchModeStatusEvent);
}

void StoreHouseComponent::InitAllData() {
    m_data = MyGameEntry::Setting->GetObject<StoreHouseData>(SaveKey).value_or(StoreHouseData{});
    m_isLoaded = true;
    // Runs for a loaded storehouse as well as a new one, since a default StoreHouseData has not
    // been through it either.
    Grids::Fill(m_data.GridDatas, Config().StoreHouseMaxCapacity, Config().StoreHouseOriginDeblockedCapacity);
}

void StoreHouseComponent::SaveGameData() {
    // Before loading, m_data is still the default, and writing it would replace the stored
    // storehouse with an empty one.
    if (m_isLoaded) MyGameEntry::Setting->SetObject(SaveKey, m_data);
}

const StoreHouseGridData* StoreHouseComponent::GetGridData(int gridID) const {
    return orv::Find(m_data.GridDatas, gridID);
}

// One stack may be spread over several grids, and each grid touched is announced. Room for the
// whole count is the caller's to check.
void StoreHouseComponent::TakeInRes(std::int64_t resID, int count) {
    for (const int gridID : Grids::Place(m_data.GridDatas, resID, count).Touched)
        Fire<StoreHouseDataChangedEventArgs>(gridID);
}

// Takes units from one grid, or changes nothing and answers false if the grid is missing, the
// count is not positive or too few units are there.
bool StoreHouseComponent::TakeOutRes(int gridNumber, int count) {
    GridData* grid = orv::Find(m_data.GridDatas, gridNumber);
    if (!grid || count <= 0 || grid->Count < count) return false;
    grid->Count -= count;
    // Taking 5 of 5 leaves 0, and the grid is cleared so that it does not go on naming a resource
    // it no longer holds.
    if (grid->Count == 0) grid->Clear();
    Fire<StoreHouseDataChangedEventArgs>(gridNumber);
    return true;
}

}  // namespace orv
