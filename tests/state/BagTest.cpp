// Gold, the bag, selling and the store house.
#include "data/SoulSacrificeComponent.h"
#include "framework/UIComponent.h"
#include "state/Bag.h"
#include "state/Economy.h"
#include "state/GameMaster.h"
#include "state/Selling.h"
#include "state/Souls.h"
#include "state/StateTest.h"
#include "state/Writable.h"

namespace orv {
namespace {

using testing::Field;
using testing::Pair;
using Economy = StateTest;

// Inside this namespace the fixture hides the orv namespace of the same name, and the Economy
// alias above does likewise. Calls to the code under test are therefore spelled from the global
// scope, as in ::orv::Bag.
class Bag : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // Fixes the stack size that the counts below rest on: 150 potions, for example, fill one
        // grid with 99 and put 51 in the next.
        EditConfig().GridMaxUnitCapacity = 99;
    }

    /// The row and count of each grid in use.
    static std::vector<std::pair<int, int>> Contents(const GridSet& grids = State().Bag()) {
        // Empty grids are skipped, so a position in the result is not a grid number. A test that
        // cares which grid is empty has to look at that grid itself.
        std::vector<std::pair<int, int>> contents;
        for (const auto& [id, grid] : grids) {
            if (!grid.IsEmpty()) contents.emplace_back(Registry().GetDataRowID(grid.ResID), grid.Count);
        }
        return contents;
    }
};

TEST_F(Economy, GoldIsSpentOnlyWhenItSuffices) {
    Gold() = 100;
    Heard<HeroGoldCountChangedEventArgs> changes;
    std::vector<bool> results;
    // The price one above the purse is refused outright; the price that equals it is paid and
    // leaves 0. One change event for two requests shows that a refusal is silent.
    for (const int price : {101, 100})
        Fire<RequestConsumeCurrencyEventArgs>(price, [&](bool paid) { results.push_back(paid); });
    EXPECT_THAT(results, ElementsAre(false, true));
    ASSERT_EQ(changes.Records.size(), 1u);
    EXPECT_EQ(changes.Records[0].OldValue, 100);
    EXPECT_EQ(Gold(), 0);
}

TEST_F(Economy, IncomeBonusesAddUp) {
    Gold() = 0;
    EditConfig().OnlineIncomeBuffPower = 2;
    Fire<RequestAddOnlineIncomeBuffTimeEventArgs>();
    Write().CurrentHeroData().MySoulSacrifice.SoulSacrificeSet[SoulSacrificeType::Miser] = 1000;
    // The bonuses are summed, not multiplied: a power of 2 adds 1,000 to the base of 1,000 and a
    // power of 1.5 adds 500, which gives 2,500. Multiplying them would give 3,000.
    Edit(Souls::GetCurrentSoulSacrifice(SoulSacrificeType::Miser)).GetGoldAdvancePower = 1.5f;
    Heard<RequestCreateSystemMessageEventArgs> messages;
    ::orv::Economy::AddGoldValue(1000, true);
    EXPECT_EQ(Gold(), 2500);
    EXPECT_EQ(::orv::Economy::GetStatisticsValue(StatisticsType::MaxGold), 2500);
    EXPECT_EQ(messages.Records.at(0).MessageContent, "获得金币：1,000（额外获得 1,500）");
}

TEST_F(Economy, GrantedGoldIsCreditedExactlyOnce) {
    Gold() = 0;
    ::orv::Economy::GrantGold(1);
    // The ticket travels in the form's data and is what settles the grant. The first settlement
    // pays and the second finds nothing left to pay.
    const int ticket = Opened<RewardGoldUIFormData>().at(0).Ticket;
    EXPECT_EQ(Gold(), 0) << "it waits for the form";
    ::orv::Economy::SettleGold(ticket);
    ::orv::Economy::SettleGold(ticket);
    EXPECT_EQ(Gold(), 1);

    ::orv::Economy::GrantGold(10);
    // Here the form goes away before it has opened, so no one settles the ticket by hand; the
    // grant must still be paid by the time of the next step.
    MyGameEntry::UI->CloseAllLoadingUIForms();
    Step();
    EXPECT_EQ(Gold(), 11) << "closed while loading";

    ::orv::Economy::GrantGold(100);
    // The hero changes while 100 is pending. Gold is read only after changing back, so the sum
    // must have reached the first hero's purse and not the other's.
    Fire<RequestSetCurrentHeroProfessionEventArgs>(HeroProfessionType::Master);
    Fire<RequestSetCurrentHeroProfessionEventArgs>(HeroProfessionType::Soldier);
    EXPECT_EQ(Gold(), 111) << "it stays with the hero who earned it";

    ::orv::Economy::GrantGold(1000);
    // The purse holds 111 when the state is saved and loaded again with 1,000 still pending, so
    // the grant has to survive in what was saved.
    Reload();
    EXPECT_EQ(Gold(), 1111) << "saved while pending";
}

