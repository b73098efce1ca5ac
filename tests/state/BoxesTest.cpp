/*
 * Drives the box shop through its request events and checks what each box costs, yields and gives
 * back. The fixture stands in for the shop's widgets: when the state allows a box, it calls the
 * start callback and then the end callback, either at once or when the test asks. The time between
 * the two is the animation, during which the bag may fill, the game may be saved or the player may
 * leave. Payment is taken before the animation, while the box is counted as opened only at its
 * end.
 */
#include "state/Economy.h"
#include "state/Prices.h"
#include "state/StateTest.h"
#include "state/Writable.h"

namespace orv {
namespace {

// Gives every test a hat box at 1,000, a purse of 10,000 and runs of five boxes, so sums can be
// read straight off the purse: one box leaves 9,000, a full run 5,000.
class Boxes : public StateTest {
protected:
    static constexpr EquipPartType Hat = EquipPartType::Hat;

    void SetUp() override {
        StateTest::SetUp();
        m_widgets.Subscribe<AllowOpenTimeBoxEventArgs>([this](const AllowOpenTimeBoxEventArgs& e) {
            e.StartOpenCallBack(e.Number);
            // The event is captured by copy, because in an animated opening this callback runs
            // long after the handler has returned.
            m_endOpening = [e] { e.EndOpenCallBack(e.Number); };
            if (!m_isAnimated) EndOpening();
        });
        m_widgets.Subscribe<AllowOpenPartBoxEventArgs>([this](const AllowOpenPartBoxEventArgs& e) {
            e.StartOpenCallBack(e.Part);
            m_endOpening = [e] { e.EndOpenCallBack(e.Part); };
            if (!m_isAnimated) EndOpening();
        });
        DRShopPartBox& box = Edit(Tables().GetPartBoxDataRow(Hat));
        box.OriginPrice = 1000;
        // With a threshold of 0 the price does not climb, so all five boxes of a run cost the same
        // 1,000.
        box.BuyPriceAddUpCountThreshold = 0;
        Edit(Tables().GetShopLevel(1)).MultiOpenCount = 5;
        Gold() = 10000;
    }

    // Selling comes first, since multi-open cannot be switched on without it. Qualities 0 to 6 are
    // ticked so that the pieces drawn are sold and no result form halts the run.
    static void StartMultiOpen() {
        Fire<RequestSetShopAutoSellStatusEventArgs>(true);
        for (int quality = 0; quality <= 6; ++quality) Fire<RequestSetShopAutoSellQualityLevelStatusEventArgs>(quality);
        Fire<RequestSetShopMultiOpenStatusEventArgs>(true);
        Fire<RequestOpenPartBoxEventArgs>(Hat);
    }
    static std::int64_t BoxesOpened() { return Economy::GetStatisticsValue(StatisticsType::AddUpOpenBox); }
    // Closes the newest result form by its callback, which is what unblocks the shop. At least one
    // form must have been opened.
    void CloseResult() { Opened<EquipmentInfoUIFormData>().back().CloseCallBack({}); }
    // The stored callback is cleared before it runs, so an opening that starts from within it can
    // store its own. Calling this with no opening under way throws.
    void EndOpening() { std::exchange(m_endOpening, nullptr)(); }
    // The bag is filled between start and end, so the box passes its first check for room and
    // fails only when it is to yield. A failed ASSERT leaves this helper alone, not the calling
    // test.
    void OpenWhileTheBagFills(const std::function<void()>& open) {
        m_isAnimated = true;
        open();
        ASSERT_TRUE(m_endOpening);
        FillBag();
        EndOpening();
        ExpectTip(NoRoomTip);
        EXPECT_EQ(BoxesOpened(), 0);
        EXPECT_FALSE(State().IsOpeningBox());
    }

