// Gold, power, statistics and the message log.
#include "state/Economy.h"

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

// Credits and charges the current hero's gold, limits his power, counts statistics and keeps a
// bounded message log. Gold changes in the handlers go through OffsetGold, which returns the old
// amount for AnnounceGold to report. Reward gold first waits in PendingGrants under a ticket, and
// SettleGold turns it into an AddGoldValueEventArgs, the same event that AddGoldValue fires. Power
// changes pass through SetPowerValueOffset, which holds the limits.
constexpr int SystemMessageMaxCount = 100;

float GoldIncomeFactor() {
    // Bonuses add up and do not multiply. Powers of 1.5, 2 and 1.2 give 1 + 0.5 + 1 + 0.2 = 2.7,
    // not 3.6.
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

// Call this after the change, since the new amount is read here. In AnnounceGold(OffsetGold(x))
// the argument is evaluated first, which gives that order.
void AnnounceGold(std::int64_t old) { Fire<HeroGoldCountChangedEventArgs>(old, State().CurrentHeroGold()); }

void OnAddGoldValueEvent(const AddGoldValueEventArgs& e) {
    const std::int64_t old = OffsetGold(e.GoldValue);
    const std::int64_t gold = State().CurrentHeroGold();
    if (e.GoldValue > 0) Economy::AddStatisticsValue(StatisticsType::AddUpGetGold, e.GoldValue);
    if (Economy::GetStatisticsValue(StatisticsType::MaxGold) < gold)
        Economy::SetStatisticsValue(StatisticsType::MaxGold, gold);
    // The event comes after both statistics are written, so its listeners read the new totals. An
    // amount that left the gold as it was is not announced.
    if (gold != old) AnnounceGold(old);
}

void OnRequestConsumeCurrencyEvent(const RequestConsumeCurrencyEventArgs& e) {
    const bool isAffordable = State().CurrentHeroGold() >= e.ConsumeCount;
    // A price of 0 succeeds without an announcement. The callback below runs in either case, after
    // the gold has been taken.
    if (isAffordable && e.ConsumeCount != 0) AnnounceGold(OffsetGold(-e.ConsumeCount));
    if (e.ResultCallBack) e.ResultCallBack(isAffordable);
}

void OnRequestGoldTakeInToStoreHouseEvent(const RequestGoldTakeInToStoreHouseEventArgs& e) {
    // A negative count would add gold through the minus sign below, so it is refused together with
    // one the hero cannot pay.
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
    // The daily data is checked before the count goes up, so the ad is counted for the current
    // day.
    State().CheckDailyData();
    ++Write().TodayPowerAdCount();
    // The count above may have just reached the daily number for infinite power, in which case the
    // running cooldown is dropped.
    if (Economy::TodayInfinitePower()) Write().PowerInfo().ResumePowerCDTime = 0;
    Economy::SetPowerValueOffset(e.AddValue);
}

void OnAdRewardFinishedEvent(const AdRewardFinishedEventArgs&) {
    Economy::AddStatisticsValue(StatisticsType::AddUpWatchAds);
}

void OnRequestAddSystemMessageEvent(const RequestAddSystemMessageEventArgs& e) {
    auto& log = Write().CachedSystemMessageSet();
    log.push_back(e.Message);
    Fire<AddSystemMessageSuccessEventArgs>(e.Message);
    // The new message is announced before the oldest is dropped, so listeners hold 101 entries for
    // a moment. The 0 below is the index of the removed one.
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

void Economy::AddGoldValue(std::int64_t goldValue, bool excuteBuff) {
    const std::int64_t paid = excuteBuff ? ToInt64(GoldIncomeFactor() * static_cast<float>(goldValue)) : goldValue;
    Fire<AddGoldValueEventArgs>(paid);

    // The log shows the base amount and puts the bonus in brackets. Income of 100 at a factor of
    // 1.5 credits 150 and logs 100 with 50 extra.
    std::string message = Localize("GetGoldValue") + "：" + ExtendTool::GetFormatNumber(goldValue);
    if (paid > goldValue)
        message += Format("（{0} {1}）", Localize("GetExtraGoldValue"), ExtendTool::GetFormatNumber(paid - goldValue));
    PostSystemMessage(SystemMessageType::Gold, message);
}

void Economy::GrantGold(std::int64_t gold) {
    const int ticket = ++Write().LastGoldTicket();
    // The grant is recorded before the form opens, because the form is handed the ticket and may
    // settle it while opening.
    Write().PendingGrants()[ticket] = {gold};
    const std::optional<int> form =
        UIExtension::OpenUIForm(UIFormId::RewardGoldUIForm, RewardGoldUIFormData{gold, ticket});
    if (!form) return SettleGold(ticket);
    // The ticket is looked up again, as it may be settled by now. The serial id lets
    // OnOpenUIFormFailureEvent find the grant if the form fails later.
    if (auto* pending = orv::Find(Write().PendingGrants(), ticket)) pending->FormSerialID = form;
}

void Economy::SettleGold(int ticket) {
    // Extracting takes the grant out before the event fires, so a second call with the ticket
    // finds nothing and pays nothing.
    if (const auto pending = Write().PendingGrants().extract(ticket))
        Fire<AddGoldValueEventArgs>(pending.mapped().Gold);
}

// The first entry is fetched anew each round, since SettleGold removes it and would break a loop
// that held an iterator.
void Economy::SettleAllGold() {
    while (!Write().PendingGrants().empty()) SettleGold(Write().PendingGrants().begin()->first);
}

void GameDataComponent::OnOpenUIFormFailureEvent(const OpenUIFormFailureEventArgs& e) {
    for (const auto& [ticket, pending] : m_pendingGold) {
        // The return matters: SettleGold removes the entry the loop stands on, so the loop must
        // not go on.
        if (pending.FormSerialID == e.SerialId) return Economy::SettleGold(ticket);
    }
}

bool Economy::SpendGold(std::int64_t price) {
    if (State().CurrentHeroGold() < price) return false;
    // OnRequestConsumeCurrencyEvent does the taking and announcing. No callback is needed, as the
    // line above has already made sure of the gold.
    Fire<RequestConsumeCurrencyEventArgs>(price);
    return true;
}

std::int64_t Economy::GetStatisticsValue(StatisticsType type) {
    return ValueOr(State().MyData().MyStatisticsData.DataSet, type);
}

void Economy::SetStatisticsValue(StatisticsType type, std::int64_t value) {
    Write().MyData().MyStatisticsData.DataSet[type] = value;
    Fire<StatisticsDataChangedEventArgs>();
}

void Economy::AddStatisticsValue(StatisticsType type, std::int64_t amount) {
    SetStatisticsValue(type, SaturatingAdd(GetStatisticsValue(type), amount));
}

bool Economy::ConsumePower(int consumeCount) {
    // On a day of infinite power nothing is taken, and AddUpConsumePower does not grow either.
    if (TodayInfinitePower()) return true;
    if (State().Power() < consumeCount) return false;
    SetPowerValueOffset(-consumeCount);
    AddStatisticsValue(StatisticsType::AddUpConsumePower, consumeCount);
    return true;
}

void Economy::SetPowerValueOffset(int offsetValue) {
    // The sum is made in 64 bits so that a large offset cannot overflow an int before the clamp.
    // Power 95 with an offset of 10 and a limit of 100 ends at 100.
    Store<PowerValueChangedEventArgs>(
        Write().Power(), Clamp(ToInt(std::int64_t{State().Power()} + offsetValue), 0, Config().MaxPowerTopLimit));
}

bool Economy::TodayInfinitePower() {
    // Without this check, a count left from an earlier day could still make power infinite.
    State().CheckDailyData();
    return State().TodayPowerAdCount() >= Config().DailyInfinitePowerAdCount;
}

float Economy::ResumePowerCDTimePercent() {
    return Fraction(State().PowerInfo().ResumePowerCDTime, Config().ResumePowerCDTime);
}

}  // namespace orv
