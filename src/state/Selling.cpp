// Selling from the bag.
#include "state/Selling.h"

#include "common/Notices.h"
#include "events/BagEvents.h"
#include "events/TownEvents.h"
#include "state/Bag.h"
#include "state/Economy.h"
#include "state/Prices.h"
#include "state/Rules.h"
#include "state/Tasks.h"

namespace orv {

using namespace rules;

namespace {

// Sells one piece of equipment by its id. The price is worked out first because
// GetEquipmentSellPrice needs the registry to know the piece and answers 0 otherwise.
void OnRequestSellEquipmentEvent(const RequestSellEquipmentEventArgs& e) {
    if (!Registry().GetEquipmentData(e.ResID) || !Bag::HasResInHeroBag(e.ResID)) return;

    Economy::GrantGold(Bag::GetEquipmentSellPrice(e.ResID));
    Bag::ConsumeResData(e.ResID, 1);
    Fire<RequestAddMagicLightEventArgs>(1, true);
    Fire<SellResSuccessEventArgs>();
    // Counted here directly: a single sale does not raise BagSellEquipmentSuccessEventArgs, whose
    // handler does this for a sale of several grids.
    Tasks::AdvanceTasks(TaskRequirementType::SellEquipmentCount);
}

// One body for three kinds of piled goods. `Kind` turns away a request whose id belongs to another
// type.
template <class Request, ResType Kind>
void OnRequestSellUnitsEvent(const Request& e) {
    // The grid may have changed while the popup was open.
    if (Bag::GetBagGridResID(e.GridNumber) != e.ResID || Registry().GetResType(e.ResID) != Kind) return;
    // The whole pile may go, but no more: of 5 units, a request for 5 passes and one for 6 is
    // dropped.
    if (e.ResCount < 0 || Bag::GetBagGridResCount(e.GridNumber) < e.ResCount) return;
    // A resource without a row here is not held back; a row that forbids the sale ends it with a
    // tip.
    if (const DRGeneralRes* row = FindGeneralResRow(e.ResID); row && !row->AllowSell)
        return ShowTipAbout("DontSell", row->NameLanguageKey);

    Economy::GrantGold(Prices::Sell(e.ResID, e.ResCount));
    Bag::ConsumeResDataByGridNumber(e.GridNumber, e.ResCount);
    Fire<SellResSuccessEventArgs>();
}

// Naming the instantiations gives SubscribeAll ordinary functions with a fixed event type.
constexpr auto OnRequestSellGemEvent = OnRequestSellUnitsEvent<RequestSellGemEventArgs, ResType::Gem>;
constexpr auto OnRequestSellPotiionEvent = OnRequestSellUnitsEvent<RequestSellPotiionEventArgs, ResType::Potion>;
constexpr auto OnRequestSellGeneralResEvent =
    OnRequestSellUnitsEvent<RequestSellGeneralResEventArgs, ResType::GeneralRes>;

void OnBagSellEquipmentSuccessEvent(const BagSellEquipmentSuccessEventArgs& e) {
    Tasks::AdvanceTasks(TaskRequirementType::SellEquipmentCount, e.SellEquipmentCount);
}

// The filter behind Worth and SellGrids: a tick whose grid now holds something else drops out, and
// the rest keep their order.
std::vector<Selling::Tick> Standing(const std::vector<Selling::Tick>& ticks) {
    std::vector<Selling::Tick> standing = ticks;
    std::erase_if(standing,
                  [](const Selling::Tick& tick) { return Bag::GetBagGridResID(tick.GridNumber) != tick.ResID; });
    return standing;
}

}  // namespace

// Prices the units that lie in the grid now, not those that were there when it was ticked.
std::int64_t Selling::Worth(const std::vector<Tick>& ticks) {
    std::int64_t gold = 0;
    for (const auto& [grid, resID] : Standing(ticks)) gold += Prices::Sell(resID, Bag::GetBagGridResCount(grid));
    return gold;
}

int Selling::SellGrids(const std::vector<Tick>& ticks) {
    const std::vector<Tick> sold = Standing(ticks);
    if (sold.empty()) return 0;
    // Has to come before the grids are emptied: Worth filters through Standing again, so
    // afterwards the ticks would drop out and the sum would be 0.
    const std::int64_t gold = Worth(sold);
    std::vector<int> grids;
    int equipmentCount = 0;
    for (const auto& [grid, resID] : sold) {
        grids.push_back(grid);
        if (Registry().GetResType(resID) == ResType::Equipment) ++equipmentCount;
    }

    Fire<RequestDeleteResByGridNumberEventArgs>(std::move(grids));
    if (gold > 0) Economy::GrantGold(gold);
    // Two pieces of equipment and a pile of gems make one request for 2 lights, while the answer
    // is 3 grids.
    if (equipmentCount > 0) {
        Fire<RequestAddMagicLightEventArgs>(equipmentCount, true);
        Fire<BagSellEquipmentSuccessEventArgs>(equipmentCount);
    }
    return Count(sold);
}

void rules::SubscribeSelling(GameDataComponent& state) {
    SubscribeAll(state, OnRequestSellEquipmentEvent, OnRequestSellGemEvent, OnRequestSellPotiionEvent,
                 OnRequestSellGeneralResEvent, OnBagSellEquipmentSuccessEvent);
}

// An id unknown to the registry is worth 0. The other overload needs no registered piece, just a
// table row and the two levels.
std::int64_t Bag::GetEquipmentSellPrice(std::int64_t resID) {
    return Registry().GetEquipmentData(resID) ? Prices::Sell(resID, 1) : 0;
}

std::int64_t Bag::GetEquipmentSellPrice(int dataRowID, int qualityLevel, int propertiesLevel) {
    return Prices::SellEquipment(Require(Tables().GetEquipment(dataRowID)), qualityLevel, propertiesLevel);
}

}  // namespace orv
