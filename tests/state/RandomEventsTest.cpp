// The random events' prices, bets, thefts and finds, which the state charges and gives together.
#include "data/MapRandonEventComponent.h"
#include "state/Bag.h"
#include "state/KnownRows.h"
#include "state/Partners.h"
#include "state/RandomEventMemory.h"
#include "state/RandomEvents.h"
#include "state/StateTest.h"

namespace orv {
namespace {

using RandomEventRules = StateTest;

// Tests write to these settings as well as read them, so that a chance is certain or a price lies
// just out of reach.
MapRandomEventSet& Settings() { return MapRandonEventComponent::Instance(); }

// Sets the count rather than adding to it, by consuming all that is held first. Potions and other
// items enter the bag by different calls, and the potion table decides which one applies. A count
// of 0 or less leaves none.
void SetHeld(int row, int count) {
    Bag::ConsumeResDataByDataRowID(row, Bag::GetBagResCountByDataRowID(row));
    if (count <= 0) return;
    if (Tables().GetPotion(row)) {
        Bag::AddPotionToBag(row, count);
    } else {
        Bag::AddGeneralResToBag(row, count, false);
    }
}

TEST_F(RandomEventRules, APriceIsTakenWholeOrNotAtAll) {
    const int food = Settings().m_randomEvent_6.FoodID;
    // One row for each kind of currency. Give sets the amount outright and Held reads it back, so
    // the loop can treat power, gold, good and evil, and food alike.
    const struct {
        int Number;
        std::int64_t Price;
        std::function<void(std::int64_t)> Give;
        std::function<std::int64_t()> Held;
        const char* Tip;
    } cases[] = {
        {2, Prices::RandomEvent(2).Power, [](std::int64_t v) { Write().Power() = ToInt(v); },
         [] { return std::int64_t{State().Power()}; }, "PowerNotEnough"},
        {16, Prices::RandomEvent(16).Gold, [](std::int64_t v) { Gold() = v; }, [] { return Gold(); }, "NotHasGold"},
        {33, Prices::RandomEvent(33).GoodEvil, [](std::int64_t v) { Write().GoodEvil() = ToInt(v); },
         [] { return std::int64_t{State().GoodEvil()}; }, "NotHasGoodEvil"},
        {6, Prices::RandomEvent(6).Items.Count, [food](std::int64_t v) { SetHeld(food, ToInt(v)); },
         [food] { return std::int64_t{Held(food)}; }, "NotHasPartnerFeed"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Number);
        // With a price of 1, one short would be nothing at all. A price above 1 leaves something
        // that a careless refusal could take.
        ASSERT_GT(test.Price, 1);
        test.Give(test.Price - 1);
        // Giving may show tips of its own, and these must not be mixed with the one expected from
        // the refusal.
        TakeTips();
        EXPECT_FALSE(RandomEvents::Pay(test.Number));
        ExpectTip(test.Tip);
        EXPECT_EQ(test.Held(), test.Price - 1);

        test.Give(test.Price + 1);
        EXPECT_TRUE(RandomEvents::Pay(test.Number));
        EXPECT_EQ(test.Held(), 1);
        EXPECT_THAT(TakeTips(), IsEmpty());
    }
}

// Both prices depend on what happened before. The stone takes gold once and pays it back at the
// next meeting, and the insurance costs its upgrade price after it has been signed.
TEST_F(RandomEventRules, TheStoneAndTheInsuranceAskTheirPriceOfTheMoment) {
    const MapRandomEvent_17& stone = Settings().m_randomEvent_17;
    Gold() = stone.ConsumeGold - 1;
    EXPECT_FALSE(RandomEvents::MeetTalkingStone());
    // A refused meeting must not be remembered, or the stone would later repay gold it never got.
    EXPECT_FALSE(RandomEventMemory::RunIntoTalkingStone());

    Gold() = stone.ConsumeGold;
    ASSERT_TRUE(RandomEvents::MeetTalkingStone());
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Prices::RandomEvent(17).Gold, 0) << "it owes the hero now";
    const auto repaid = RandomEvents::MeetTalkingStone();
    ASSERT_TRUE(repaid && repaid->PaidBack);
    EXPECT_GE(repaid->Gold, ToInt64(stone.MinRewardPower * stone.ConsumeGold));
    EXPECT_LE(repaid->Gold, ToInt64(stone.MaxRewardPower * stone.ConsumeGold));
    // The purse was empty after the first payment, so everything in it now is the repayment. The
    // debt is then forgotten, and the stone can ask for its price again.
    EXPECT_EQ(SettledGold(), repaid->Gold);
    EXPECT_FALSE(RandomEventMemory::RunIntoTalkingStone());

