// Gold, power, statistics and the message log.
#include "common/Notices.h"
#include "common/Tools.h"
#include "common/UIExtension.h"
#include "data/FormData.h"
#include "data/SoulSacrificeComponent.h"
#include "data/UIFormId.h"
#include "events/BagEvents.h"
#include "events/FlowEvents.h"
#include "events/HeroEvents.h"
#include "events/MapEvents.h"
#include "events/ShopEvents.h"
#include "events/WindowEvents.h"
#include "framework/UIComponent.h"
#include "state/Partners.h"
#include "state/Rules.h"
#include "state/Souls.h"
#include "state/Writable.h"

namespace orv {

using namespace rules;

namespace {

constexpr int SystemMessageMaxCount = 100;

float GoldIncomeFactor() {
    float factor = 1;
    if (const auto* miser = Souls::GetCurrentSoulSacrifice(SoulSacrificeType::Miser))
        factor += miser->GetGoldAdvancePower - 1;
    if (State().OnlineIncomeBuffTime() > 0) factor += Config().OnlineIncomeBuffPower - 1;
    if (const auto partner = Partners::FindPartnerBuff(PartnerBuffType::PartnerGoldBuff)) factor += *partner - 1;
    return factor;
}

/// Answers the old gold.
std::int64_t OffsetGold(std::int64_t offset) {
    std::int64_t& gold = Write().CurrentHeroGold();
    return std::exchange(gold, SaturatingAdd(gold, offset));
}

void AnnounceGold(std::int64_t old) { Fire<HeroGoldCountChangedEventArgs>(old, State().CurrentHeroGold()); }

void OnAddGoldValueEvent(const AddGoldValueEventArgs& e) {
    const std::int64_t old = OffsetGold(e.GoldValue);
    const std::int64_t gold = State().CurrentHeroGold();
    if (e.GoldValue > 0) State().AddStatisticsValue(StatisticsType::AddUpGetGold, e.GoldValue);
    if (State().GetStatisticsValue(StatisticsType::MaxGold) < gold)
        State().SetStatisticsValue(StatisticsType::MaxGold, gold);
    if (gold != old) AnnounceGold(old);
}

void OnRequestConsumeCurrencyEvent(const RequestConsumeCurrencyEventArgs& e) {
    const bool isAffordable = State().CurrentHeroGold() >= e.ConsumeCount;
    if (isAffordable && e.ConsumeCount != 0) AnnounceGold(OffsetGold(-e.ConsumeCount));
    if (e.ResultCallBack) e.ResultCallBack(isAffordable);
}

void OnRequestGoldTakeInToStoreHouseEvent(const RequestGoldTakeInToStoreHouseEventArgs& e) {
    if (e.GoldCount < 0 || State().CurrentHeroGold() < e.GoldCount) return;
    AnnounceGold(OffsetGold(-e.GoldCount));
    Fire<AllowGoldTakeInToStoreHouseEventArgs>(e.GoldCount);
}

void OnAllowGoldTakeOutFromStoreHouseEvent(const AllowGoldTakeOutFromStoreHouseEventArgs& e) {
    if (e.GoldCount < 0) return;
    AnnounceGold(OffsetGold(e.GoldCount));
    FireQueued<GoldTakeOutFromStoreHouseSuccessEventArgs>();
}

void OnRequestAddPowerValueEvent(const RequestAddPowerValueEventArgs& e) {
    State().CheckDailyData();
    ++Write().TodayPowerAdCount();
    if (State().TodayInfinitePower()) Write().PowerInfo().ResumePowerCDTime = 0;
    State().SetPowerValueOffset(e.AddValue);
}

void OnAdRewardFinishedEvent(const AdRewardFinishedEventArgs&) {
    State().AddStatisticsValue(StatisticsType::AddUpWatchAds);
}

void OnRequestAddSystemMessageEvent(const RequestAddSystemMessageEventArgs& e) {
    auto& log = Write().CachedSystemMessageSet();
    log.push_back(e.Message);
    Fire<AddSystemMessageSuccessEventArgs>(e.Message);
    if (Count(log) <= SystemMessageMaxCount) return;
    log.erase(log.begin());
    Fire<RemoveSystemMessageSuccessEventArgs>(0);
}

void OnRequestClearMessageCachedEvent(const RequestClearMessageCachedEventArgs&) {
    Write().CachedSystemMessageSet().clear();
}

}  // namespace

void rules::SubscribeEconomy(GameDataComponent& state) {
    SubscribeAll(state, OnAddGoldValueEvent, OnRequestConsumeCurrencyEvent, OnRequestGoldTakeInToStoreHouseEvent,
                 OnAllowGoldTakeOutFromStoreHouseEvent, OnRequestAddPowerValueEvent, OnAdRewardFinishedEvent,
                 OnRequestAddSystemMessageEvent, OnRequestClearMessageCachedEvent);
}

void GameDataComponent::AddGoldValue(std::int64_t goldValue, bool excuteBuff) {
    const std::int64_t paid = excuteBuff ? ToInt64(GoldIncomeFactor() * static_cast<float>(goldValue)) : goldValue;
    Fire<AddGoldValueEventArgs>(paid);

    std::string message = Localize("GetGoldValue") + "：" + ExtendTool::GetFormatNumber(goldValue);
    if (paid > goldValue)
        message += Format("（{0} {1}）", Localize("GetExtraGoldValue"), ExtendTool::GetFormatNumber(paid - goldValue));
    PostSystemMessage(SystemMessageType::Gold, message);
}

void GameDataComponent::GrantGold(std::int64_t gold) {
    const int ticket = ++m_lastGoldTicket;
    m_pendingGold[ticket] = {gold};
    const std::optional<int> form =
        UIExtension::OpenUIForm(UIFormId::RewardGoldUIForm, RewardGoldUIFormData{gold, ticket});
    if (!form) return SettleGold(ticket);
    if (PendingGold* pending = orv::Find(m_pendingGold, ticket)) pending->FormSerialID = form;
}

void GameDataComponent::SettleGold(int ticket) {
    if (const auto pending = m_pendingGold.extract(ticket)) Fire<AddGoldValueEventArgs>(pending.mapped().Gold);
}

void GameDataComponent::SettleAllGold() {
    while (!m_pendingGold.empty()) SettleGold(m_pendingGold.begin()->first);
}

void GameDataComponent::OnOpenUIFormFailureEvent(const OpenUIFormFailureEventArgs& e) {
    for (const auto& [ticket, pending] : m_pendingGold) {
        if (pending.FormSerialID == e.SerialId) return SettleGold(ticket);
    }
}

bool GameDataComponent::SpendGold(std::int64_t price) {
    if (CurrentHeroGold() < price) return false;
    Fire<RequestConsumeCurrencyEventArgs>(price);
    return true;
}

std::int64_t GameDataComponent::GetStatisticsValue(StatisticsType type) const {
    return ValueOr(m_data.MyStatisticsData.DataSet, type);
}

void GameDataComponent::SetStatisticsValue(StatisticsType type, std::int64_t value) {
    m_data.MyStatisticsData.DataSet[type] = value;
    Fire<StatisticsDataChangedEventArgs>();
}

void GameDataComponent::AddStatisticsValue(StatisticsType type, std::int64_t amount) {
    SetStatisticsValue(type, SaturatingAdd(GetStatisticsValue(type), amount));
}

bool GameDataComponent::ConsumePower(int consumeCount) {
    if (TodayInfinitePower()) return true;
    if (Power() < consumeCount) return false;
    SetPowerValueOffset(-consumeCount);
    AddStatisticsValue(StatisticsType::AddUpConsumePower, consumeCount);
    return true;
}

void GameDataComponent::SetPowerValueOffset(int offsetValue) {
    Store<PowerValueChangedEventArgs>(Own().Power(),
                                      Clamp(ToInt(std::int64_t{Power()} + offsetValue), 0, Config().MaxPowerTopLimit));
}

bool GameDataComponent::TodayInfinitePower() {
    CheckDailyData();
    return TodayPowerAdCount() >= Config().DailyInfinitePowerAdCount;
}

float GameDataComponent::ResumePowerCDTimePercent() const {
    return Fraction(PowerInfo().ResumePowerCDTime, Config().ResumePowerCDTime);
}

}  // namespace orv