TEST_F(Economy, EnoughPowerAdsMakePowerFreeForTheDay) {
    // Each request to add power counts as one ad whatever its amount, so the second reaches the
    // limit of 2 though it adds 0. From then on a cost of 10 is accepted and the 3 points stay
    // untouched.
    EditConfig().DailyInfinitePowerAdCount = 2;
    Write().Power() = 0;
    Fire<RequestAddPowerValueEventArgs>(3);
    EXPECT_FALSE(::orv::Economy::ConsumePower(10));
    Fire<RequestAddPowerValueEventArgs>(0);
    EXPECT_TRUE(::orv::Economy::ConsumePower(10));
    EXPECT_EQ(State().Power(), 3);

    // Only the clock jumps a day; the short wait then lets the state notice it. With the free day
    // over, 3 points no longer cover a cost of 10.
    m_now += std::chrono::hours(24);
    Wait(1.1f);
    EXPECT_FALSE(::orv::Economy::ConsumePower(10));
}

TEST_F(Economy, TheLogKeepsAHundredLines) {
    // Sends 101 lines, "0" to "100". The oldest is dropped to keep the limit, so the log begins
    // with "1".
    for (int line = 0; line <= 100; ++line) Fire<RequestAddSystemMessageEventArgs>(ToText(line));
    EXPECT_EQ(Count(State().CachedSystemMessageSet()), 100);
    EXPECT_EQ(State().CachedSystemMessageSet().front(), "1");
}

TEST_F(Bag, UnitsStackBeforeTheyTakeAGridAndLeaveInGridOrder) {
    // The piece takes grid 0, so the potions go to grids 1 and 2. One add raises one change event,
    // which carries the last grid it filled.
    AddPiece();
    Heard<BagDataChangedEventArgs> changes;
    ::orv::Bag::AddPotionToBag(SmallHpPotion, 150);
    EXPECT_THAT(changes.Records, ElementsAre(Field(&BagDataChangedEventArgs::GridID, 2)));
    // Deleting grid 0 also removes the piece's record from the registry. The grid is now free, yet
    // the next 10 potions join the 51 in grid 2 and make 61.
    Fire<RequestDeleteResByGridNumberEventArgs>(std::vector{0});
    ::orv::Bag::AddPotionToBag(SmallHpPotion, 10);
    EXPECT_THAT(Contents(), ElementsAre(Pair(SmallHpPotion, 99), Pair(SmallHpPotion, 61)));
    EXPECT_THAT(Registry().MyResData().AllEquipmentDatas, IsEmpty());

    // With 160 held, a request for 161 takes nothing at all. A request for 100 empties the first
    // stack of 99 and takes 1 from the second, leaving 60.
    EXPECT_FALSE(::orv::Bag::ConsumeResDataByDataRowID(SmallHpPotion, 161));
    EXPECT_TRUE(::orv::Bag::ConsumeResDataByDataRowID(SmallHpPotion, 100));
    EXPECT_THAT(Contents(), ElementsAre(Pair(SmallHpPotion, 60)));
}

TEST_F(Bag, AFullBagTakesWhatFitsAndSaysNothing) {
    // A stack of 97 has room for 2 more once no other grid is free. Adding 5 therefore stores 2
    // and still returns the stack's ID, while a piece, which needs a grid of its own, returns 0.
    const std::int64_t potion = ::orv::Bag::AddPotionToBag(SmallHpPotion, 97);
    FillBag();
    EXPECT_TRUE(::orv::Bag::HasSpace(potion, 2));
    EXPECT_FALSE(::orv::Bag::HasSpace(potion, 3));
    Heard<RequestCreateSystemMessageEventArgs> messages;
    EXPECT_EQ(::orv::Bag::AddEquipmentToBag(Helmet, 0, 0, 0, 0), 0);
    EXPECT_EQ(::orv::Bag::AddPotionToBag(SmallHpPotion, 5), potion);
    EXPECT_EQ(Held(SmallHpPotion), 99);
    EXPECT_THAT(messages.Records, IsEmpty());
}

