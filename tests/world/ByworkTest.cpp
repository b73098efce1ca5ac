/*
 * Plays the side jobs: diving for fish, mines and the repair of the suit, and explorations. The
 * fixture pays to unlock them through the window, and the tests then steer with the pointer or
 * place fish and mines beside the diver. Expected prices and rewards come from the data tables.
 * The last test uses the plain game fixture, because it needs the padlock still closed.
 */
#include <gmock/gmock.h>

#include "common/Tools.h"
#include "driver/StartGame.h"
#include "engine/Stage.h"
#include "engine/controls/Text.h"
#include "engine/draw/DrawList.h"
#include "state/Access.h"
#include "state/Bag.h"
#include "state/Economy.h"
#include "state/KnownRows.h"
#include "state/Writable.h"
#include "support/GameTest.h"
#include "world/byworks/FishCommon.h"

namespace orv {
namespace {

using testing::HasSubstr;

class ByworkTest : public GameTest {
protected:
    void SetUp() override {
        StartGame(Game());
        Economy::AddGoldValue(100'000'000, false);
        Game().Tap("m_btnByworkWindow");
        Game().Tap("ByworkWindow/m_btnDeblock");
        // The button is gone only if the gold sufficed and the unlocking went through, which the
        // tests here build on.
        ASSERT_FALSE(Game().Find("ByworkWindow/m_btnDeblock"));
    }

    Node& Diver() { return Game().Require("m_aquanautPlayer"); }

    /// Leaves one sardine in the sea, just ahead of the diver.
    FishCommon& LureSardine() {
        const std::vector<Node*> school = Game().FindAll("m_allFishSet");
        // Hides the other fish, so a throw can hit only the first. The list must not be empty, so
        // a test lets the sea fill before it calls this.
        for (Node* fish : school) fish->SetActive(fish == school.front());
        FishCommon& sardine = school.front()->Require<FishCommon>();
        sardine.OnOpen();
        sardine.GetNode().SetWorldPosition(Diver().WorldPosition() + Vec2{40, 0});
        return sardine;
    }

