// Selling from the bag.
#include "state/Selling.h"

#include "common/Notices.h"
#include "events/BagEvents.h"
#include "events/TownEvents.h"
#include "state/Prices.h"
#include "state/Rules.h"

namespace orv {

using namespace rules;

namespace {

void OnRequestSellEquipmentEvent(const RequestSellEquipmentEventArgs& e) {
    if (!Registry().GetEquipmentData(e.ResID) || !State().HasResInHeroBag(e.ResID)) return;

    State().GrantGold(State().GetEquipmentSellPrice(e.ResID));
    State().ConsumeResData(e.ResID, 1);
    Fire<RequestAddMagicLightEventArgs>(1, true);
    Fire<SellResSuccessEventArgs>();
    State().AdvanceTasks(TaskRequirementType::SellEquipmentCount);
}

template <class Request, ResType Kind>
void OnRequestSellUnitsEvent(const Request& e) {
    // The grid may have changed while the popup was open.
    if (State().GetBagGridResID(e.GridNumber) != e.ResID || Registry().GetResType(e.ResID) != Kind) return;
    if (e.ResCount < 0 || State().GetBagGridResCount(e.GridNumber) < e.ResCount) return;
    if (const DRGeneralRes* row = FindGeneralResRow(e.ResID); row && !row->AllowSell)
        return ShowTipAbout("DontSell", row->NameLanguageKey);

    State().GrantGold(Prices::Sell(e.ResID, e.ResCount));
    State().ConsumeResDataByGridNumber(e.GridNumber, e.ResCount);
    Fire<SellResSuccessEventArgs>();
}

constexpr auto OnRequestSellGemEvent = OnRequestSellUnitsEvent<RequestSellGemEventArgs, ResType::Gem>;
constexpr auto OnRequestSellPotiionEvent = OnRequestSellUnitsEvent<RequestSellPotiionEventArgs, ResType::Potion>;
constexpr auto OnRequestSellGeneralResEvent =
    OnRequestSellUnitsEvent<RequestSellGeneralResEventArgs, ResType::GeneralRes>;

void OnBagSellEquipmentSuccessEvent(const BagSellEquipmentSuccessEventArgs& e) {
    State().AdvanceTasks(TaskRequirementType::SellEquipmentCount, e.SellEquipmentCount);
}

std::vector<Selling::Tick> Standing(const std::vector<Selling::Tick>& ticks) {
    std::vector<Selling::Tick> standing = ticks;
    std::erase_if(standing,
                  [](const Selling::Tick& tick) { return State().GetBagGridResID(tick.GridNumber) != tick.ResID; });
    return standing;
}

}  // namespace

std::int64_t Selling::Worth(const std::vector<Tick>& ticks) {
    std::int64_t gold = 0;
    for (const auto& [grid, resID] : Standing(ticks)) gold += Prices::Sell(resID, State().GetBagGridResCount(grid));
    return gold;
}

int Selling::SellGrids(const std::vector<Tick>& ticks) {
    const std::vector<Tick> sold = Standing(ticks);
    if (sold.empty()) return 0;
    const std::int64_t gold = Worth(sold);
    std::vector<int> grids;
    int equipmentCount = 0;
    for (const auto& [grid, resID] : sold) {
        grids.push_back(grid);
        if (Registry().GetResType(resID) == ResType::Equipment) ++equipmentCount;
    }

    Fire<RequestDeleteResByGridNumberEventArgs>(std::move(grids));
    if (gold > 0) State().GrantGold(gold);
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

std::int64_t GameDataComponent::GetEquipmentSellPrice(std::int64_t resID) const {
    return Registry().GetEquipmentData(resID) ? Prices::Sell(resID, 1) : 0;
}

std::int64_t GameDataComponent::GetEquipmentSellPrice(int dataRowID, int qualityLevel, int propertiesLevel) const {
    return Prices::SellEquipment(Require(Tables().GetEquipment(dataRowID)), qualityLevel, propertiesLevel);
}

}  // namespace orv