TEST_F(Bag, SortingMergesOrdersAndSkipsLockedGrids) {
    AddPiece(Armour);
    AddPiece(Helmet);
    ::orv::Bag::AddGeneralResToBag(Wood, 1, false);
    ::orv::Bag::AddPotionToBag(SmallHpPotion, 179);
    ::orv::Bag::SetBagResCount(3, 30);
    ::orv::Bag::AddGemToBag(GemType::StrengthGem, 100001, 1);
    ::orv::Bag::AddGemToBag(GemType::InlayGem, Ruby, 99);
    // Locks the grid the helmet lies in. Sorting has to move the helmet out and put nothing back
    // there.
    Write().Bag()[1].IsLock = true;
    Fire<ReuqestSortBagEventArgs>();
    // Grid 3 was cut to 30 beside a stack of 80, so the 110 potions merge into 99 and 11. Gems
    // come first, then potions, wood and equipment, whatever order they were added in.
    EXPECT_THAT(Contents(), ElementsAre(Pair(Ruby, 99), Pair(100001, 1), Pair(SmallHpPotion, 99),
                                        Pair(SmallHpPotion, 11), Pair(Wood, 1), Pair(Helmet, 1), Pair(Armour, 1)));
    EXPECT_TRUE(Write().Bag()[1].IsEmpty());

    const auto before = Contents();
    // At one unit per grid the same contents would need 213 grids. Sorting must then change
    // nothing rather than drop the excess.
    EditConfig().GridMaxUnitCapacity = 1;
    Fire<ReuqestSortBagEventArgs>();
    EXPECT_EQ(Contents(), before) << "what would not fit is left alone";
}

TEST_F(Bag, OnlyWhatLiesInTheBagIsSold) {
    Gold() = 0;
    Edit(Tables().GetEquipment(Helmet)).SellPrice = 10;
    Edit(Tables().GetGeneralResDataRow(Wood)).AllowSell = false;
    const std::int64_t small = ::orv::Bag::AddPotionToBag(SmallHpPotion, 4),
                       larger = ::orv::Bag::AddPotionToBag(LargerHpPotion, 4);
    const std::int64_t wood = ::orv::Bag::AddGeneralResToBag(Wood, 1, false), worn = AddPiece().ResID;
    Fire<RequestEquipEquipmentEventArgs>(worn);

    // Four sales that must fail: 5 potions out of 4, a potion that is not in the grid named, a
    // piece that is worn, and wood whose row forbids selling. Only the last gives a tip.
    Fire<RequestSellPotiionEventArgs>(small, 0, 5);
    Fire<RequestSellPotiionEventArgs>(larger, 0, 1);
    Fire<RequestSellEquipmentEventArgs>(worn);
    Fire<RequestSellGeneralResEventArgs>(wood, 2, 1);
    EXPECT_THAT(TakeTips(), ElementsAre("无法出售：硬木"));
    EXPECT_EQ(SettledGold(), 0);
    EXPECT_TRUE(Registry().GetEquipmentData(worn));

    // The arguments 2 and 3 raise the helmet's price from the row's 10 to 120. Selling it also
    // leaves one MagicLight in the bag.
    const std::int64_t piece = ::orv::Bag::AddEquipmentToBag(Helmet, 2, 0, 3, 0);
    Fire<RequestSellEquipmentEventArgs>(piece);
    Fire<RequestSellPotiionEventArgs>(small, 0, 4);
    EXPECT_EQ(SettledGold(), 120 + 4 * Tables().GetPotion(SmallHpPotion)->SellPrice);
    EXPECT_FALSE(Registry().GetEquipmentData(piece));
    EXPECT_THAT(Contents(), ElementsAre(Pair(LargerHpPotion, 4), Pair(Wood, 1), Pair(MagicLight, 1)));
}

TEST_F(Bag, ASaleSellsTheTickedGridsThatStillHoldWhatWasTicked) {
    Gold() = 0;
    Edit(Tables().GetEquipment(Helmet)).SellPrice = 10;
    const std::int64_t potion = ::orv::Bag::AddPotionToBag(SmallHpPotion, 4), piece = AddPiece().ResID;
    const int potionGrid = *::orv::Bag::GetLastGridNumberByResID(potion),
              pieceGrid = *::orv::Bag::GetLastGridNumberByResID(piece);
    // A tick pairs a grid with the resource it held when ticked. The third names the potion's grid
    // with the piece's ID, so it must add neither worth nor a sale.
    const std::vector<Selling::Tick> ticks{{potionGrid, potion}, {pieceGrid, piece}, {potionGrid, piece}};

    // Worth is read before the sale, because afterwards the ticks no longer match what the grids
    // hold.
    const std::int64_t worth = Selling::Worth(ticks);
    EXPECT_EQ(worth, 10 + 4 * Tables().GetPotion(SmallHpPotion)->SellPrice);
    EXPECT_EQ(Selling::SellGrids(ticks), 2);
    EXPECT_EQ(SettledGold(), worth);
    EXPECT_THAT(Contents(), ElementsAre(Pair(MagicLight, 1)));
    EXPECT_EQ(Selling::SellGrids(ticks), 0) << "each grid is sold once";
    EXPECT_EQ(SettledGold(), worth);
}

