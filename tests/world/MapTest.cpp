/*
 * Plays the world map in the running game and checks where the hero ends up, what the map shows
 * and what the state keeps. MapTest adds helpers for doors, camps and deaths to AdventureTest, and
 * DroppedScrollTest builds on it with a camp that surely drops a scroll. A test lays nodes ahead
 * of the hero, sets power or table rows, and then moves on by doors, auto battle, jumps or
 * relaunches. Heard collects events from its construction on, so it has to be declared before the
 * action it watches. Doors cost power, which tests set by hand to let a walk run or to stall it.
 */
#include <gmock/gmock.h>

#include "battle/EnemyBaseEntity.h"
#include "events/BagEvents.h"
#include "events/BattleEvents.h"
#include "events/SideJobEvents.h"
#include "events/WorkshopEvents.h"
#include "framework/LocalizationComponent.h"
#include "state/Access.h"
#include "state/Bag.h"
#include "state/Economy.h"
#include "state/HeroValues.h"
#include "state/KnownRows.h"
#include "state/Writable.h"
#include "world/AdventureTest.h"
#include "world/MapItem.h"

namespace orv {
namespace {

class MapTest : public AdventureTest {
protected:
    /// "Map_3/Road_1", say. Fails when more than one is shown.
    std::string ShownFacade() {
        // With no door at all, at(0) throws and ends the test. The count check alone only records
        // a failure.
        const std::vector<Node*> doors = Game().FindAll("m_doorRight");
        EXPECT_EQ(doors.size(), 1u);
        const Node& facade = *doors.at(0)->Parent();
        return facade.Parent()->Name() + "/" + facade.Name();
    }
    // Only the sprite Door_0 counts as shut; the door is taken for open with whatever other sprite
    // it shows.
    bool RightDoorIsOpen() {
        return Game().Require("m_sprBody").Require<SpriteRenderer>().GetSprite().Name() != "Door_0";
    }

