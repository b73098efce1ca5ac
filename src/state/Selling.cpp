// Selling from the bag.
#include "state/Bag.h"

#include "common/Notices.h"
#include "events/BagEvents.h"
#include "events/TownEvents.h"
#include "state/Economy.h"
#include "state/Prices.h"
#include "state/Rules.h"
#include "state/Tasks.h"

namespace orv {

using namespace rules;

namespace {

void OnRequestSellEquipmentEvent(const RequestSellEquipmentEventArgs& e) {
    if (!Registry().GetEquipmentData(e.ResID) || !Bag::HasResInHeroBag(e.ResID)) return;

    Economy::GrantGold(Bag::GetEquipmentSellPrice(e.ResID));
    Bag::ConsumeResData(e.ResID, 1);
    Fire<RequestAddMagicLightEventArgs>(1, true);
    Fire<SellResSuccessEventArgs>();
    Tasks::AdvanceTasks(TaskRequirementType::SellEquipmentCount);
}

template <class Request, ResType Kind>
void OnRequestSellUnitsEvent(const Request& e) {
    // The grid may have changed while the popup was open.
    if (Bag::GetBagGridResID(e.GridNumber) != e.ResID || Registry().GetResType(e.ResID) != Kind) return;
    if (e.ResCount < 0 || Bag::GetBagGridResCount(e.GridNumber) < e.ResCount) return;
    if (const DRGeneralRes* row = FindGeneralResRow(e.ResID); row && !row->AllowSell)
        return ShowTipAbout("DontSell", row->NameLanguageKey);

    Economy::GrantGold(Prices::Sell(e.ResID, e.ResCount));
    Bag::ConsumeResDataByGridNumber(e.GridNumber, e.ResCount);
    Fire<SellResSuccessEventArgs>();
}

constexpr auto OnRequestSellGemEvent = OnRequestSellUnitsEvent<RequestSellGemEventArgs, ResType::Gem>;
constexpr auto OnRequestSellPotiionEvent = OnRequestSellUnitsEvent<RequestSellPotiionEventArgs, ResType::Potion>;
constexpr auto OnRequestSellGeneralResEvent =
    OnRequestSellUnitsEvent<RequestSellGeneralResEventArgs, ResType::GeneralRes>;

void OnBagSellEquipmentSuccessEvent(const BagSellEquipmentSuccessEventArgs& e) {
    Tasks::AdvanceTasks(TaskRequirementType::SellEquipmentCount, e.SellEquipmentCount);
}

}  // namespace

void rules::SubscribeSelling(GameDataComponent& state) {
    SubscribeAll(state, OnRequestSellEquipmentEvent, OnRequestSellGemEvent, OnRequestSellPotiionEvent,
                 OnRequestSellGeneralResEvent, OnBagSellEquipmentSuccessEvent);
}

std::int64_t Bag::GetEquipmentSellPrice(std::int64_t resID) {
    return Registry().GetEquipmentData(resID) ? Prices::Sell(resID, 1) : 0;
}

std::int64_t Bag::GetEquipmentSellPrice(int dataRowID, int qualityLevel, int propertiesLevel) {
    return Prices::SellEquipment(Require(Tables().GetEquipment(dataRowID)), qualityLevel, propertiesLevel);
}

}  // namespace orv