    void TouchMine() {
        Node& mine = Game().Require("m_allMineSet");
        // Moves the parent by the mine's own offset. With the diver at (100, 0) and the mine at
        // (30, 0) inside its parent, the parent goes to (70, 0) and the mine lands on the diver.
        mine.Parent()->SetWorldPosition(Diver().WorldPosition() - mine.Position());
        Game().Wait(0.1f);
    }
};

TEST_F(ByworkTest, TheJoystickMovesTheDiverAndThenTheSea) {
    Input& input = Stage::Current().GetInput();
    const Vec2 middle = Diver().ScreenRect().Center();
    // How to swim is told above the sea until the diver first swims.
    EXPECT_TRUE(Game().Find("m_goDivingHint"));
    input.MovePointer(middle);
    input.PressPointer();
    input.MovePointer(middle + Vec2{200, 0});
    Game().Wait(2);
    input.ReleasePointer();
    Game().Wait(1);
    // The diver stops at 150, and from there the sea moves the other way instead, by about 250 in
    // the time the stick is held.
    EXPECT_EQ(Diver().Position(), (Vec2{150, 0}));
    EXPECT_NEAR(Game().Require("m_tfWindow").Position().x, -250, 10);
    EXPECT_FALSE(Game().Find("m_goDivingHint"));
}

TEST_F(ByworkTest, AThrowCatchesAFishOnceASecond) {
    Game().Wait(1);
    FishCommon& sardine = LureSardine();
    Game().Tap("m_btnFire");
    // Comes within the same second as the first throw and must do nothing: one arrow of ten is
    // used, and nine are left.
    Game().Tap("m_btnFire");
    Game().Wait(0.2f);
    EXPECT_TRUE(sardine.IsDeath());
    EXPECT_EQ(Bag::GetBagResCountByDataRowID(sardine.FishID), 1);
    EXPECT_EQ(State().FishArrowCount(), 9);
    Game().Wait(1);
    EXPECT_FALSE(sardine.IsDeath());

    const std::int64_t gold = State().CurrentHeroGold();
    // The row of the first level, taken before the upgrade, gives both the arrow price and the
    // cost of the upgrade. Ten arrows bring the nine left to nineteen.
    const DRPigboatLevel& boat = *Tables().GetPigboatLevel(1);
    Game().Tap("m_btnBuyFishArrow");
    Game().Tap("m_btnUpgradePigboat");
    EXPECT_EQ(State().FishArrowCount(), 19);
    EXPECT_EQ(State().PigboatLevel(), 2);
    EXPECT_EQ(gold - State().CurrentHeroGold(), 10 * boat.BuyFishArrowPrice + boat.UpgradeConsumeGold);
}

/// As with a mouse, which either steers or throws: swims up to the nearest small fish, lets go, and throws.
TEST_F(ByworkTest, ANewcomerCatchesAFishWithTheFirstArrows) {
    Game().Wait(3);
    const auto toPrey = [&] {
        // Stands when no fish is weak enough for two hits. It points far to the right, so the
        // diver swims on in search.
        Vec2 nearest{9999, 0};
        for (Node* fish : Game().FindAll("m_allFishSet")) {
            const Vec2 way = fish->WorldPosition() - Diver().WorldPosition();
            const bool small = fish->Require<FishCommon>().Config().Hp <= 2 * Tables().GetPigboatLevel(1)->AttackValue;
            if (small && way.Length() < nearest.Length()) nearest = way;
        }
        return nearest;
    };
    const auto caught = [] { return Bag::GetBagResCountByDataRowID(10011) + Bag::GetBagResCountByDataRowID(10012); };

    Input& input = Stage::Current().GetInput();
    const Vec2 middle = Game().Require("m_control").ScreenRect().Center();
    const double deadline = Time::Now() + 60;
    // Ends with the first catch, the last arrow or after a minute, so bad luck fails the check
    // below instead of hanging.
    while (caught() == 0 && State().FishArrowCount() > 0 && Time::Now() < deadline) {
        input.MovePointer(middle);
        input.PressPointer();
        Game().WaitFor(
            [&] {
                const Vec2 way = toPrey();
                // The height counts fourfold, so the diver gets level with the fish before
                // reaching it. A fish 100 ahead and 30 above puts the pointer at (100, 120), and
                // swimming goes on until the height differs by less than 10.
                input.MovePointer(middle + Vec2{way.x, way.y * 4});
                return std::abs(way.y) < 10 && std::abs(way.x) < 150;
            },
            10);
        input.ReleasePointer();
        Game().Wait(0.4f);
        Game().Tap("m_btnFire");
        // Together with the wait before the throw this makes a full second, the pace at which
        // throws are accepted.
        Game().Wait(0.6f);
    }
    EXPECT_GT(caught(), 0);
}

TEST_F(ByworkTest, MinesSpareTheDiverBehindTheLock) {
    // The fixture has unlocked the side jobs, so the lock is put back before the mine is touched.
    Write().IsDeblockBywork() = false;
    TouchMine();
    EXPECT_EQ(State().DivingdeDurability(), 1);
}

TEST_F(ByworkTest, AMineBreaksTheSuitAndTheRepairShowsWhatItCharges) {
    // Little enough for one mine to use up; the durability must stop at exactly 0 and not fall
    // below.
    Write().DivingdeDurability() = 0.05f;
    TouchMine();
    ASSERT_EQ(State().DivingdeDurability(), 0);
    Game().Tap("m_btnUpgradePigboat");
    // Taken from the second level, as the upgrade has just changed the price; the label has to
    // follow it.
    const std::int64_t price = Tables().GetPigboatLevel(2)->RepairDivingdePrice;
    EXPECT_THAT(Game().TextOf("m_txtForceRepairDivingdePrice"), HasSubstr(ExtendTool::GetFormatNumber(price)));

    // Leaving in the middle of the explosion must not be the end of that mine.
    Node& spawner = *Game().Require("m_allMineSet").Parent();
    // Takes the mines away from the diver, so none goes off again when the tab comes back.
    spawner.SetPosition({400, 2000});
    Game().Tap("m_btnExploration");
    Game().Tap("m_btnFishing");
    Game().Step();
    EXPECT_THAT(std::string(Game().Require("m_allMineSet").Require<Image>().GetSprite().Name()), HasSubstr("Mine"));

    // Read after the upgrade, so the difference holds the repair alone.
    const std::int64_t gold = State().CurrentHeroGold();
    Game().Tap("m_btnForceRepairDivingde");
    EXPECT_EQ(State().DivingdeDurability(), 1);
    EXPECT_EQ(gold - State().CurrentHeroGold(), price);
}

TEST_F(ByworkTest, AnExplorationRunsUnderAnotherTabAndPaysWhenClaimed) {
    Bag::AddGeneralResToBag(KnownRows::TreasureMapID, 1, false);
    Game().Tap("m_btnExploration");
    Game().Tap("m_btnSelectMapRight");
    Game().Tap("m_btnDeblockMap");
    Game().Tap("ByworkWindow/m_btnGoto");
    // Tapped after the start, while the sums below still use the first explorer row: an upgrade
    // must not change a run already under way.
    Game().Tap("ByworkWindow/m_btnUpgrade");
    Game().Tap("m_btnFishing");

    const DRPaoPao& explorer = *Tables().GetPaoPao(1);
    Game().Wait(explorer.ExplorationStamina + 1);
    // A copy, so the rewards can still be compared with the bag after they have been claimed.
    const MapExplorationData run = State().MapExploration();
    ASSERT_EQ(run.ExplorationStatus, ExplorationStatusType::WaitClaimReward);
    const float bonus = Tables().GetExplorationMap(1)->AdvanceGoldPercent;
    // The bonus is a fraction added to one: a stamina of 10, 5 gold and a bonus of 0.5 would give
    // 75.
    EXPECT_EQ(run.Gold, ToInt64(explorer.ExplorationStamina * explorer.ExplorationGold * (1 + bonus)));
    EXPECT_LE(Count(run.RewardDataSet), explorer.ExplorationResCapacity);

    const std::int64_t gold = State().CurrentHeroGold();
    Game().Tap("m_btnExploration");
    Game().Tap("ByworkWindow/m_btnClaim");
    Game().Wait(1);
    EXPECT_GE(State().CurrentHeroGold() - gold, run.Gold);
    int found = 0;
    for (const auto& [row, count] : run.RewardDataSet) found += Bag::GetBagResCountByDataRowID(row);
    // One find falls due for each cooldown within the stamina, so 60 over 20 would give 3. The
    // capacity above limits the entries of the reward list, not this sum.
    EXPECT_EQ(found, ToInt(explorer.ExplorationStamina / explorer.ExplorationResCDTime));
}

using ByworkLock = GameTest;

TEST_F(ByworkLock, NothingOfTheSideJobsShowsThroughThePadlock) {
    StartGame(Game());
    Game().Tap("m_btnByworkWindow");
    Game().Until("ByworkWindow/m_btnDeblock");
    // The rectangles compared below come from the layout, so it must be up to date before the
    // drawing is collected.
    Stage::Current().UpdateLayout();
    DrawList list;
    list.CollectGraphics(Stage::Current());
    const Node& lock = Game().Require("ByworkWindow/m_goDeblockPanel");
    // Items are held in drawing order, so whatever stands before the padlock's panel lies under
    // it.
    const auto veil = std::ranges::find(list.Items(), &lock, &DrawList::Item::node);
    ASSERT_NE(veil, list.Items().end());
    // Panel and words are both taken to the screen and cut to their clip, so only visible parts
    // are compared.
    const Rect covered = veil->paint.toScreen(lock.LocalRect()).Intersection(veil->paint.clip);
    int under = 0;
    for (auto item = list.Items().begin(); item != veil; ++item) {
        const Text* text = item->node->Get<Text>();
        if (!text || text->PlainText().empty()) continue;
        const Rect words = item->paint.toScreen(const_cast<Text*>(text)->WordsRect()).Intersection(item->paint.clip);
        if (words.Intersection(covered).IsEmpty()) continue;
        ++under;
        // Whatever the veil lies on, it hides whole; a text half seen through it would be cut by the padlock's panel.
        EXPECT_GE(veil->paint.alpha * lock.GetGraphic()->GetColor().a, 1) << text->PlainText();
    }
    // Without any text under the panel the loop would check nothing and still pass.
    EXPECT_GT(under, 0);
}

}  // namespace
}  // namespace orv