TEST_F(Economy, OnlyAGameMasterEmptiesThePurse) {
    Gold() = 500;
    // Without the switch the call has no effect, so the same call is made on both sides of turning
    // it on.
    GameMaster::EmptyPurse();
    EXPECT_EQ(Gold(), 500);
    GameMaster::SetSwitch(true);
    GameMaster::EmptyPurse();
    EXPECT_EQ(Gold(), 0);
}

TEST_F(Bag, AnAdUnlocksTheGridsThatAreLeft) {
    // Sets one ad to unlock all but one of the locked grids. The second ad then unlocks the single
    // grid left, and the third finds none and raises no event.
    EditConfig().AdDeblockBagGridCount = Config().BagGridCapacity - Config().BagGridOriginDeblockedCapacity - 1;
    Heard<DeblockBagGridSuccessEventArgs> unlocks;
    Fire<RequestDeblockBagGridEventArgs>(0);
    EXPECT_EQ(Grids::CountFree(State().Bag()), Config().BagGridCapacity - 1);
    Fire<RequestDeblockBagGridEventArgs>(0);
    Fire<RequestDeblockBagGridEventArgs>(0);
    EXPECT_EQ(unlocks.Records.size(), 2u);
}

TEST_F(Bag, UnitsMoveToTheStoreHouseAndBack) {
    const GridSet& stored = StoreHouse().MyStoreHouseData().GridDatas;
    ::orv::Bag::AddPotionToBag(SmallHpPotion, 110);
    // Grid 0 holds 99. Moving 70 leaves 29, the negative count is ignored, and 30 is refused whole
    // instead of being cut to 29.
    for (const int count : {70, -5, 30}) Fire<RequestTakeInResToStoreHouseEventArgs>(0, count);
    EXPECT_THAT(Contents(stored), ElementsAre(Pair(SmallHpPotion, 70)));
    Fire<RequestTakeInResToStoreHouseEventArgs>(0, 29);
    Fire<RequestTakeInResToStoreHouseEventArgs>(1, 11);
    EXPECT_THAT(Contents(stored), ElementsAre(Pair(SmallHpPotion, 99), Pair(SmallHpPotion, 11)));

    // Asks for one more than the 11 stored there, which is refused with a tip.
    Fire<RequestTakeOutResInStoreHouseEventArgs>(1, 12);
    EXPECT_THAT(TakeTips(), ElementsAre("从仓库取出资源失败！！！"));
    Fire<RequestTakeOutResInStoreHouseEventArgs>(0, 99);
    // The 99 potions taken out form a full stack and the other grids are now occupied, so the
    // remaining 11 can neither join a stack nor take a grid.
    FillBag();
    Fire<RequestTakeOutResInStoreHouseEventArgs>(1, 11);
    ExpectTip(NoRoomTip);
    EXPECT_EQ(Held(SmallHpPotion), 99);
}

TEST_F(Bag, TheDepositNeverMakesGold) {
    Gold() = 150;
    // Only the 100 is accepted, leaving 50 in the purse. Of the withdrawals only the 30 is, which
    // gives 80 and 70: together still the 150 at the start.
    for (const int amount : {151, -10, 100}) Fire<RequestGoldTakeInToStoreHouseEventArgs>(amount);
    Heard<GoldTakeOutFromStoreHouseSuccessEventArgs> withdrawals;
    for (const int amount : {101, -10, 30}) Fire<RequestGoldTakeOutFromStoreHouseEventArgs>(amount);
    EXPECT_EQ(Gold(), 80);
    EXPECT_EQ(StoreHouse().Gold(), 70);
    // The gold has moved already, but the success event is raised only with the next step.
    EXPECT_THAT(withdrawals.Records, IsEmpty());
    Step();
    EXPECT_EQ(withdrawals.Records.size(), 1u);
}

}  // namespace
}  // namespace orv
