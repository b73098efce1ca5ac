// Daily rewards, tasks, side jobs and rebirth.
#include <set>

#include "framework/DataNodeComponent.h"
#include "state/Bag.h"
#include "state/DailyRewards.h"
#include "state/Economy.h"
#include "state/KnownRows.h"
#include "state/Partners.h"
#include "state/Prices.h"
#include "state/StateTest.h"
#include "state/Tasks.h"
#include "state/Writable.h"

namespace orv {
namespace {

using Requirement = TaskRequirementType;
using Tasks = StateTest;
using SideJobs = StateTest;

// Checks that rewards are paid in full or withheld, and that a withheld one can still be claimed
// unless the test says otherwise. A typical test edits table rows to known rewards, leaves a
// chosen number of bag grids free, fires the request and then reads tips, bag and gold. Row edits
// must come before the request that reads them. The fixture names here hide the namespaces
// DailyRewards and Tasks of orv, so calls to those are written with their full qualification.
class DailyRewards : public StateTest {
protected:
    // The clock moves before the request is fired, so the sign-in data is prepared for the new day
    // and not for the old one.
    void NextDay() {
        m_now += std::chrono::hours(24);
        Wait(1.1f);
        Fire<RequestInitiaDailySignInEventArgs>();
    }
    // Works for any row type that has both fields. The amount is left to the caller, because rows
    // name it differently.
    static void SetReward(auto& row, RewardType type, int id) {
        row.RewardType = type;
        row.RewardID = id;
    }
};

TEST_F(DailyRewards, SignInWalksTheFixedWeeksAndThenDrawsSevenDifferentDays) {
    for (int day = 1; day <= Tables().SingleSignInCount; ++day) {
        ASSERT_EQ(orv::DailyRewards::TodaySignInID(), day);
        Fire<RequestSignInEventArgs>(1);
        // The second claim on the same day must change nothing: the count checked next is still
        // equal to the day.
        Fire<RequestSignInEventArgs>(1);
        ASSERT_EQ(State().MyData().MySignIn.SignCount, day);
        NextDay();
    }
    // The loop also moved on after the last fixed day, so this is the first drawn week.
    const std::vector<int> week = orv::DailyRewards::GetSignInIDs();
    // A set drops duplicates, so 7 here means seven different days.
    EXPECT_EQ(Count(std::set(week.begin(), week.end())), 7);
    for (const int id : week) EXPECT_TRUE(Tables().GetSignInDataRow(id)->IsLoop);
    Reload();
    // The drawn week belongs to the save. Drawing it again on load would change the days the
    // player has already seen.
    EXPECT_EQ(orv::DailyRewards::GetSignInIDs(), week);
}

TEST_F(DailyRewards, ASignInThatDoesNotFitStaysOpen) {
    DRSignIn& row = Edit(Tables().GetSignInDataRow(1));
    SetReward(row, RewardType::Potion, MpPotion);
    // One full grid is the most that the single free grid can take. Claimed with 2 the reward
    // needs a second grid and is refused; claimed with 1 it just fits.
    row.RewardCount = Config().GridMaxUnitCapacity;
    FillBag(1);
    Fire<RequestSignInEventArgs>(2);
    ExpectTip(NoRoomTip);
    Fire<RequestSignInEventArgs>(1);
    EXPECT_EQ(Held(MpPotion), row.RewardCount);
}

TEST_F(DailyRewards, ASpinCountsEvenWhenItsPrizeDoesNotFit) {
    DRTurnTable& row = Edit(Tables().AllTurnTableSet.begin()->second);
    SetReward(row, RewardType::Equipment, Armour);
    FillBag(1);
    // The first armour takes the only free grid and the second finds none, yet both spins count
    // for the day.
    for (int spin = 0; spin < 2; ++spin) Fire<TurnTableRunFinishedEventArgs>(row.Id);
    ExpectTip(NoRoomTip);
    EXPECT_EQ(Held(Armour), 1);
    EXPECT_EQ(State().TodayTurnTableCount(), 2);
}

TEST_F(DailyRewards, TheDealerKeepsHisOfferAndSellsOnlyWhatFitsAtHisOwnPrice) {
    const auto offer = orv::DailyRewards::GetDealerResSet(8);
    EXPECT_EQ(Count(std::set(offer.begin(), offer.end())), 8);
    // A second call must return the same rows in the same order, not a new draw.
    EXPECT_EQ(orv::DailyRewards::GetDealerResSet(8), offer);

    // Turns an offered row into rubies with a chosen count and price. The change is made in the
    // table itself, so the dealer's handler compares requests with these numbers.
    const auto rubies = [&](int index, int count, std::int64_t price) -> const DRDealer& {
        DRDealer& row = Edit(offer[index]);
        row.Res = ResType::Gem;
        row.DataRowID = Ruby;
        row.Count = count;
        row.Price = price;
        return row;
    };
    // The request carries its own price and count, which is why the handler has to compare them
    // with the row.
    const auto buy = [](const DRDealer& row, std::int64_t consume, int count) {
        Fire<RequestBuyDealerResEventArgs>(row.Id, row.Res, row.DataRowID, count, consume);
    };
    // One unit more than a grid holds needs two grids, and one is free. The price 0 leaves room as
    // the only ground for refusal.
    const DRDealer& heap = rubies(0, Config().GridMaxUnitCapacity + 1, 0);
    // Costs 5 × 21 = 105, which is more than the 100 gold at hand.
    const DRDealer& dear = rubies(1, 5, 21);
    const DRDealer& cheap = rubies(2, 5, 12);
    Gold() = 100;
    FillBag(1);
    buy(heap, 0, heap.Count);
    ExpectTip(NoRoomTip);
    buy(dear, 105, 5);
    // A record whose price or count is not the dealer's own is refused, however little it asks.
    buy(cheap, 59, 5);
    // The unit price is right here, 4 × 12 = 48, but the dealer sells 5 at once. The request
    // before it is one coin short of 60, and the next pays 60 for the wrong count.
    buy(cheap, 48, 4);
    buy(cheap, 60, 4);
    EXPECT_EQ(Gold(), 100);
    buy(cheap, 60, 5);
    EXPECT_EQ(Gold(), 40);
    EXPECT_EQ(Held(Ruby), 5);
    // Only the completed purchase is recorded, so the refused rows stay on offer.
    EXPECT_THAT(State().CurrentHeroData().MapData.DealerCachedSet, ElementsAre(cheap.Id));
}

TEST_F(DailyRewards, TheOnlineRewardWaitsForRoomAndGrowsPastThirtyTwoBits) {
    // Every row gets the same values, so it does not matter which one is drawn next.
    for (const auto& [id, row] : Tables().AllOnlineRewardSet) {
        SetReward(Edit(row), RewardType::Potion, MpPotion);
        // Equal bounds leave the draw a single result. The 64-bit type is needed before the shift,
        // since 2^31 does not fit an int.
        Edit(row).MinRewardCount = Edit(row).MaxRewardCount = std::int64_t{1} << 31;
        Edit(row).MaxPowerCount = 4;
        Edit(row).MinRewardPower = 1;
        Edit(row).MaxRewardPower = 3;
    }
    // Two claims out of four lie halfway between power 1 and power 3, which gives 2. The next
    // count is then 2 × 2^31 = 2^32, as checked at the end.
    Economy::SetStatisticsValue(StatisticsType::AddUpClaimOnlineReward, 2);
    Write().OnlineRewardCount() = Config().GridMaxUnitCapacity;
    FillBag(1);
    // Doubling a full grid's worth needs two grids, so nothing is paid and no next reward is
    // drawn.
    Fire<RequestClaimOnlineRewardEventArgs>(2);
    ExpectTip(NoRoomTip);
    EXPECT_EQ(State().OnlineRewardID(), 0);

    Fire<RequestClaimOnlineRewardEventArgs>(1);
    // The claim before this one drew the next reward, whose waiting time has only begun. This one
    // is dropped without a tip.
    Fire<RequestClaimOnlineRewardEventArgs>(1);
    EXPECT_THAT(TakeTips(), IsEmpty()) << "the next one is not due";
    EXPECT_EQ(Held(MpPotion), Config().GridMaxUnitCapacity);
    EXPECT_NE(State().OnlineRewardID(), 0);
    EXPECT_EQ(State().OnlineRewardCount(), std::int64_t{1} << 32);
}

TEST_F(DailyRewards, DrawsFromTablesTooSmallTakeWhatThereIs) {
    const RowList<DRSignIn> loops = Tables().GetRandomSignInDataRowSet();
    // Guarantees that there are rows beyond the first three to switch off, and that subspan(3) is
    // valid.
    ASSERT_GT(Count(loops), 3);
    for (const DRSignIn* row : std::span(loops).subspan(3)) Edit(row).IsLoop = false;
    SignInData& signIns = Write().MyData().MySignIn;
    signIns.SignInSet.clear();
    // A count far past the fixed weeks makes the next call draw from the looping rows. Only three
    // are left for seven days, so each is taken once and the draw must still end.
    signIns.SignCount = 1000;
    orv::DailyRewards::InitiaSignInData();
    EXPECT_THAT(orv::DailyRewards::GetSignInIDs(),
                testing::UnorderedElementsAre(loops[0]->Id, loops[1]->Id, loops[2]->Id));

    for (const auto& [id, row] : Tables().AllOnlineRewardSet) {
        // With every other weight at 0, the current reward is the only one that can be drawn, even
        // right after itself.
        if (id != State().OnlineRewardID()) Edit(row).RandomWeightValue = 0;
    }
    const int only = State().OnlineRewardID();
    // Makes the reward due at once. The claim must then set the waiting time afresh.
    Write().OnlineRewardTime() = 0;
    Fire<RequestClaimOnlineRewardEventArgs>(1);
    EXPECT_EQ(State().OnlineRewardID(), only);
    EXPECT_EQ(State().OnlineRewardTime(), Tables().GetOnlineReward(only)->WaitTime);
}

TEST_F(Tasks, TheMainTaskTradesItsHandInsForAllItsRewardsOrNothing) {
    using enum TaskRewardType;
    // The potions exceed one grid by a unit, so the rewards need three grids: one for the armour
    // and two for the potions. Gold and partner need none.
    SetMainTask(
        Requirement::Null, {Armour},
        {{Gold, 0, 70}, {Equipment, 0, 1}, {Potion, MpPotion, Config().GridMaxUnitCapacity + 1}, {Partner, 20014, 1}});
    DRTaskMain& row = Edit(Tables().GetTaskMain(0));
    // Becomes quality, strengthening, properties level and slot count of the rewarded piece, in
    // this order, as the last check shows.
    row.CustomData = "1_2_3_4";
    row.TaskRequirementResSet = {{ResType::GeneralRes, Wood, 2}};
    // Inside this test the plain name Gold means the enumerator brought in by the using
    // declaration, so the gold is set through Write().
    Write().CurrentHeroGold() = 0;
    Bag::AddGeneralResToBag(Wood, 1, false);
    // One wood of the two required: the task must stay open and the wood must stay in the bag.
    Fire<RequestTaskMainConfirmFinishEventArgs>();
    Bag::AddGeneralResToBag(Wood, 1, false);
    // Two grids are free and three are needed. The grid that the wood would give up does not help,
    // because room is judged before the hand-ins leave.
    FillBag(2);
    Fire<RequestTaskMainConfirmFinishEventArgs>();
    ExpectTip(NoRoomTip);
    ASSERT_EQ(State().CurrentTaskMainID(), 0);

    // Removing one filler helmet frees the third grid, and the same request now succeeds.
    Bag::ConsumeResDataByDataRowID(Helmet, 1);
    Fire<RequestTaskMainConfirmFinishEventArgs>();
    EXPECT_EQ(State().CurrentTaskMainID(), 1);
    EXPECT_EQ(SettledGold(), 70);
    EXPECT_EQ(Held(Wood), 0);
    EXPECT_TRUE(Partners::HasPartnerType(20014));
    const auto lines = Opened<RewardResourceUIFormData>().at(0).RewardDataSet;
    // The first line shown is the piece, although gold stands first among the rewards.
    const ResEquipmentData& piece = Require(Registry().GetEquipmentData(lines.at(0).DataID));
    EXPECT_THAT((std::array{piece.DataRowId, piece.QualityLevel, piece.StrengthenLevel, piece.PropertiesLevel(),
                            piece.SlotCount()}),
                ElementsAre(Armour, 1, 2, 3, 4));
}

TEST_F(Tasks, TheRedPointWaitsForTheHandInsAndLeavesARebirthToThePlayer) {
    // With daily tasks still locked, only the main task can raise the red point.
    ASSERT_FALSE(::orv::Tasks::IsDailyUnlocked());
    SetMainTask(Requirement::Null, {}, {{TaskRewardType::Gold, 0, 1}});
    DRTaskMain& row = Edit(Tables().GetTaskMain(State().CurrentTaskMainID()));
    row.TaskRequirementResSet = {{ResType::GeneralRes, Wood, 2}};
    const Heard<RequestUpdateTaskRedPointTipEventArgs> told;
    const auto shown = [] {
        ::orv::Tasks::UpdateRedPoint();
        return State().IsShowTaskRedPointTip();
    };
    Bag::AddGeneralResToBag(Wood, 1, false);
    EXPECT_FALSE(shown());
    Bag::AddGeneralResToBag(Wood, 1, false);
    EXPECT_TRUE(shown());
    // A rebirth resets progress, so the point stays off even though the hand-ins are complete.
    row.TaskRewardResSet.push_back({TaskRewardType::Samsara, 0, 1});
    EXPECT_FALSE(shown());
    row.TaskRewardResSet.pop_back();
    Write().CurrentTaskMainConfirmFinished() = true;
    EXPECT_FALSE(shown());
    // Four calls of the helper give four events, including the last, where the value does not
    // change.
    EXPECT_EQ(told.Records.size(), 4u);
}

TEST_F(Tasks, EachRewardIsPaidOnce) {
    Gold() = 0;
    Write().CurrentTaskMainID() = Tables().MaxTaskMainID;
    SetMainTask(Requirement::KillEnemyCount, {1}, {{TaskRewardType::Gold, 0, 1}});
    DRTaskDaily& daily = Edit(Tables().GetTaskDailySet(0).at(0));
    daily.Requirement = Requirement::KillEnemyCount;
    // Without a hand-in, the one kill is all that the daily task needs.
    daily.TaskRequirementRes.reset();
    daily.TaskRewardResSet = {{TaskRewardType::Gold, 0, 10}};
    Edit(Tables().GetEquipment(Helmet)).CollectReward = 100;
    AddPiece();
    // The second round repeats every claim and must add nothing.
    for (int round = 0; round < 2; ++round) {
        Fire<EnemyDeathEventArgs>();
        Fire<RequestTaskMainConfirmFinishEventArgs>();
        Fire<RequestConfirmFinishTaskDailyEventArgs>(daily.Id);
        // The armour was not collected, so its claim must pay nothing in either round.
        for (const int row : {Helmet, Armour}) Fire<RequestClaimEquipmentCollectRewardEventArgs>(row);
    }
    // 1 from the main task, 10 from the daily one and 100 from the collection. The different
    // digits show which reward is missing or paid twice.
    EXPECT_EQ(SettledGold(), 111);
    EXPECT_EQ(State().CurrentTaskMainRequirementCount(), 1);
    EXPECT_EQ(::orv::Tasks::GetTaskDailyDataSet().at(0).CachedRequirementCount, 1);
}

TEST_F(Tasks, RebirthWaitsForTheLastMapAndForRest) {
    SetMainTask(Requirement::Null, {}, {{TaskRewardType::Samsara}});
    const auto confirm = [] { Fire<RequestTaskMainConfirmFinishEventArgs>(); };
    confirm();
    // Records the last dungeon map as cleared at the highest difficulty. That removes the first
    // obstacle, so the next attempt meets the second one.
    State().SetMapChallengeData(7, Tables().MaxDifficultyLevel, 1);
    confirm();
    // 99 is above the table and ends at the highest level.
    Fire<RequestSetDifficultyLevelEventArgs>(99);
    confirm();
    using testing::StartsWith;
    EXPECT_THAT(TakeTips(), ElementsAre(StartsWith(Localize("NeedFinish")),
                                        StartsWith(Localize("NeedShopLevelNeedDifficultyLevel")),
                                        Localize("Busy, please stop and try again")));

    // Stands for the hero at rest. It was the last condition, so the next attempt goes through.
    MyGameEntry::DataNode->SetData(Constant::DataNodeKey::BattleMapUIPanelStatus, true);
    confirm();
    EXPECT_EQ(State().SamsaraCount(), 1);
    EXPECT_EQ(State().CurrentHeroDifficultyLevel(), 0);
    // Rebirth sets the current difficulty back to 0 but keeps the highest one reached.
    EXPECT_EQ(State().CurrentHeroMaxDifficultyLevel(), Tables().MaxDifficultyLevel);
    EXPECT_THAT(State().GetAllChallengeDataSet(), IsEmpty());
}

TEST_F(SideJobs, AnExplorationKeepsItsLevelsAndItsFindsUntilTheyFit) {
    constexpr auto stamina = PaoPaoPropertiesType::ExplorationStamina;
    MapExplorationData& trip = Write().MapExploration();
    Fire<RequestDeblockExplorationMapEventArgs>(2);
    ExpectTip("PleaseDeblockPreviousMap");
    Fire<RequestGotoMapExplorationEventArgs>();
    ExpectTip("ExplorationMapResNotEnough");

    // One map for each of the two trips below.
    Bag::AddGeneralResToBag(KnownRows::TreasureMapID, 2, false);
    Fire<RequestGotoMapExplorationEventArgs>();
    Fire<RequestStopMapExplorationEventArgs>();
    // A trip stopped before it found anything goes straight back to idle, with no claim in
    // between.
    EXPECT_EQ(trip.ExplorationStatus, ExplorationStatusType::Idle);
    Fire<RequestGotoMapExplorationEventArgs>();
    Gold() = Tables().GetPaoPao(1)->UpgradeExplorationStaminaConsume;
    Fire<RequestUpgradePaoPaoPropertiesEventArgs>(stamina);
    // The upgrade counts for later trips. The running one keeps the level copied at its start.
    EXPECT_EQ(trip.PaoPaoProperteisSet[stamina], 2);
    EXPECT_EQ(trip.CachedPaoPaoProperteisSet[stamina], 1);

    trip.Gold = 9;
    // One unit more than a grid holds, so the finds need two grids. The failed claim must leave
    // them in place for the second one.
    trip.RewardDataSet[Wood] = Config().GridMaxUnitCapacity + 1;
    Fire<RequestStopMapExplorationEventArgs>();
    FillBag(1);
    Fire<RequestClaimMapExplorationRewardEventArgs>();
    ExpectTip(NoRoomTip);
    Bag::ConsumeResDataByDataRowID(Helmet, 1);
    Fire<RequestClaimMapExplorationRewardEventArgs>();
    EXPECT_EQ(Held(Wood), Config().GridMaxUnitCapacity + 1);
    EXPECT_EQ(SettledGold(), 9);
}

TEST_F(SideJobs, TheSuitAndTheArrowsStopAtZero) {
    Heard<DivingdeDurabilityChangedEventArgs> wear;
    Heard<FishArrowCountChangedEventArgs> shots;
    // The suit is still full, so this repair must raise no event; the count of wear events below
    // would show it.
    Fire<RequestRepairDivingdeDurabilityEventArgs>();
    for (int round = 0; round < 12; ++round) {
        // From 1 the suit goes to 0.7, 0.4, 0.1 and then 0 instead of -0.2. That makes four
        // events, and the other eight rounds change nothing.
        Fire<RequestConsumeDivingdeDurabilityEventArgs>(0.3f);
        Fire<RequestConsumeFishArrowEventArgs>();
    }
    EXPECT_EQ(wear.Records.size(), 4u);
    // The ten arrows are gone after ten rounds, and the last two rounds raise no event.
    EXPECT_EQ(shots.Records.size(), 10u);
}

TEST_F(SideJobs, RepairsAndArrowsArePaidAtTheBoatsPricesOrNotGiven) {
    const DRPigboatLevel& boat = *Tables().GetPigboatLevel(State().PigboatLevel());
    Write().DivingdeDurability() = 0.5f;
    // The price covers only the missing share, here half of a full repair.
    const std::int64_t repair = ToInt64(0.5f * static_cast<float>(boat.RepairDivingdePrice));
    // A price of 0 would make the refusal below meaningless, since nothing could be too little.
    ASSERT_GT(repair, 0);
    ASSERT_EQ(Prices::RepairDivingde(), repair);

    Gold() = repair - 1;
    Fire<RequestRepairDivingdeDurabilityEventArgs>();
    EXPECT_EQ(State().DivingdeDurability(), 0.5f);
    Gold() = repair;
    Fire<RequestRepairDivingdeDurabilityEventArgs>();
    EXPECT_EQ(State().DivingdeDurability(), 1);
    EXPECT_EQ(Gold(), 0);

    const int arrows = State().FishArrowCount();
    // One coin short of three arrows: the purchase is refused as a whole, not cut down to two.
    Gold() = 3 * boat.BuyFishArrowPrice - 1;
    Fire<RequestAddFishArrowEventArgs>(3);
    EXPECT_EQ(State().FishArrowCount(), arrows);
    Gold() = 3 * boat.BuyFishArrowPrice;
    Fire<RequestAddFishArrowEventArgs>(3);
    EXPECT_EQ(State().FishArrowCount(), arrows + 3);
    EXPECT_EQ(Gold(), 0);
    // No count, or one below it, buys nothing and sells nothing back.
    for (const int count : {0, -2}) Fire<RequestAddFishArrowEventArgs>(count);
    EXPECT_EQ(State().FishArrowCount(), arrows + 3);
    EXPECT_EQ(Gold(), 0);
}

}  // namespace
}  // namespace orv