    MapRandomEvent_35& insurance = Settings().m_randomEvent_35;
    // One more than the first price, so a purse that just pays for signing falls one short of the
    // upgrade.
    insurance.UpgradeConsumeGold = insurance.ConsumeGold + 1;
    Gold() = insurance.ConsumeGold;
    ASSERT_TRUE(RandomEvents::SignInsurance());
    EXPECT_TRUE(RandomEventMemory::IsSignDeathCompensate());
    EXPECT_EQ(Prices::RandomEvent(35).Gold, insurance.UpgradeConsumeGold);
    Gold() = insurance.ConsumeGold;
    EXPECT_FALSE(RandomEvents::SignInsurance()) << "the upgrade costs more";
    EXPECT_EQ(RandomEventMemory::DeathCompensateLevel(), 0);
    EXPECT_EQ(Gold(), insurance.ConsumeGold);
}

TEST_F(RandomEventRules, ABetIsSettledOnlyAtTheRulesOwnStake) {
    MapRandomEvent_1& dice = Settings().m_randomEvent_1;
    dice.MinConsumeGold = 10;
    Gold() = 5;
    // The stake is worked out from the gold held but is at least MinConsumeGold. With 5 gold it is
    // still 10, which the hero cannot pay.
    const DiceBet tooHigh = Prices::Dice();
    EXPECT_EQ(RandomEvents::AcceptBet(tooHigh), RandomEvents::BetAnswer::Unaffordable);
    ExpectTip("NotHasGold");
    Gold() = 10;
    EXPECT_EQ(RandomEvents::AcceptBet(Prices::Dice()), RandomEvents::BetAnswer::Accepted) << "the stake is all of it";

    Gold() = 100000;
    const DiceBet shown = Prices::Dice();
    ASSERT_GT(shown.Stake, 0);
    EXPECT_EQ(RandomEvents::AcceptBet(shown), RandomEvents::BetAnswer::Accepted);
    // The shown bet was worked out from 100000 gold. With 200000 the rules give another stake, so
    // the old bet is neither accepted nor rolled, and RollDice answers with no face.
    Gold() = 200000;
    EXPECT_EQ(RandomEvents::AcceptBet(shown), RandomEvents::BetAnswer::Changed);
    EXPECT_FALSE(RandomEvents::RollDice(shown));
    EXPECT_EQ(SettledGold(), 200000) << "nothing was won or lost";

    bool won = false, lost = false;
    // The roll is left to chance, so it is repeated until both outcomes have been seen, at most
    // 100 times. The gold is set back each time, because stake and reward depend on it.
    for (int roll = 0; roll < 100 && !(won && lost); ++roll) {
        Gold() = 100000;
        const DiceBet bet = Prices::Dice();
        const std::optional<int> face = RandomEvents::RollDice(bet);
        ASSERT_TRUE(face);
        const bool wins = *face <= dice.WinPoint;
        (wins ? won : lost) = true;
        EXPECT_EQ(SettledGold(), wins ? 100000 + bet.Reward : 100000 - bet.Stake);
    }
    EXPECT_TRUE(won && lost);
}

// The amount shown beforehand must be the amount taken. With less than MinStealGoldCount, here 999
// against 1000, the thief takes nothing rather than what there is.
TEST_F(RandomEventRules, TheThiefTakesItsShareOnlyWhenTheHeroHasIt) {
    Gold() = 100000;
    const std::int64_t theft = Prices::Theft();
    ASSERT_GT(theft, 0);
    EXPECT_EQ(RandomEvents::Steal(), theft);
    EXPECT_EQ(Gold(), 100000 - theft);

    Settings().m_randomEvent_32.MinStealGoldCount = 1000;
    Gold() = 999;
    EXPECT_EQ(RandomEvents::Steal(), 0);
    EXPECT_EQ(Gold(), 999);
}

// The piece is looked for before the price is taken, so a hero with nothing on keeps the full
// amount. With a piece worn but one point too few, the piece must stay at level 0.
TEST_F(RandomEventRules, ABlessingIsPaidForOnlyWithAPieceToImprove) {
    const MapRandomEvent_33& anvil = Settings().m_randomEvent_33;
    const int price = Prices::RandomEvent(33).GoodEvil;
    Write().GoodEvil() = price;
    EXPECT_EQ(RandomEvents::Bless(33).Result, RandomEvents::Blessed::NoPiece);
    EXPECT_EQ(State().GoodEvil(), price);

    ResEquipmentData& piece = AddPiece(Helmet);
    Fire<RequestEquipEquipmentEventArgs>(piece.ResID);
    Write().GoodEvil() = price - 1;
    EXPECT_EQ(RandomEvents::Bless(33).Result, RandomEvents::Blessed::Refused);
    EXPECT_EQ(piece.StrengthenLevel, 0);

    Write().GoodEvil() = price;
    const RandomEvents::Blessing blessing = RandomEvents::Bless(33);
    EXPECT_EQ(blessing.Result, RandomEvents::Blessed::Improved);
    // Just one piece was put on, so the blessing has to name it. It starts at level 0, and its
    // level afterwards is therefore the gain itself.
    EXPECT_EQ(blessing.ResID, piece.ResID);
    EXPECT_EQ(State().GoodEvil(), 0);
    EXPECT_GE(piece.StrengthenLevel, anvil.MinStrengthenLevel);
    EXPECT_LE(piece.StrengthenLevel, anvil.MaxStrengthenLevel);
}

TEST_F(RandomEventRules, PartnersJoinOnlyAsKindsOfTheSettingsThatMayJoin) {
    MapRandomEvent_6& cat = Settings().m_randomEvent_6;
    // Finds the first kind that is open and that the hero lacks. It is asked anew each time, since
    // a partner that has joined changes the answer.
    const auto open = [&cat] {
        return std::ranges::find_if(cat.PartnerIDSet, [](int kind) {
            return Tables().GetPartnerBasePropertiesDataRow(kind)->IsOpen && !Partners::HasPartnerType(kind);
        });
    };
    ASSERT_NE(open(), cat.PartnerIDSet.end());
    const int kind = *open();
    SetHeld(cat.FoodID, cat.ConsumeFood);
    // A kind outside the settings is refused before the food is charged.
    EXPECT_FALSE(RandomEvents::FeedStray(kind + 100000));
    EXPECT_EQ(Held(cat.FoodID), cat.ConsumeFood);

    cat.RewardPartnerProbability = 1;
    // The answer has three forms: true if the partner joined, false if it ate and left, and empty
    // if the feeding was refused. Comparing with optional(true) keeps these apart.
    EXPECT_EQ(RandomEvents::FeedStray(kind), std::optional(true));
    EXPECT_EQ(Held(cat.FoodID), 0);
    EXPECT_TRUE(Partners::HasPartnerType(kind));
    EXPECT_FALSE(RandomEvents::FeedStray(kind)) << "no food left";
    ExpectTip("NotHasPartnerFeed");

    MapRandomEvent_31& egg = Settings().m_randomEvent_31;
    egg.Probability = 1;
    egg.PartnerSet = {{.PartnerTypeID = kind, .RandomWeight = 1}};
    EXPECT_FALSE(RandomEvents::HatchEgg()) << "the hero has that kind now";
    ASSERT_NE(open(), cat.PartnerIDSet.end());
    const int other = *open();
    // Both kinds now have the same weight, but the first has already joined and the second needs
    // difficulty 1, so no kind can hatch. With the need lowered to 0 the second is the one
    // candidate left, and the result is certain despite the draw.
    egg.PartnerSet.push_back({.PartnerTypeID = other, .RandomWeight = 1, .DifficultyLevel = 1});
    EXPECT_FALSE(RandomEvents::HatchEgg()) << "not at this difficulty";
    egg.PartnerSet.back().DifficultyLevel = 0;
    EXPECT_EQ(RandomEvents::HatchEgg(), other);
    EXPECT_TRUE(Partners::HasPartnerType(other));
}

TEST_F(RandomEventRules, MiningPaysAndGivesInOneStep) {
    const std::vector<OreInfo>& ores = Settings().m_randomEvent_36.AllOreInfoSet;
    // Makes sure that the ore used for the difficulty check really lies above the hero's
    // difficulty.
    ASSERT_GT(ores.at(2).NeedDifficultyLevel, State().CurrentHeroDifficultyLevel());
    Write().Power() = 100;
    EXPECT_FALSE(RandomEvents::Mine(0));
    ExpectTip("NotHasMiningPick");
    // The pick is checked before the power is charged, so a refusal leaves all 100. The mining
    // that succeeds takes its price once and puts an amount within the ore's own range into the
    // bag.
    EXPECT_EQ(State().Power(), 100);

    SetHeld(KnownRows::MiningPickID, 1);
    EXPECT_FALSE(RandomEvents::CheckMine(2)) << "not at this difficulty";
    ASSERT_TRUE(RandomEvents::Mine(0));
    EXPECT_EQ(State().Power(), 100 - Prices::RandomEvent(36).Power);
    EXPECT_GE(Held(ores[0].OutPutMineID), ores[0].MinOutPutCount);
    EXPECT_LE(Held(ores[0].OutPutMineID), ores[0].MaxOutPutCount);
}

}  // namespace
}  // namespace orv