    void JumpTo(int mapNumber) {
        Fire<RequestDebugGoStrongholdEventArgs>(mapNumber);
        AwaitIdle();
    }
    // Counts only moves that succeed after the call, since the recorder is made here. True comes
    // back at the first move, false only after the full time, so a negative check always costs all
    // its seconds.
    bool AdvancesWithin(float seconds) {
        const Heard<HeroMoveToNextMapSuccessEventArgs> moved;
        return Game().WaitFor([&] { return !moved.Records.empty(); }, seconds);
    }
    /// Enters a camp, and answers its enemy before the fight begins.
    EnemyBaseEntity& EnterCamp() {
        // Both recorders must exist before the door is taken, because the enemy is shown and the
        // hero arrives during that walk.
        const Heard<ShowEnemySuccessEventArgs> shown;
        const Heard<HeroMoveEndEventArgs> arrived;
        PlaceNext(MapNodeType::Enemy, 40001);
        TakeDoor();
        Game().WaitFor([&] { return !arrived.Records.empty(); });
        // Throws if no enemy was shown. The recorder ends with this method, but the reference is
        // to the enemy itself and not to the record.
        return *shown.Records.at(0).Enemy;
    }
    // Serves both as the argument of the use request and as the row under which the bag counts the
    // scroll.
    static constexpr int GoHomeScroll = 10029;
    static void ReadGoHomeScroll() { Fire<RequestUseConsumableByFunctionSlotEventArgs>(GoHomeScroll); }
    // The damage is high enough to kill even a hero who went through MakeHeroMighty, which the
    // double knock-out test relies on.
    static void KillHero() { Fire<RequestDamageHeroEventArgs>(nullptr, -1, 100000000); }
};

TEST_F(MapTest, DoorTapsLeadThroughAWholeMapToTheNextStronghold) {
    MakeHeroMighty();
    PlaceNext(MapNodeType::Dealer);
    // Taken after the dealer is placed, so the copy includes it. Entry 0 is the stronghold where
    // the hero stands, which is why the walk starts at 1. With 10 nodes the loop takes 9 doors and
    // the tenth leads to the next map, so the number of doors equals the number of nodes.
    const std::vector<MapNodeData> nodes = Nodes();
    const int steps = Count(nodes);
    Write().Power() = Tables().GameConfig->MaxPowerTopLimit;
    EXPECT_EQ(ShownFacade(), "Map_0/Stronghold");
    EXPECT_EQ(State().Hero()->GetNode().WorldPosition(), (Vec2{0, -3.5f}));

    for (int index = 1; index < steps; ++index) {
        // A fatal failure inside a helper ends only that helper, so the macro is needed to stop
        // the test as well.
        ASSERT_NO_FATAL_FAILURE(TakeDoor());
        const MapNodeData& node = nodes[index];
        // A dealer has a facade of its own, while the other nodes show the road picked by their
        // MapFacadeID.
        EXPECT_EQ(ShownFacade(),
                  node.Node == MapNodeType::Dealer ? "Map_0/Dealer" : Format("Map_0/Road_{0}", node.MapFacadeID));
        // Read before the map is idle: at this point a camp must still be shut by its enemy, and
        // the other nodes must already be open. After the wait below, the fight is over and a camp
        // has to be open too.
        EXPECT_EQ(RightDoorIsOpen(), node.Node != MapNodeType::Enemy);
        ASSERT_NO_FATAL_FAILURE(AwaitIdle());
        Game().Wait(0.5f);
        EXPECT_TRUE(RightDoorIsOpen());
    }
    // One hit point is left, so that full health behind the door can be put down to reaching the
    // stronghold. It is checked before AwaitIdle, so the healing must have happened when TakeDoor
    // returns.
    HeroValues::SetHpValue(1, true);
    TakeDoor();
    EXPECT_EQ(State().Hp(), HeroValues::MaxHp());
    AwaitIdle();

    // Expected totals are counted from the copied nodes, so the checks hold for whatever mix of
    // nodes the map was given.
    const auto count = [&](MapNodeType kind) { return std::ranges::count(nodes, kind, &MapNodeData::Node); };
    EXPECT_EQ(ShownFacade(), "Map_1/Stronghold");
    EXPECT_EQ(Economy::GetStatisticsValue(StatisticsType::AddUpRunMap), steps);
    EXPECT_EQ(Economy::GetStatisticsValue(StatisticsType::AddUpConsumePower), steps);
    EXPECT_EQ(Economy::GetStatisticsValue(StatisticsType::AddUpKillEnemy), count(MapNodeType::Enemy));
    EXPECT_EQ(Economy::GetStatisticsValue(StatisticsType::AddUpRandomEvent), count(MapNodeType::RandomEvent));
    EXPECT_EQ(Economy::GetStatisticsValue(StatisticsType::AddUpMysticalMap), count(MapNodeType::Dealer));
    EXPECT_TRUE(WasLogged(Localize("RunIntoEnemy") + ":" + Localize("Enemy_45001")));
}

TEST_F(MapTest, ArrivalMessagesNameTheEntitiesByTheRuleOfEachKind) {
    // A key that exists but has an empty text, which stands for an entity without a name.
    LocalizationComponent::Instance().AddRawString("UnspokenName", "");
    const std::string enemy = Localize("RunIntoEnemy"), event = Localize("RunIntoRandomEvent");
    struct Case {
        MapNodeType node;
        int id;
        std::string nameKey, message;
    };
    // The kinds differ when the name is empty: the enemy message drops its colon, the event
    // message keeps it.
    const Case cases[] = {
        {MapNodeType::Enemy, 40001, "Enemy_40001", enemy + ":" + Localize("Enemy_40001")},
        {MapNodeType::Enemy, 40001, "UnspokenName", enemy},
        {MapNodeType::RandomEvent, 50001, "RandomEvent_1_Title", event + ":" + Localize("RandomEvent_1_Title")},
        {MapNodeType::RandomEvent, 50001, "UnspokenName", event + ":"},
    };
    MakeHeroMighty();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Edits the shared table row in place. The first two cases use the same row, so the
        // shipped key is put back at the end of each round.
        std::string& name = const_cast<DREntity*>(Tables().GetEntity(c.id))->LanguageName;
        const std::string shipped = std::exchange(name, c.nameKey);
        // Each walk costs power, and a message from an earlier round could satisfy the check, so
        // both are reset before walking.
        Write().Power() = 100;
        m_messages->Records.clear();
        WalkTo(c.node, c.id);
        EXPECT_TRUE(WasLogged(c.message));
        name = shipped;
    }
}

TEST_F(MapTest, AutoBattleCrossesMapsUntilALockedStrongholdAndThenRaisesTheDifficulty) {
    MakeHeroMighty();
    const int locked = 3;
    // Puts the third map's demand above the hero's present difficulty. This has to be done before
    // auto battle gets there.
    const_cast<DRMap*>(Tables().GetMapDataRow(locked))->DeblockNeedDifficultyLevel = 1;
    SetAutoBattle(true);
    ASSERT_TRUE(Game().WaitFor([&] { return State().CurrentMapNumber() == locked; }, 900));
    EXPECT_FALSE(AdvancesWithin(15));
    EXPECT_FALSE(RightDoorIsOpen());

    // Auto battle is switched off so that the taps alone decide. The door now asks for a
    // confirmation instead of leading on, and confirming it raises the difficulty and restarts at
    // map 0.
    SetAutoBattle(false);
    Game().Tap("m_btnDoor");
    Game().Tap(Game().Until("m_btnBackGroundConfirm"));
    AwaitIdle();
    EXPECT_EQ(State().CurrentHeroDifficultyLevel(), 1);
    EXPECT_EQ(ShownFacade(), "Map_0/Stronghold");
}

TEST_F(MapTest, TheStoryWaitsForATapOrForAutoBattle) {
    Game().Tap("m_btnDoor");
    Game().Until("m_btnBackGroundStory");
    // Position 0 means that the text starts with the story; whatever follows it is left unchecked.
    EXPECT_EQ(Game().TextOf("m_txtBackGroundStory").find(Localize("Map_0_BackGroundStory")), 0u);
    EXPECT_FALSE(AdvancesWithin(5));
    SetAutoBattle(true);
    // No wait stands before these checks, so the story must be closed and the hero counted one
    // node further once SetAutoBattle returns.
    EXPECT_EQ(State().CurrentMapIndex(), 1);
    EXPECT_FALSE(Game().Find("m_btnBackGroundStory"));
}

TEST_F(MapTest, TheCountDownTellsTheSecondsAndTheStopOptionEndsIt) {
    const int delay = Tables().GameConfig->AutoBattleDelayTime;
    SetAutoBattle(true);
    // One and a half seconds lie in the middle of a second, so a frame more or less does not
    // matter. With a delay of 10 the tip must read 9.
    Game().Wait(1.5f);
    EXPECT_EQ(Game().Require("m_txtAutoBattleTip").Require<Text>().GetText(),
              Localize("AutoBattleDelayTimeTip", delay - 1));

    Fire<RequestSetEnterStrongholdStopAutoBattleEventArgs>(true);
    // Power comes back meanwhile, which must not override the option.
    Write().Power() = Tables().GameConfig->MaxPowerTopLimit - 5;
    EXPECT_FALSE(AdvancesWithin(30));
}

TEST_F(MapTest, AutoBattleThatRanOutOfPowerGoesOnAtHalfPower) {
    Write().Power() = 0;
    SetAutoBattle(true);
    EXPECT_FALSE(AdvancesWithin(30));
    EXPECT_EQ(LastTip(), Localize("PowerNotEnough"));

    // Half the limit is already enough. Auto battle is not switched on again, so the walk has to
    // resume from the change of power alone.
    Write().Power() = Tables().GameConfig->MaxPowerTopLimit / 2;
    EXPECT_TRUE(AdvancesWithin(20));
}

TEST_F(MapTest, OpeningAnEventForgetsTheAdvanceThatWaitedForPower) {
    WalkTo(MapNodeType::RandomEvent, 50008);
    // Power is gone before auto battle starts, so its advance is left waiting. Opening the event
    // must drop that wait, and the half limit that resumes the walk in the test above must then
    // have no effect.
    Write().Power() = 0;
    SetAutoBattle(true);
    Game().Tap("BtnSelect");
    Game().Tap(Game().Until("m_btnRefuse"));
    Write().Power() = Tables().GameConfig->MaxPowerTopLimit / 2;
    EXPECT_FALSE(AdvancesWithin(30));
}

TEST_F(MapTest, AutoBattleGoesOnAfterADoubleKnockOutAndARevival) {
    MakeHeroMighty();
    // No scroll may drop: closing the choice would try the door again.
    for (float& chance : const_cast<DRMap*>(Tables().GetMapDataRow(0))->EnemyDropScrollProbability) chance = 0;
    Write().DeathStopAutoBattleStatus() = true;
    const EnemyBaseEntity& enemy = EnterCamp();
    SetAutoBattle(true);
    // The enemy has to be dead before the hero is killed, and the camp must then still be cleared
    // while the hero lies dead.
    ASSERT_TRUE(Game().WaitFor([&] { return enemy.IsDeath(); }));
    KillHero();
    ASSERT_TRUE(Game().WaitFor([&] { return !Map().HasEnemy(); }));
    ASSERT_TRUE(State().IsHeroDead());

    // The panel is closed without its confirm button, which would lead home. The revived hero thus
    // stays in the camp at node 1, and auto battle must take him to node 2.
    Fire<RequestCloseBackGroundPanelUIEventArgs>();
    Fire<RequestReliveHeroEventArgs>();
    EXPECT_TRUE(AdvancesWithin(10));
    EXPECT_EQ(State().CurrentMapIndex(), 2);
}

TEST_F(MapTest, DeathLeadsBackToTheOriginWithoutDrops) {
    const Heard<RequestDropScrollEventArgs> drops;
    EnterCamp();
    KillHero();
    Game().Tap(Game().Until("m_btnBackGroundConfirm"));
    AwaitIdle();
    EXPECT_EQ(ShownFacade(), "Map_0/Stronghold");
    EXPECT_EQ(State().Hp(), HeroValues::MaxHp());
    EXPECT_TRUE(drops.Records.empty());
    // The stronghold has to show one set of four again, neither missing nor doubled after the
    // return.
    EXPECT_EQ(Game().FindAll("NPCBase").size(), 4u);
}

TEST_F(MapTest, TheGoHomeScrollCountsDownAndMayBeCancelled) {
    Bag::AddGeneralResToBag(GoHomeScroll, 2, false);
    const int scrolls = Bag::GetBagResCountByDataRowID(GoHomeScroll);
    ReadGoHomeScroll();
    EXPECT_FALSE(Game().Find("m_goWaitPanel")) << "at home already";

    WalkTo(MapNodeType::RandomEvent, 50008);
    ReadGoHomeScroll();
    // The first text is kept because 1.1 seconds cross a full second at whatever point the
    // countdown stands, so the text must have changed.
    const std::string first = Game().TextOf("m_txtWaitPanel");
    Game().Tap("m_btnDoor");
    Game().Wait(1.1f);
    EXPECT_NE(Game().TextOf("m_txtWaitPanel"), first);
    Game().Tap("m_goWaitPanel/m_btnCancel");
    // Staying at node 1 for 20 seconds shows two things: the cancelled scroll does not fire late,
    // and the door tap made during the countdown did not move the hero.
    Game().Wait(20);
    EXPECT_EQ(State().CurrentMapIndex(), 1);

    // An event that is opened meanwhile must not leave its dialog behind.
    ReadGoHomeScroll();
    // Raises the click on the button itself instead of tapping the screen, while the countdown is
    // running.
    Game().Require("BtnSelect").Require<Button>().Clicked();
    Game().Until("m_btnAgree");
    ASSERT_TRUE(Game().WaitFor([] { return State().CurrentMapIndex() == 0; }));
    AwaitIdle();
    EXPECT_EQ(ShownFacade(), "Map_0/Stronghold");
    // Three readings may cost only two scrolls. The sum is checked, not which of the readings was
    // free.
    EXPECT_EQ(Bag::GetBagResCountByDataRowID(GoHomeScroll), scrolls - 2);
    WalkTo(MapNodeType::Dealer);
}

TEST_F(MapTest, TheMapIsBusyFromTheCoverUntilTheHeroHasArrived) {
    const Heard<HeroMoveEndEventArgs> arrived;
    Fire<RequestDebugGoStrongholdEventArgs>(1);
    // The request must make the panel busy at once, or this wait would end immediately with no
    // arrival recorded. The count is read at the moment the panel is free again, so the arrival
    // must come first, and once only.
    ASSERT_TRUE(Game().WaitFor([&] { return Map().Panel().PanelStatus(); }));
    EXPECT_EQ(arrived.Records.size(), 1u);
}

TEST_F(MapTest, AClearedCampStaysClearedAfterARelaunch) {
    MakeHeroMighty();
    WalkTo(MapNodeType::Enemy, 40001);
    Quit();
    SetUp();
    EXPECT_EQ(State().CurrentMapIndex(), 1);
    EXPECT_EQ(Economy::GetStatisticsValue(StatisticsType::AddUpKillEnemy), 1);
    // After the relaunch the hero must stand where fights take place, not at an entrance.
    EXPECT_EQ(State().Hero()->GetNode().WorldPosition(), Tables().GameConfig->MapHeroBattlePoint);
    EXPECT_TRUE(RightDoorIsOpen());
}

TEST_F(MapTest, ACampLeftWhileItsEnemyDiesIsClearedAndNotFoughtAgain) {
    MakeHeroMighty();
    const Heard<EnemyDeathEventArgs> died;
    const Heard<HideEnemySuccessEventArgs> hidden;
    EnterCamp();
    const int camp = State().CurrentMapIndex();
    // The two checks pin down the moment between the death and the hiding of the body. If the body
    // were already hidden, leaving would test nothing special.
    ASSERT_TRUE(Game().WaitFor([&] { return !died.Records.empty(); }));
    ASSERT_TRUE(hidden.Records.empty());
    const std::int64_t gold = State().CurrentHeroGold();

    Fire<RequestBackMainEventArgs>();
    StartGame(Game(), HeroProfessionType::Soldier);
    AwaitIdle();
    EXPECT_EQ(State().CurrentMapIndex(), camp);
    EXPECT_EQ(State().CurrentMapStatus(), MapStatusType::Finished);
    EXPECT_EQ(Economy::GetStatisticsValue(StatisticsType::AddUpKillEnemy), 1);
    EXPECT_EQ(died.Records.size(), 1u);
    // Gold was noted after the death, so a higher amount would mean that the same kill paid twice.
    EXPECT_LE(State().CurrentHeroGold(), gold);
    EXPECT_TRUE(RightDoorIsOpen());
}

TEST_F(MapTest, AQuitAsACampsEnemyDiesKeepsTheCampClearedAndPaidOnce) {
    MakeHeroMighty();
    const Heard<EnemyDeathEventArgs> died;
    const Heard<HideEnemySuccessEventArgs> hidden;
    EnterCamp();
    const int camp = State().CurrentMapIndex();
    ASSERT_TRUE(Game().WaitFor([&] { return !died.Records.empty(); }));
    ASSERT_TRUE(hidden.Records.empty()) << "the quit comes before the body is hidden";
    const std::int64_t gold = State().CurrentHeroGold();

    // Unlike the test above, the whole game is ended and set up again, so the cleared camp must
    // come from what was saved. The kill statistic shows that the death was counted once.
    Quit();
    SetUp();
    // Not a node back, with the enemy to fight again: the hero stands in the cleared camp.
    EXPECT_EQ(State().CurrentMapIndex(), camp);
    EXPECT_EQ(State().CurrentMapStatus(), MapStatusType::Finished);
    EXPECT_FALSE(Map().HasEnemy());
    EXPECT_TRUE(RightDoorIsOpen());
    EXPECT_EQ(Economy::GetStatisticsValue(StatisticsType::AddUpKillEnemy), 1);
    EXPECT_LE(State().CurrentHeroGold(), gold);
}

/// A camp on map 0 that always drops a scroll: the first call waits until it has dropped, the second until its
/// choice is open.
class DroppedScrollTest : public MapTest {
protected:
    // Runs after the base has set up the game and before a camp is entered, so the first kill
    // already drops.
    void SetUp() override {
        MapTest::SetUp();
        for (float& chance : const_cast<DRMap*>(Tables().GetMapDataRow(0))->EnemyDropScrollProbability) chance = 1;
    }
    // Returns in the gap between the request for the panel and its opening. The tests that leave
    // or quit depend on catching the drop there.
    void WinCamp() {
        MakeHeroMighty();
        const Heard<RequestShowScrollSelectPanelEventArgs> dropped;
        EnterCamp();
        ASSERT_TRUE(Game().WaitFor([&] { return !dropped.Records.empty(); }));
        ASSERT_FALSE(Map().Panel().IsShowScrollSelectPanel()) << "its marker still fades";
    }
    void AwaitChoice() {
        ASSERT_TRUE(Game().WaitFor([&] { return Map().Panel().IsShowScrollSelectPanel(); }));
    }
    // Throws when no drop is stored, so it may be called only while a choice is pending.
    static std::vector<PropertiesScrollType> Offered() { return State().DroppedScroll().value(); }
    static int Taken() { return Count(State().CurrentHeroData().ScrollData.ScrollDataSet); }
    // Takes the first of the three on offer, which counts as a scroll gained and ends the drop.
    void TakeTheOffer() {
        // The offer has to be read before the tap, because taking a scroll clears the stored drop.
        EXPECT_EQ(Offered().size(), 3u);
        Game().Tap("m_goScrollPanel/m_btnSelect");
        EXPECT_EQ(Taken(), 1);
        EXPECT_EQ(Economy::GetStatisticsValue(StatisticsType::AddUpGetScroll), 1);
        EXPECT_FALSE(State().DroppedScroll());
    }
};

TEST_F(DroppedScrollTest, ADropLeftInFlightForTheMainPageIsOfferedOnReturn) {
    WinCamp();
    Fire<RequestBackMainEventArgs>();
    StartGame(Game(), HeroProfessionType::Soldier);
    AwaitChoice();
    TakeTheOffer();
}

TEST_F(DroppedScrollTest, ADropThatAQuitCatchesInFlightIsOfferedAtTheNextLaunch) {
    WinCamp();
    const int camp = State().CurrentMapIndex();
    Quit();
    StartGame(Game(), HeroProfessionType::Soldier);
    AwaitChoice();
    EXPECT_EQ(State().CurrentMapIndex(), camp);
    TakeTheOffer();
}

TEST_F(DroppedScrollTest, AChoiceWhoseCountdownAQuitCutsShortIsOfferedAgainAsItWas) {
    WinCamp();
    SetAutoBattle(true);
    AwaitChoice();
    const std::vector<PropertiesScrollType> offer = Offered();
    // One second into the countdown nothing may be taken yet, or the quit would have no open
    // choice to interrupt.
    Game().Wait(1);
    ASSERT_EQ(Taken(), 0) << "the countdown still runs";

    Quit();
    StartGame(Game(), HeroProfessionType::Soldier);
    AwaitChoice();
    EXPECT_EQ(Offered(), offer);
    // The same kinds stand on the panels, and auto battle settles the choice.
    std::vector<PropertiesScrollType> shown;
    // The panels may be found in another order than the stored offer, so they are compared without
    // regard to order, while the stored offer itself must match exactly.
    for (Node* panel : Game().FindAll("m_scrollPanelSet")) shown.push_back(panel->Require<ScrollSelectPanel>().Scroll);
    EXPECT_THAT(shown, testing::UnorderedElementsAreArray(offer));
    SetAutoBattle(true);
    ASSERT_TRUE(Game().WaitFor([] { return Taken() == 1; }));
    EXPECT_TRUE(std::ranges::find(offer, State().CurrentHeroData().ScrollData.ScrollDataSet[0].ScrollType) !=
                offer.end());
    EXPECT_FALSE(State().DroppedScroll());
}

TEST_F(MapTest, ACampLeftWhileItsEnemyLivesIsFoughtAgain) {
    const Heard<RequestDropScrollEventArgs> drops;
    // MakeHeroMighty is left out here, so that the enemy outlives the short stay.
    EnterCamp();
    const int camp = State().CurrentMapIndex();
    Fire<RequestBackMainEventArgs>();
    // Made only after leaving, so that the first showing of the enemy is not taken for the second.
    const Heard<ShowEnemySuccessEventArgs> shown;
    StartGame(Game(), HeroProfessionType::Soldier);
    AwaitIdle();
    // Not cleared, the camp is a node ahead again, and its enemy stands there once more.
    EXPECT_EQ(State().CurrentMapIndex(), camp - 1);
    TakeDoor();
    ASSERT_TRUE(Game().WaitFor([&] { return !shown.Records.empty(); }));
    EXPECT_EQ(State().CurrentMapIndex(), camp);
    EXPECT_EQ(State().CurrentMapStatus(), MapStatusType::Null);
    EXPECT_EQ(Economy::GetStatisticsValue(StatisticsType::AddUpKillEnemy), 0);
    EXPECT_TRUE(drops.Records.empty());
    EXPECT_FALSE(RightDoorIsOpen());
}

TEST_F(MapTest, NodesWhoseEntityCannotBeShownAreWalkedThrough) {
    // The five placed nodes fill indices 1 to 5, so index 6 is reached only when all of them have
    // been crossed.
    PlaceNext(MapNodeType::Dealer);
    PlaceNext(MapNodeType::Enemy, 49999);
    PlaceNext(MapNodeType::RandomEvent, 50037);
    // Rows that exist, but of another kind than the node's.
    PlaceNext(MapNodeType::Enemy, 50008);
    PlaceNext(MapNodeType::RandomEvent, 40001);
    const_cast<DREntity*>(Tables().GetEntity(30005))->AssetName = "Missing";
    SetAutoBattle(true);
    EXPECT_TRUE(Game().WaitFor([] { return State().CurrentMapIndex() == 6; }, 90));
    EXPECT_TRUE(Game().Logged().Has("goes on without it"));
    Game().Logged().TakeErrors("Missing");
    // With nothing to name, the event still has its colon and the enemy has none.
    EXPECT_TRUE(WasLogged(Localize("RunIntoRandomEvent") + ":"));
    EXPECT_TRUE(WasLogged(Localize("RunIntoEnemy")));
}

TEST_F(MapTest, AutoBattleTakesTheOpenDungeonDoorToTheGround) {
    const int ground = Tables().MaxDungeonMapCount;
    EXPECT_TRUE(Game().Find("m_goDoorLockTip"));
    // The lock tip goes once the challenge record, the key and the top difficulty are all there.
    // They are tested together, not one by one.
    State().SetMapChallengeData(ground - 1, Tables().MaxDifficultyLevel, 100);
    Bag::AddGeneralResToBag(KnownRows::DungeonDoorKeyID, 1, false);
    Fire<RequestSetDifficultyLevelEventArgs>(Tables().MaxDifficultyLevel);
    EXPECT_FALSE(Game().Find("m_goDoorLockTip"));

    Game().Tap("m_btnDungeonDoor");
    Game().Wait(1);
    EXPECT_FALSE(RightDoorIsOpen());
    // With this option on, auto battle would stop in the stronghold instead of going through the
    // door.
    Write().EnterStrongholdStopAutoBattle() = false;
    SetAutoBattle(true);
    ASSERT_TRUE(Game().WaitFor([&] { return State().CurrentMapNumber() == ground; }));
    // Stopped as soon as the map number is reached, or auto battle could walk on before the facade
    // is read.
    SetAutoBattle(false);
    AwaitIdle();
    EXPECT_EQ(ShownFacade(), Format("Map_{0}/Stronghold", ground));

    // The key is spent, so the door is shut again at home.
    JumpTo(0);
    EXPECT_FALSE(State().OpenDungeonDoor());
    EXPECT_TRUE(RightDoorIsOpen());
}

TEST_F(MapTest, EveryLookThatAMapCanDrawHasAFacade) {
    const std::vector<MapItem*> items = Map().GetNode().GetAllInChildren<MapItem>();
    // Map numbers start at 0, so a highest number of 5 needs six items.
    ASSERT_EQ(Count(items), Tables().MaxMapNumber + 1);
    for (int number = 0; number < Count(items); ++number) {
        // The row holds several counts, and the largest decides. Only the last look is probed:
        // with 4 looks, index 3.
        const int looks = std::ranges::max(Tables().GetMapDataRow(number)->MaxRandomMapCount);
        EXPECT_TRUE(items[number]->FindFacade(MapType::RandomMap, looks - 1)) << number;
    }
}

}  // namespace
}  // namespace orv
