// Maps, progress along them, and what falls on the way.
#include <set>

#include "data/MapRandonEventComponent.h"
#include "state/Bag.h"
#include "state/DailyRewards.h"
#include "state/Economy.h"
#include "state/HeroValues.h"
#include "state/KnownRows.h"
#include "state/Partners.h"
#include "state/RandomEventMemory.h"
#include "state/Souls.h"
#include "state/StateTest.h"
#include "state/Writable.h"

namespace orv {
namespace {

// Plays maps from node to node and checks what a run keeps and what ends it. Tests bring the hero
// to a known state with the fixture's helpers, fire the event under test and compare one list of
// gathered values before and after. That list is compared by position, so its order and the
// expected numbers in the tests must change together. Table rows are edited where a chance has to
// become certain.
class TheRun : public StateTest {
protected:
    static const std::vector<MapNodeData>& Nodes() { return State().CurrentHeroData().MapData.DataSet; }
    static void Advance() { Fire<HeroMoveToNextMapFinishedEventArgs>(); }
    // A map starts at index 0, so the loop must advance once before it tests the index. It ends
    // when the index is 0 again, that is, at the start of the next map.
    static void FinishMap(float seconds = 60) {
        Write().CurrentMapChallengeTime() = seconds;
        do Advance();
        while (State().CurrentMapIndex() > 0);
    }
    // Gives every value listed by Gathered() something to lose. A partner must be selected,
    // because its data is dereferenced.
    static void Gather() {
        Fire<RequestAddSoulEventArgs>();
        Souls::AutoSoulSacrifice();
        Fire<RequestSelectScrollEventArgs>(PropertiesScrollType::HpScroll);
        Fire<RequestAddCachedEnemyCountEventArgs>(3);
        State().AddHeroTimeBuff({1, {}, 100});
        Write().GetSelectedPartnerData()->Level = 3;
    }
    /// Souls, invested souls, scrolls, kills, buffs and the partner's level.
    static std::vector<int> Gathered() {
        return {Souls::CurrentHeroSoul(),
                Souls::CurrentHeroSoul() - Souls::GetSurplusSoulCount(),
                HeroValues::GetScrollCount(PropertiesScrollType::HpScroll),
                State().CachedEnemyCount(),
                Count(State().HeroBuffSet()),
                Partners::GetSelectedPartnerData()->Level};
    }
};

TEST_F(TheRun, EveryMapKeepsItsShapeAtEveryDifficulty) {
    // 100 draws, 20 for each of the difficulties 0 to 4.
    for (int draw = 0; draw < 20 * 5; ++draw) {
        for (const auto& [number, row] : Tables().AllMapSet) {
            // The difficulty is written to the hero and kept as the index for the row's limits, so
            // both always agree.
            const int difficulty = Write().CurrentHeroDifficultyLevel() = draw % 5;
            State().FillMapData(Write().CurrentHeroData(), number);
            ASSERT_THAT(Count(Nodes()), testing::AllOf(testing::Ge(row->MinNodeCount[difficulty]),
                                                       testing::Le(row->MaxNodeCount[difficulty])));
            ASSERT_EQ(Nodes().front().Node, MapNodeType::Stronghold);
            // The closing node's id follows from the map number: 45001 for map 0, 45008 for map 7.
            ASSERT_EQ(Nodes().back().NodeID, 45001 + number);
            std::set<int> events;
            for (int index = 1; index < Count(Nodes()); ++index) {
                const MapNodeData &node = Nodes()[index], &previous = Nodes()[index - 1];
                // The first nodes hold nothing but enemies. With a limit of 3, nodes 1 and 2 must
                // be enemies and node 3 may be something else.
                ASSERT_TRUE(node.Node == MapNodeType::Enemy || index >= row->RandomOriginEmptyCount[difficulty]);
                // Two random maps in a row must not look the same.
                ASSERT_TRUE(node.Map != MapType::RandomMap || previous.Map != MapType::RandomMap ||
                            node.MapFacadeID != previous.MapFacadeID);
                if (node.Node != MapNodeType::RandomEvent) continue;
                // The insertion fails for an id already present, so this proves that no event
                // occurs twice on a map.
                ASSERT_TRUE(events.insert(node.NodeID).second);
                ASSERT_LE(MyGameEntry::MyMapRandomEvent->GetRandomEventBase(node.NodeID)->DeblockMapNumber, number);
            }
            ASSERT_GE(Count(events), row->MinEventCount[difficulty]);
        }
    }
}

TEST_F(TheRun, TablesTooSmallToDrawFromStillGiveAMap) {
    DRMap& row = Edit(&MapRow(0));
    row.MaxRandomMapCount[0] = 1;
    // Exactly 100 nodes, while events and mystical maps are asked for 200 times each. Filling has
    // to stop when the nodes run out, and the closing node must still be the last, at index 99.
    row.MinNodeCount[0] = row.MaxNodeCount[0] = 100;
    row.MinEventCount[0] = row.MaxEventCount[0] = row.MinMysticalMapCount[0] = row.MaxMysticalMapCount[0] = 200;
    Fire<RequestResetAllMapDataEventArgs>();
    EXPECT_EQ(Nodes().at(99).NodeID, 45001);
    // Asking for more offers than the table has must end, with no more than its rows.
    EXPECT_LE(DailyRewards::GetDealerResSet(1000).size(), Tables().AllDealerSet.size());
}

TEST_F(TheRun, AnUnclearedNodeIsEnteredAgainAfterALoad) {
    Advance();
    ASSERT_EQ(State().CurrentMapStatus(), MapStatusType::Null);
    Reload();
    // The node was entered but not cleared, so the load puts the hero back on the one before it,
    // which counts as finished.
    EXPECT_EQ(State().CurrentMapIndex(), 0);
    EXPECT_EQ(State().CurrentMapStatus(), MapStatusType::Finished);
}

TEST_F(TheRun, TheLastDungeonMapRaisesTheDifficultyAndEndsTheRun) {
    // Asks for map 5 to be finished once; the check further down expects exactly one count after
    // the whole run.
    SetMainTask(TaskRequirementType::FinishMap, {5, 1});
    Gather();
    FinishMap(50);
    EXPECT_TRUE(State().AutoUploadArchive());
    Fire<RequestSetAutoUploadArchiveStatusEventArgs>(false);
    while (State().CurrentMapNumber() < 7) FinishMap();
    // Seven finished maps take nothing away: gathered values last as long as the run does.
    EXPECT_THAT(Gathered(), ElementsAre(10, 10, 1, 3, 1, 3));
    EXPECT_EQ(State().CurrentMaxDifficultyLevelMapNumber(), 7);

    // Finishes map 7, the last of the dungeon, and leads to map 0 one difficulty higher.
    FinishMap();
    EXPECT_EQ(State().CurrentMapNumber(), 0);
    EXPECT_EQ(State().CurrentHeroDifficultyLevel(), 1);
    EXPECT_EQ(State().CurrentMaxDifficultyLevelMapNumber(), 0);
    EXPECT_THAT(Gathered(), ElementsAre(0, 0, 0, 0, 0, 1));
    EXPECT_EQ(State().CurrentTaskMainRequirementCount(), 1);
    // Switched off by hand after the first map, the upload must not be switched on again by later
    // ones.
    EXPECT_FALSE(State().AutoUploadArchive());

    // -1 is below the range and ends at difficulty 0, so the next map is timed there.
    Fire<RequestSetDifficultyLevelEventArgs>(-1);
    FinishMap(51);
    // 51 seconds are slower than the 50 from the start, so the better time stays. The 0 for
    // difficulty 1 shows that the time did not land there.
    EXPECT_EQ(State().GetMapChallengeTime(0, 0), 50);
    EXPECT_EQ(State().GetMapChallengeTime(0, 1), 0);
}

TEST_F(TheRun, ASecondHeroDoesNotLowerTheDifficultyStatistic) {
    // Ends at the highest level. The second hero then chooses 1, which must not replace the larger
    // statistic.
    Fire<RequestSetDifficultyLevelEventArgs>(99);
    Fire<RequestSetCurrentHeroProfessionEventArgs>(HeroProfessionType::Master);
    Fire<RequestSetDifficultyLevelEventArgs>(1);
    EXPECT_EQ(Economy::GetStatisticsValue(StatisticsType::MaxDifficultyLevel), Tables().MaxDifficultyLevel);
}

TEST_F(TheRun, GraceKeepsTheRunAndDeathEndsIt) {
    Gather();
    // Written directly, and large enough to allow revivals.
    Write().CurrentHeroData().MySoulSacrifice.SoulSacrificeSet[SoulSacrificeType::Grace] = 1000;
    Heard<HeroReliveSuccessEventArgs> relives;
    const int allowed = State().SurplusMapGraceReliveCount();
    // Asks once more than allowed. The extra request must not revive the hero.
    for (int death = 0; death <= allowed; ++death) Fire<RequestGraceReliveHeroEventArgs>();
    EXPECT_EQ(Count(relives.Records), allowed);
    EXPECT_EQ(HeroValues::GetScrollCount(PropertiesScrollType::HpScroll), 1);

    Gold() = Write().Hp() = 0;
    RandomEventMemory::SetIsSignDeathCompensate(true);
    RandomEventMemory::SetDeathCompensateLevel(2);
    // The order matters: death first, then the reset of the run, then the revival that restores
    // the health.
    Fire<HeroDeathEventArgs>();
    Fire<HeroDeadResetMapDataEventArgs>();
    Fire<RequestReliveHeroEventArgs>();
    EXPECT_THAT(Gathered(), ElementsAre(0, 0, 0, 0, 0, 1));
    EXPECT_EQ(State().Hp(), HeroValues::MaxHp());
    // Compensation level 2 pays twice the base, on top of 1 coin.
    EXPECT_EQ(SettledGold(), 1 + 2 * MyGameEntry::MyMapRandomEvent->m_randomEvent_35.DeathCompensateLevelBase);
}

TEST_F(TheRun, TheGoHomeScrollLeadsHomeAfterItsWait) {
    // The hero has to be on map 1, because the scroll's target is read from that map's row.
    FinishMap();
    Gather();
    Heard<RequestDelayWaitEventArgs> waits;
    Heard<ShowHeroBackHomeMaskEventArgs> masks;
    Fire<AllowBackHomeEventArgs>(Bag::AddGeneralResToBag(10029, 1, false), 0);
    // The scroll is spent as soon as it is used, before the wait is over.
    EXPECT_EQ(Held(10029), 0);
    // Runs the waiting callback by hand, so the test does not depend on time passing.
    waits.Records.at(0).CallBack();
    ASSERT_EQ(masks.Records.at(0).MapID, MapRow(1).GoHomeScrollMapID);
    Fire<RequestGoToStrongholdResetMapDataEventArgs>(1);
    // Going home resets only the counted kills; the rest of the run's gains stay.
    EXPECT_THAT(Gathered(), ElementsAre(10, 10, 1, 0, 1, 3));
}

TEST_F(TheRun, TheGroundMapNamesWhatIsMissing) {
    const auto tryTheDoor = [] { Fire<RequestGotoGroundMapEventArgs>(); };
    tryTheDoor();
    Fire<RequestSetDifficultyLevelEventArgs>(99);
    tryTheDoor();
    State().SetMapChallengeData(7, Tables().MaxDifficultyLevel, 1);
    tryTheDoor();
    Bag::AddGeneralResToBag(KnownRows::DungeonDoorKeyID, 1, false);
    // With the key in the bag there is no further tip, but the hero stays on map 0 until the
    // door's status is set as well.
    tryTheDoor();
    using testing::StartsWith;
    EXPECT_THAT(TakeTips(), ElementsAre(StartsWith(Localize("DeblockNeedDifficulty")),
                                        Localize("DeblockNeedFinishedMap") + "：" + Localize("MapName_7"),
                                        Localize("NeedDungeonDoorKey")));
    EXPECT_EQ(State().CurrentMapNumber(), 0);

    Fire<RequestSetDungeonDoorStatusEventArgs>(true);
    tryTheDoor();
    EXPECT_EQ(State().CurrentMapNumber(), 8);
    EXPECT_EQ(Held(KnownRows::DungeonDoorKeyID), 0);
}

TEST_F(TheRun, AKillDropsGoldAndUnitsWhileThereIsRoom) {
    constexpr int enemy = 40001;
    DREnemyBaseProperties& row = Edit(Tables().GetEnemyBasePropertiesDataRow(enemy));
    // A certain drop with equal bounds gives exactly 101. Times 1.5 that is 151.5, and the
    // fraction is dropped.
    row.KillRewardGold = {{1, 101, 101}};
    row.GemDropInfoSet = {{1, 1}};
    row.ResDropInfoSet = {{1, 2}};
    // A weight of 0 rules out the first entry, so the gem is the one at index 1.
    Edit(Tables().GetEnemyDropGemDataRow(enemy)).WeightSet = {0, 1};
    Edit(Tables().GetDifficultyLevel(0)).EnemyDropGoldRatio = 1.5f;
    Gold() = 0;
    // The gem takes the single free grid. The two resource units dropped after it find no room and
    // give one tip each.
    FillBag(1);
    Heard<ShowGoldDropEventArgs> coins;
    Fire<RequestExcuteEnemyDropEventArgs>(enemy);
    EXPECT_EQ(Gold(), 151);
    EXPECT_EQ(coins.Records.at(0).Gold, 151);
    EXPECT_EQ(Held(Tables().AllGemInfoSet[1].DataRowID), 1);
    EXPECT_THAT(TakeTips(), ElementsAre(Localize(NoRoomTip), Localize(NoRoomTip)));
}

TEST_F(TheRun, SoulsAndScrollsStopAtTheMapsMaximum) {
    DRMap& row = Edit(&MapRow(0));
    row.EnemyDropSoulProbability[0] = row.EnemyDropScrollProbability[0] = 1;
    row.MaxDropSoulCount[0] = row.MaxDropScrollCount[0] = 2;
    // Answers the selection panel as a player would. Without an answer no scroll would be counted.
    Listener panel;
    panel.Subscribe<RequestShowScrollSelectPanelEventArgs>(
        [] { Fire<RequestSelectScrollEventArgs>(PropertiesScrollType::HpScroll); });
    for (int kill = 0; kill < 4; ++kill) {
        Fire<RequestDropSoulEventArgs>();
        Fire<RequestDropScrollEventArgs>();
    }
    // Four kills with certain drops stop at two souls and two scrolls. The souls are already
    // invested, although nothing here asks for it.
    EXPECT_THAT(Gathered(), ElementsAre(2, 2, 2, 0, 0, 1));
}

TEST_F(TheRun, ARandomRewardStaysBelowItsMaximumAndIsShownOnlyWhenGiven) {
    std::set<std::int64_t> counts;
    for (int draw = 0; draw < 20; ++draw)
        Fire<RequestExcuteRandomRewardEventArgs>(std::vector<RandomRewardData>{{1, ResType::Gem, Ruby, 1, 3}});
    FillBag();
    Fire<RequestExcuteRandomRewardEventArgs>(std::vector<RandomRewardData>{{1, ResType::Equipment, Helmet, 1, 1}});
    ExpectTip(NoRoomTip);
    for (const RewardResourceUIFormData& shown : Opened<RewardResourceUIFormData>()) {
        EXPECT_EQ(shown.RewardDataSet.at(0).Reward, RewardType::InlayGem);
        counts.insert(shown.RewardDataSet[0].Count);
    }
    // The upper bound 3 is exclusive, so only 1 and 2 appear, and twenty draws are enough to see
    // both.
    EXPECT_THAT(counts, ElementsAre(1, 2));
}

}  // namespace
}  // namespace orv
