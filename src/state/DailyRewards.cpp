// The recurring rewards: sign-in, turntable, the dealer's goods and the online reward.
#include "state/DailyRewards.h"

#include "common/Tools.h"
#include "events/BagEvents.h"
#include "events/ShopEvents.h"
#include "events/TownEvents.h"
#include "events/WindowEvents.h"
#include "state/Economy.h"
#include "state/Prices.h"
#include "state/Rewards.h"
#include "state/Rules.h"
#include "state/Tasks.h"
#include "state/Writable.h"

namespace orv {

using namespace rules;

namespace {

// Handlers answer the requests for sign-in, turntable, dealer and online rewards, and the
// DailyRewards functions below keep the state behind them. A reward is built from its table row,
// tested with CheckRoom and then granted. For sign-in, dealer and online rewards a failed test
// ends the handler before anything is recorded, so the claim stays open. Sign-in days live in one
// set that InitiaSignInData fills and SignIn marks. The date they are compared with is read after
// CheckDailyData.
constexpr int SignInCycleDays = 7;

SignInData& SignIns() { return Write().MyData().MySignIn; }

template <class Row>
RowList<Row> RowsOf(const RowIndex<int, Row>& index) {
    RowList<Row> rows;
    for (const auto& [id, row] : index) rows.push_back(row);
    return rows;
}

/// The first day of the cycle that is unsigned or was signed today, or null when the cycle is used up.
std::pair<const int, SignInInfo>* FindTodaysSignIn() {
    for (auto& day : SignIns().SignInSet) {
        // Days are signed in the order of this loop, so a day signed today is met before the
        // unsigned ones. With days 1 to 3 signed, the third today, the answer stays day 3 and day
        // 4 waits for the next date.
        if (!day.second.IsSigned() || day.second.SignInDate == State().MyData().DailyDataDate) return &day;
    }
    return nullptr;
}

/// `power` times a row's reward. Equipment comes as `power` single pieces.
RewardList Multiplied(const auto& row, int power) {
    // Power 3 gives three entries of one piece each, whatever RewardCount says. The max keeps a
    // negative power from turning into a huge list size; it gives an empty list instead. Other
    // kinds stay one entry: a count of 50 at power 2 becomes 100.
    if (row.RewardType == RewardType::Equipment)
        return RewardList(std::max(power, 0), {row.RewardType, row.RewardID, 1});
    return {{row.RewardType, row.RewardID, row.RewardCount * power}};
}

void OnRequestInitiaDailySignInEvent(const RequestInitiaDailySignInEventArgs&) {
    State().CheckDailyData();
    DailyRewards::InitiaSignInData();
}

void OnRequestSignInEvent(const RequestSignInEventArgs& e) {
    // This also turns away a used-up cycle, so TodaySignInID below has a day to answer and not 0.
    if (DailyRewards::TodayIsSignIned()) return;
    const RewardList reward =
        Multiplied(Require(Tables().GetSignInDataRow(DailyRewards::TodaySignInID())), e.RewardPower);
    if (!Rewards::CheckRoom(reward)) return;

    // The day is marked before the grant, so whatever the grant sets off already finds today
    // signed.
    DailyRewards::SignIn();
    Rewards::Grant(reward);
    Fire<SignInSuccessEventArgs>();
}

void OnTurnTableRunFinishedEvent(const TurnTableRunFinishedEventArgs& e) {
    const DRTurnTable& row = Require(Tables().GetTurnTableDataRow(e.TurnTableID));
    const RewardList reward = Multiplied(row, 1);
    // The spin counts even when its reward finds no room, while the AddUpTurnTable statistic below
    // counts granted spins only.
    ++Write().TodayTurnTableCount();
    if (!Rewards::CheckRoom(reward)) return;

    Rewards::Grant(reward);
    if (row.RewardType == RewardType::Gold) Fire<TaskMainDataChangedEventArgs>();
    Economy::AddStatisticsValue(StatisticsType::AddUpTurnTable);
}

/// Whether the request asks for the dealer's goods of that row at his own price.
bool MatchesOffer(const RequestBuyDealerResEventArgs& e) {
    // The request carries its own goods, count and price, so each is compared with the table row
    // and the price is worked out again. An unknown dealer id fails here too.
    const DRDealer* offer = Tables().GetDealerDataRow(e.DealerID);
    return offer && offer->Res == e.Res && offer->DataRowID == e.ResDataRowID && offer->Count == e.ResCount &&
           Prices::Dealer(*offer) == e.Consume;
}

void OnRequestBuyDealerResEvent(const RequestBuyDealerResEventArgs& e) {
    if (!MatchesOffer(e)) return;
    const RewardItem goods{Rewards::TypeOf(e.Res, e.ResDataRowID), e.ResDataRowID,
                           e.Res == ResType::Equipment ? 1 : e.ResCount};
    // SpendGold stands last because it takes the gold. The tests before it cut the condition
    // short, so goods of no known kind or without room cost nothing.
    if (goods.Reward == RewardType::Null || !Rewards::CheckRoom({goods}) || !Economy::SpendGold(e.Consume)) return;

    DailyRewards::AddBuyDealerResCached(e.DealerID);
    Rewards::Grant({goods});
}

/// Another row than the last, unless there is no other. Its amount grows with the claims made before.
void DrawNextOnlineReward(const DROnlineReward& last, std::int64_t claims) {
    RowList<DROnlineReward> others = RowsOf(Tables().AllOnlineRewardSet);
    // The list holds pointers to the table's rows, so the last row is found by address. `last`
    // must therefore be the table's own row and not a copy.
    std::erase(others, &last);
    const auto drawn = RandomTool::PickDistinctByWeight(others, 1, &DROnlineReward::RandomWeightValue);
    const DROnlineReward& next = drawn.empty() ? last : *drawn.front();

    // The factor runs in a straight line from MinRewardPower to MaxRewardPower. With powers 1 and
    // 3, a share of 0.5 gives 1 + 0.5 * 2 = 2, and a drawn amount of 100 is stored as 200.
    const float factor =
        next.MinRewardPower + Share(claims, next.MaxPowerCount) * (next.MaxRewardPower - next.MinRewardPower);
    // Row, wait and amount are fixed together at the draw. The claim pays the stored amount, so
    // the three must stay in step.
    Write().OnlineRewardID() = next.Id;
    Write().OnlineRewardTime() = next.WaitTime;
    Write().OnlineRewardCount() =
        ToInt64(factor * static_cast<float>(DrawAmount(next.MinRewardCount, next.MaxRewardCount)));
}

void OnRequestClaimOnlineRewardEvent(const RequestClaimOnlineRewardEventArgs& e) {
    if (State().OnlineRewardTime() > 0) return;
    const DROnlineReward& row = Require(Tables().GetOnlineReward(State().OnlineRewardID()));
    const RewardItem reward{row.RewardType, row.RewardID, State().OnlineRewardCount() * e.RewardPower};
    if (!Rewards::CheckRoom({reward})) return;

    Rewards::Grant({reward});
    // The statistic is read before the next line raises it, so the first claim passes 0.
    DrawNextOnlineReward(row, Economy::GetStatisticsValue(StatisticsType::AddUpClaimOnlineReward));
    Economy::AddStatisticsValue(StatisticsType::AddUpClaimOnlineReward);
    Tasks::AdvanceTasks(TaskRequirementType::ClaimOnlineRewardCount);
}

void OnRequestAddOnlineIncomeBuffTimeEvent(const RequestAddOnlineIncomeBuffTimeEventArgs&) {
    double& time = Write().OnlineIncomeBuffTime();
    // Added time stops at the maximum: with a step of 30 and a maximum of 100, 90 becomes 100 and
    // not 120.
    time = Clamp(time + Config().OnlineIncomeBuffAdTime, 0, Config().OnlineIncomeBuffMaxTime);
}

}  // namespace

void rules::SubscribeDailyRewards(GameDataComponent& state) {
    SubscribeAll(state, OnRequestInitiaDailySignInEvent, OnRequestSignInEvent, OnTurnTableRunFinishedEvent,
                 OnRequestBuyDealerResEvent, OnRequestClaimOnlineRewardEvent, OnRequestAddOnlineIncomeBuffTimeEvent);
}

void DailyRewards::InitiaSignInData() {
    // A finished cycle stays in place for the rest of the day its last day was signed, because
    // that day still counts as today's. The new one is drawn once the date has moved on.
    if (FindTodaysSignIn()) return;
    SignInData& signIns = SignIns();
    signIns.SignInSet.clear();
    // Fixed rows are used while a whole cycle of them is left. With 28 of them, a SignCount of 21
    // still gives ids 22 to 28; at 28 the days come from the random rows.
    if (signIns.SignCount <= Tables().SingleSignInCount - SignInCycleDays) {
        for (int day = 1; day <= SignInCycleDays; ++day) signIns.SignInSet.try_emplace(signIns.SignCount + day);
    } else {
        // Every row has the same weight, and the picks are distinct because the id is the key of
        // the set.
        const auto rows = RandomTool::PickDistinctByWeight(Tables().GetRandomSignInDataRowSet(), SignInCycleDays,
                                                           [](const DRSignIn*) { return 1.f; });
        for (const DRSignIn* row : rows) signIns.SignInSet.try_emplace(row->Id);
    }
}

bool DailyRewards::TodayIsSignIned() {
    State().CheckDailyData();
    const auto* today = FindTodaysSignIn();
    return !today || today->second.IsSigned();
}

int DailyRewards::TodaySignInID() {
    State().CheckDailyData();
    const auto* today = FindTodaysSignIn();
    return today ? today->first : 0;
}

int DailyRewards::SignIn() {
    // When this lets the call pass, FindTodaysSignIn has an unsigned day to return, which makes
    // the dereference below valid.
    if (TodayIsSignIned()) return 0;
    auto& [id, day] = *FindTodaysSignIn();
    day.SignInDate = State().MyData().DailyDataDate;
    // SignCount runs on across cycles, and InitiaSignInData derives the next fixed ids from it.
    ++SignIns().SignCount;
    Economy::AddStatisticsValue(StatisticsType::AddUpSignIn);
    return id;
}

bool DailyRewards::IsSignIned(int signInID) { return ValueOr(SignIns().SignInSet, signInID).IsSigned(); }

std::vector<int> DailyRewards::GetSignInIDs() {
    std::vector<int> ids;
    for (const auto& [id, day] : SignIns().SignInSet) ids.push_back(id);
    return ids;
}

std::vector<const DRDealer*> DailyRewards::GetDealerResSet(int count) {
    // The offer is stored under the map index of the current hero's node. Later calls there get
    // the same goods, and their `count` has no effect.
    const auto [entry, isNew] =
        Write().CurrentHeroData().MapData.DealerResCachedSet.try_emplace(State().CurrentMapIndex());
    std::vector<int>& offer = entry->second;
    if (isNew) {
        for (const DRDealer* row :
             RandomTool::PickDistinctByWeight(RowsOf(Tables().AllDealerSet), count, &DRDealer::RandomWeightValue))
            offer.push_back(row->Id);
    }
    std::vector<const DRDealer*> rows;
    for (const int id : offer) {
        // Only ids are stored, so each is looked up again, and one without a row is left out of
        // the answer.
        if (const DRDealer* row = Tables().GetDealerDataRow(id)) rows.push_back(row);
    }
    return rows;
}

bool DailyRewards::IsBuyDealerRes(int dealerResID) {
    return Contains(State().CurrentHeroData().MapData.DealerCachedSet, dealerResID);
}

void DailyRewards::AddBuyDealerResCached(int dealerResID) {
    // The list is a plain vector, so this test is what keeps an id from being entered twice.
    if (!IsBuyDealerRes(dealerResID)) Write().CurrentHeroData().MapData.DealerCachedSet.push_back(dealerResID);
}

}  // namespace orv
