// The current hero's bag: queries, gains and consumption.
#include "state/Bag.h"

#include "common/Notices.h"
#include "events/BagEvents.h"
#include "state/Economy.h"
#include "state/KnownRows.h"
#include "state/Rules.h"
#include "state/Tasks.h"
#include "state/Writable.h"

namespace orv {

using namespace rules;

namespace {

/// How the gain of one kind of item is counted and told.
struct GainNotice {
    StatisticsType Statistic;
    SystemMessageType MessageType;
    // The language key of the text that opens the message, before the colon and the item's name.
    const char* Key;
};
constexpr GainNotice EquipmentGain{StatisticsType::AddUpGetEquipment, SystemMessageType::Equipment, "GetEquipment"};
constexpr GainNotice GemGain{StatisticsType::AddUpGetGem, SystemMessageType::Gem, "GetGem"};
constexpr GainNotice PotionGain{StatisticsType::AddUpGetPotion, SystemMessageType::Potion, "GetPotion"};
constexpr GainNotice GeneralResGain{StatisticsType::AddUpGetGeneralRes, SystemMessageType::GeneralRes, "GetGeneralRes"};

/// Places newly gained units, with one change event, and answers whether all fitted.
bool AddResToGrid(std::int64_t resID, int count) {
    const Grids::Placement placement = Grids::Place(Write().Bag(), resID, count);
    // Nothing was placed, so no grid changed and no event is due.
    if (placement.Touched.empty()) return false;
    const bool isComplete = placement.Remainder == 0;
    // However many grids were filled, one event names one grid, so a listener must not take it as
    // the full list of changes. AddResInBag fires one for each grid.
    Fire<BagDataChangedEventArgs>(isComplete ? placement.Touched.back() : placement.Touched.front());
    return isComplete;
}

std::int64_t Gain(const GainNotice& notice, std::int64_t resID, int count, bool showMessage = true) {
    // When only part of the units fitted, those stay in the bag, but the gain is neither counted
    // nor announced. The id is answered all the same, so an id other than 0 does not prove that
    // everything fitted.
    if (!AddResToGrid(resID, count)) return resID;
    Economy::AddStatisticsValue(notice.Statistic);
    if (!showMessage) return resID;

    // Three units read as the localized text, a colon, the item's name and " x3"; a single unit
    // gets no number.
    std::string message = Localize(notice.Key) + ":";
    if (const auto item = Registry().GetItemInfo(resID)) message += Localize(item->NameLanguageKey);
    if (count > 1) message += Format(" x{0}", count);
    PostSystemMessage(notice.MessageType, message);
    return resID;
}

// Warns the player's message list and answers 0, which the Add functions pass on as their refusal.
std::int64_t RefuseMissingRow(std::string_view warning, int dataRowID) {
    PostSystemMessage(SystemMessageType::Warn, Format(warning, dataRowID));
    return 0;
}

void OnRequestDeleteBagResEvent(const RequestDeleteBagResEventArgs& e) { Bag::DeleteResData(e.GridNumberSet); }

void OnReuqestSortBagEvent(const ReuqestSortBagEventArgs&) {
    Grids::Sort(Write().Bag());
    Fire<SortBagSuccessEventArgs>();
}

void OnRequestDeblockBagGridEvent(const RequestDeblockBagGridEventArgs& e) {
    // The event's grid number does not choose what is unlocked: Unlock gets only the configured
    // count, and the number is merely handed on to the success event.
    if (Grids::Unlock(Write().Bag(), Config().AdDeblockBagGridCount))
        Fire<DeblockBagGridSuccessEventArgs>(e.GridNumber);
}

void OnRequestAddMagicLightEvent(const RequestAddMagicLightEventArgs& e) { Bag::AddMagicLight(e.Count, e.ShowMessage); }

}  // namespace

void rules::SubscribeBag(GameDataComponent& state) {
    // A handler above has no effect until it is listed here.
    SubscribeAll(state, OnRequestDeleteBagResEvent, OnReuqestSortBagEvent, OnRequestDeblockBagGridEvent,
                 OnRequestAddMagicLightEvent);
}

std::int64_t Bag::GetBagGridResID(int gridID) { return Grids::Read(State().Bag(), gridID).ResID; }

int Bag::GetBagGridResCount(int gridNumber) {
    const GridData grid = Grids::Read(State().Bag(), gridNumber);
    return grid.IsEmpty() ? 0 : grid.Count;
}

bool Bag::GridLockStatus(int gridNumber) { return Grids::Read(State().Bag(), gridNumber).IsLock; }

int Bag::GetBagResCount(std::int64_t resID) { return Grids::CountUnits(State().Bag(), resID); }

int Bag::GetBagResCountByDataRowID(int dataRowID) {
    int count = 0;
    // A stackable row gives one id whose units are summed, while an equipment row gives one id per
    // piece. One potion id with 20 and 5 units counts 25; three swords count 1 each, so 3.
    for (const std::int64_t resID : GetAllResByDataRowID(dataRowID)) count += GetBagResCount(resID);
    return count;
}

bool Bag::HasResInHeroBag(HeroProfessionType profession, std::int64_t resID, int count) {
    const HeroData* hero = State().GetHeroData(profession);
    // A profession without hero data counts as holding 0 units.
    return (hero ? Grids::CountUnits(hero->BagData, resID) : 0) >= count;
}

bool Bag::HasResInHeroBag(std::int64_t resID) { return GetBagResCount(resID) > 0; }

bool Bag::HasResInBagByDataRowID(int dataRowID, int count) { return GetBagResCountByDataRowID(dataRowID) >= count; }

bool Bag::HasBagEmptyGrid() { return HasBagEmptyGridCount(1); }

bool Bag::HasBagEmptyGridCount(int count) { return Grids::CountFree(State().Bag()) >= count; }

bool Bag::CheckBagRoom(int gridCount) {
    if (HasBagEmptyGridCount(gridCount)) return true;
    ShowTip(NoRoomTip);
    return false;
}

bool Bag::HasSpace(std::int64_t resID, int count) {
    // One free grid is enough for up to GridMaxUnitCapacity units. With a capacity of 99, 50 units
    // pass here, while 120 go on to the checks by type.
    if (HasBagEmptyGrid() && count <= Config().GridMaxUnitCapacity) return true;
    switch (Registry().GetResType(resID)) {
        case ResType::Null: return false;
        case ResType::Equipment: return HasBagEmptyGrid();
        // Reached without a free grid, or when one grid cannot take them all: the room that the
        // whole bag has for this resource decides.
        default: return Grids::Room(State().Bag(), resID) >= count;
    }
}

std::optional<int> Bag::GetLastGridNumberByResID(std::int64_t resID) {
    // Walked from the back, so the first match is the last grid in the bag's order.
    for (auto entry = State().Bag().rbegin(); entry != State().Bag().rend(); ++entry) {
        if (!entry->second.IsEmpty() && entry->second.ResID == resID) return entry->first;
    }
    return std::nullopt;
}

std::vector<std::int64_t> Bag::GetAllResByDataRowID(int dataRowID) {
    std::vector<std::int64_t> pieces;
    for (const auto& [id, grid] : State().Bag()) {
        if (grid.IsEmpty() || Registry().GetDataRowID(grid.ResID) != dataRowID) continue;
        // The units of a stackable row share one id, so the first hit is the whole answer. Pieces
        // of equipment have ids of their own and are gathered to the end of the bag.
        if (!Registry().GetEquipmentData(grid.ResID)) return {grid.ResID};
        pieces.push_back(grid.ResID);
    }
    return pieces;
}

std::string Bag::GetGeneralResDescription(int generalResDataRowID) {
    return Localize(Require(Tables().GetGeneralResDataRow(generalResDataRowID)).DescriptionLanguageKey);
}

std::int64_t Bag::AddEquipmentToBag(int equipmentDataRowID, int qualityLevel, int strengthenLevel, int propertiesLevel,
                                    int inlaySlot) {
    // Checked before CreateEquipment, so that a full bag does not leave a new piece in the
    // registry with no grid to hold it.
    if (!HasBagEmptyGrid()) return 0;
    const DREquipment* row = Tables().GetEquipment(equipmentDataRowID);
    if (!row) return RefuseMissingRow("找不到装备数据行:{0}", equipmentDataRowID);

    const std::int64_t resID =
        Registry().CreateEquipment(equipmentDataRowID, qualityLevel, strengthenLevel, propertiesLevel, inlaySlot).ResID;
    Gain(EquipmentGain, resID, 1);
    if (row->AllowCollect) Tasks::AddEquipmentCollect(equipmentDataRowID);
    return resID;
}

std::int64_t Bag::AddGemToBag(GemType gem, int gemDataRowID, int count) {
    // Inlay and strength gems have separate tables, so the row number must be looked up in the one
    // that matches the type.
    if (gem == GemType::InlayGem && !Tables().GetInlayGemDataRow(gemDataRowID))
        return RefuseMissingRow("找不到镶嵌宝石数据行:{0}", gemDataRowID);
    if (gem == GemType::StrengthGem && !Tables().GetStrengthGemDataRow(gemDataRowID))
        return RefuseMissingRow("找不到强化宝石数据行:{0}", gemDataRowID);
    return Gain(GemGain, Registry().AddGem(gem, gemDataRowID), count);
}

std::int64_t Bag::AddPotionToBag(int potionDataRowID, int count) {
    if (!Tables().GetPotion(potionDataRowID)) return RefuseMissingRow("找不到药品数据行:{0}", potionDataRowID);
    return Gain(PotionGain, Registry().AddPotionCountByDataRowID(potionDataRowID), count);
}

std::int64_t Bag::AddGeneralResToBag(int generalDataRowID, int count, bool showMessage) {
    if (!Tables().GetGeneralResDataRow(generalDataRowID))
        return RefuseMissingRow("找不到一般物品数据行:{0}", generalDataRowID);
    return Gain(GeneralResGain, Registry().AddGeneralRes(generalDataRowID), count, showMessage);
}

void Bag::AddMagicLight(int count, bool showMessage) {
    if (HasBagEmptyGrid()) AddGeneralResToBag(KnownRows::MagicLightDataRowID, count, showMessage);
}

bool Bag::AddResInBag(std::int64_t resID, int count) {
    const Grids::Placement placement = Grids::Place(Write().Bag(), resID, count);
    // These units are not a new gain, so there are events for the grids but no statistic and no
    // message.
    for (const int gridID : placement.Touched) Fire<BagDataChangedEventArgs>(gridID);
    // A count of 0 or less answers false, even though nothing was left over.
    return count > 0 && placement.Remainder == 0;
}

void Bag::ClearBagGrid(std::int64_t resID) {
    for (const auto& [id, grid] : State().Bag()) {
        // Only the first grid with this id is cleared. Returning at once also means that the loop
        // does not go on over a bag that the clearing, or a handler of its event, has changed.
        if (grid.ResID == resID) return ClearBagGridByGridNumber(id);
    }
}

void Bag::ClearBagGridByGridNumber(int gridNumber) {
    GridData* grid = orv::Find(Write().Bag(), gridNumber);
    if (!grid) return;
    grid->Clear();
    // Fired for a grid that was empty before as well; only a missing grid stays silent.
    Fire<BagDataChangedEventArgs>(gridNumber);
}

void Bag::SetBagResCount(int gridNumber, int count) {
    GridData* grid = orv::Find(Write().Bag(), gridNumber);
    // The count alone cannot fill an empty grid, as it does not say which resource to put there.
    if (!grid || grid->IsEmpty()) return;
    // Clearing avoids a grid that still names a resource but holds 0 units.
    if (count <= 0) return ClearBagGridByGridNumber(gridNumber);
    // exchange hands back the old count, so writing the same number again fires nothing.
    if (std::exchange(grid->Count, count) != count) Fire<BagDataChangedEventArgs>(gridNumber);
}

void Bag::SetBagGridLockStatus(int gridID, bool lockStatus) {
    GridData* grid = orv::Find(Write().Bag(), gridID);
    if (grid && std::exchange(grid->IsLock, lockStatus) != lockStatus) Fire<BagDataChangedEventArgs>(gridID);
}

// Takes units grid by grid until `count` is used up. For 7 units from grids of 5 and 4, the first
// gives 5 and is cleared, the second gives 2 and keeps 2. If the bag holds fewer, it takes what
// there is and does not say so; callers that need the full amount must check first, as
// ConsumeResDataByDataRowID does.
void Bag::ConsumeResData(std::int64_t resID, int count) {
    std::vector<int> touched;
    for (auto& [id, grid] : Write().Bag()) {
        const int taken = grid.ResID == resID ? std::min(count, grid.Count) : 0;
        // Skips other resources, and the grids left once `count` has dropped to 0.
        if (taken <= 0) continue;
        count -= taken;
        grid.Count -= taken;
        if (grid.Count == 0) grid.Clear();
        touched.push_back(id);
    }
    // A used piece of equipment has an id of its own, so its data is asked to be deleted too;
    // stackable resources keep their shared id. The events wait until the loop is over, so their
    // handlers meet a finished bag and cannot change it during the walk.
    if (!touched.empty() && Registry().GetEquipmentData(resID)) Fire<RequestDeleteResEventArgs>(std::vector{resID});
    for (const int gridID : touched) Fire<BagDataChangedEventArgs>(gridID);
}

void Bag::ConsumeResDataByGridNumber(int gridNumber, int count) {
    GridData* grid = orv::Find(Write().Bag(), gridNumber);
    if (!grid) return;
    grid->Count -= count;
    if (grid->Count <= 0) ClearBagGridByGridNumber(gridNumber);
    Fire<BagDataChangedEventArgs>(gridNumber);
}

bool Bag::ConsumeResDataByDataRowID(int dataRowID, int count) {
    // This check up front is what makes it all or nothing, since ConsumeResData itself would take
    // a part.
    if (!HasResInBagByDataRowID(dataRowID, count)) return false;
    // The ids are collected before anything is taken, so emptying grids does not disturb this
    // loop.
    for (const std::int64_t resID : GetAllResByDataRowID(dataRowID)) {
        if (count <= 0) break;
        // To use 2 of three swords, each id holds 1 unit: the first two rounds take 1 each, and
        // the third stops at the break. A stackable row is done in one round.
        const int taken = std::min(count, GetBagResCount(resID));
        ConsumeResData(resID, taken);
        count -= taken;
    }
    return true;
}

void Bag::DeleteResData(const std::vector<int>& gridNumberSet) {
    // Numbers that match no grid are passed over, so the rest of the set is still cleared.
    for (const int gridNumber : gridNumberSet) ClearBagGridByGridNumber(gridNumber);
}

}  // namespace orv