    Listener m_widgets;
    /// Whether a box's opening lasts until EndOpening, as its animation does, rather than ending at once.
    bool m_isAnimated = false;
    // Empty except between a box's start and its end.
    std::function<void()> m_endOpening;
};

TEST(PartBoxPrice, ClimbsInStepsToItsCap) {
    const DRShopPartBox box{
        .OriginPrice = 1000, .BuyPriceAddUpCountThreshold = 5, .BuyPriceAddUpRatio = 0.1f, .MaxBuyPriceRatio = 2};
    // Each full 5 boxes add 10% of the base price: 4 boxes add nothing, 5 add 100 and 25 add 500.
    // At 50 the price meets the cap of twice the base, where 500 boxes leave it too.
    for (const auto& [opened, price] : {std::pair{4, 1000}, {5, 1100}, {25, 1500}, {50, 2000}, {500, 2000}})
        EXPECT_EQ(Prices::PartBox(box, opened), price);
}

TEST_F(Boxes, APartBoxYieldsAWearablePieceAndBlocksUntilItsFormCloses) {
    Fire<RequestOpenPartBoxEventArgs>(Hat);
    // Ignored, as the first box's result form is still open; hence 9,000 is left and not 8,000.
    Fire<RequestOpenPartBoxEventArgs>(Hat);
    EXPECT_EQ(Gold(), 9000);
    const DREquipment& row = RowOf(Require(Registry().GetEquipmentData(Opened<EquipmentInfoUIFormData>().at(0).ResID)));
    EXPECT_EQ(row.Part, Hat);
    EXPECT_EQ(row.EquipmentMaterial, EquipmentMaterialType::PlateArmour);
    EXPECT_EQ(row.DifficultyLevel, 0);
    EXPECT_EQ(State().CachedOpenBoxCount(), 1);

    CloseResult();
    // The next box uses up one of the free boxes and leaves the purse alone.
    Fire<RequestEnableFreeBoxEventArgs>();
    Fire<RequestOpenPartBoxEventArgs>(Hat);
    EXPECT_EQ(BoxesOpened(), 2);
    EXPECT_EQ(Gold(), 9000);
    EXPECT_EQ(State().FreeBoxCount(), Config().FreeBoxAdRewardCount - 1);
}

TEST_F(Boxes, ATimeBoxWaitsForItsTimer) {
    const int number = Tables().AllTimeBoxSet.begin()->first;
    // The ad takes its whole speed-up off the timer and leaves one second, so the first request is
    // still refused. The wait then covers that second.
    Write().MyData().MyShop.AllTimBoxSet[number].Timer = Config().TimeBoxAdAddSpeedTime + 1;
    Fire<RequestAllTimeBoxTimeAddSpeedEventArgs>();
    Fire<RequestOpenTimeBoxEventArgs>(number);
    ExpectTip("TimeBox CDTime did not arrive");
    Wait(1.1f);
    Fire<RequestOpenTimeBoxEventArgs>(number);
    EXPECT_EQ(BoxesOpened(), 1);
    EXPECT_EQ(State().GetTimeBoxTimer(number), Tables().GetTimeBoxDataRow(number)->CDTime);
    // A time box adds to the statistic but not to the count that the shop needs to rise.
    EXPECT_EQ(State().CachedOpenBoxCount(), 0);
}

TEST_F(Boxes, MultiOpenSellsItsBoxesOneByOne) {
    StartMultiOpen();
    // Long enough for one box and too short for the second, which shows that the run is spread
    // over time.
    Wait(0.3f);
    EXPECT_EQ(BoxesOpened(), 1);
    Wait(2);
    EXPECT_EQ(BoxesOpened(), 5);
    // The purse shows only the five prices paid. What the pieces sold for is still pending and
    // appears once it is settled.
    EXPECT_EQ(Gold(), 5000);
    EXPECT_GT(SettledGold(), 5000);
    EXPECT_EQ(Held(MagicLight), 5);
    EXPECT_THAT(Registry().MyResData().AllEquipmentDatas, IsEmpty());
    EXPECT_FALSE(State().IsOpeningBox());
}

TEST_F(Boxes, MultiOpenEndsWhenGoldOrRoomWentDuringItsWait) {
    StartMultiOpen();
    // The run waits before its first box, so the purse can still change after the request. One
    // coin short ends the run with nothing taken.
    Gold() = 999;
    Wait(1);
    EXPECT_FALSE(State().IsOpeningBox());

    Gold() = 1000;
    Fire<RequestOpenPartBoxEventArgs>(Hat);
    FillBag();
    Wait(1);
    EXPECT_EQ(BoxesOpened(), 0);
    EXPECT_EQ(Gold(), 1000);
    EXPECT_FALSE(State().IsOpeningBox());
}

TEST_F(Boxes, AKeptPieceStopsMultiOpenAndSellingOffSwitchesItOff) {
    StartMultiOpen();
    Wait(0.3f);
    // The first piece has been sold by now. With no quality ticked the second is kept, and its
    // result form holds the run until it is closed.
    Write().MyData().MyShop.AutoSellQualitySet.clear();
    Wait(2);
    EXPECT_EQ(BoxesOpened(), 2);
    EXPECT_TRUE(State().IsOpeningBox());
    CloseResult();
    EXPECT_FALSE(State().IsOpeningBox());

    // Multi-open was still on from the start of the test. Reading false at the end means that
    // switching selling off cleared it and that the request to turn it on again was refused.
    Fire<RequestSetShopAutoSellStatusEventArgs>(false);
    Fire<RequestSetShopMultiOpenStatusEventArgs>(true);
    EXPECT_FALSE(State().ShopMultiOpenStatus());
}

// While a box's animation plays, loot can fill the bag; the box then yields nothing and gives back what it took.
TEST_F(Boxes, APaidBoxThatFindsTheBagFilledGivesBackItsPrice) {
    OpenWhileTheBagFills([] { Fire<RequestOpenPartBoxEventArgs>(Hat); });
    EXPECT_EQ(Gold(), 10000);
}

TEST_F(Boxes, AFreeBoxThatFindsTheBagFilledStaysFree) {
    Fire<RequestEnableFreeBoxEventArgs>();
    OpenWhileTheBagFills([] { Fire<RequestOpenPartBoxEventArgs>(Hat); });
    EXPECT_EQ(State().FreeBoxCount(), Config().FreeBoxAdRewardCount);
    EXPECT_EQ(Gold(), 10000);
}

TEST_F(Boxes, AReadyTimeBoxThatFindsTheBagFilledStaysReady) {
    const int number = Tables().AllTimeBoxSet.begin()->first;
    // A timer of 0 means ready. It must stay 0 and not restart at the box's CDTime.
    Write().MyData().MyShop.AllTimBoxSet[number].Timer = 0;
    OpenWhileTheBagFills([&] { Fire<RequestOpenTimeBoxEventArgs>(number); });
    EXPECT_EQ(State().GetTimeBoxTimer(number), 0);
}

// A save made during the animation keeps the box unopened in the file only; leaving the world gives it back, once.
TEST_F(Boxes, AnOpeningCutShortIsGivenBackOnlyOnce) {
    m_isAnimated = true;
    Fire<RequestOpenPartBoxEventArgs>(Hat);
    // Saving must not refund the running game: the box still ends normally, with one box counted
    // and 9,000 left.
    Save();
    EndOpening();
    EXPECT_EQ(BoxesOpened(), 1);
    EXPECT_EQ(Gold(), 9000);
    CloseResult();

    const std::int64_t before = Gold();
    Fire<RequestOpenPartBoxEventArgs>(Hat);
    // Makes sure a price was taken, since otherwise the purse would match afterwards without any
    // refund.
    ASSERT_LT(Gold(), before);
    Fire<ExitGameWorldEventArgs>();
    EXPECT_EQ(Gold(), before);
    // The callback arrives after the refund and must neither yield a box nor pay again; nor must
    // entering the world.
    EndOpening();
    Fire<EnterGameWorldEventArgs>();
    EXPECT_EQ(Gold(), before);
    EXPECT_EQ(BoxesOpened(), 1);

    // Quit during the animation: the next launch finds the box unopened and its price in the purse.
    Fire<RequestOpenPartBoxEventArgs>(Hat);
    ASSERT_LT(Gold(), before);
    Reload();
    EXPECT_EQ(Gold(), before);
    EXPECT_EQ(BoxesOpened(), 1);
}

TEST_F(Boxes, TheShopNeedsBoxesDifficultyAndGoldToRise) {
    const DRShopLevel& first = *Tables().GetShopLevel(1);
    Edit(Tables().GetShopLevel(2)).NeedDifficultyLevel = 1;
    // Sets all three conditions anew on each call, so the cases do not affect one another. The
    // case that succeeds has to come last, because the shop then stays at level 2. Boxes and gold
    // are read from the current level's row, the difficulty from the next one's.
    const auto rises = [&](int boxesShort, int difficulty, int goldShort) {
        Write().CachedOpenBoxCount() = first.NeedOpenBoxCount - boxesShort;
        Write().GetHeroData(HeroProfessionType::Master)->MaxDifficultyLevel = difficulty;
        Gold() = first.UpgradeConsumeGold - goldShort;
        Fire<RequestUpgradeBoxShopLevelEventArgs>();
        return State().ShopLevel() == 2;
    };
    EXPECT_FALSE(rises(1, 1, 0) || rises(0, 0, 0) || rises(0, 1, 1));
    EXPECT_TRUE(rises(0, 1, 0));
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(State().CachedOpenBoxCount(), 0);
}

}  // namespace
}  // namespace orv
