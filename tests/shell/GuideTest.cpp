/*
 * Opens gift packs and launches with a crowded bag, then compares what the player owns with what
 * was promised. Each test begins after the fixture has settled at the login screen, and either
 * starts a game or works on the bag from there. Free grids decide the outcome, so tests fill the
 * bag to a known number of them first.
 */
#include "shell/GuideComponent.h"
#include "shell/ShellTest.h"
#include "state/Access.h"
#include "state/Bag.h"
#include "state/Economy.h"
#include "state/Equipment.h"

namespace orv {
namespace {

class Guide : public ShellTest {
protected:
    static constexpr int Ore = 10001;

    void SetUp() override { SettleAtLogin(); }

    // Adds equipment while count + 1 grids are free, which leaves at most count. A bag that is
    // already fuller than that stays as it is.
    static void LeaveEmptyGrids(int count) {
        while (Bag::HasBagEmptyGridCount(count + 1)) Bag::AddEquipmentToBag(100000001, 0, 0, 0, 0);
    }
};

TEST_F(Guide, EveryShippedPackPaysAllItLists) {
    StartGame(Game());
    GuideComponent& guide = *MyGameEntry::MyGuide;
    for (int giftID = 10057; giftID <= 10060; ++giftID) {
        // The ids follow the order of the set: 10057 reads index 0, and 10060 index 3.
        const NewPlayerGiftDataSet& pack = guide.AllGiftSet.GiftSet.at(giftID - 10057);
        const auto owned = [&] {
            // Gold is settled before it is read, and comes from the hero's state, as it has no bag
            // row to count.
            Economy::SettleAllGold();
            std::vector<std::int64_t> counts;
            for (const auto& gift : pack.AllGiftsSet) {
                const bool isGold = gift.Reward == RewardType::Gold;
                counts.push_back(isGold ? State().CurrentHeroGold() : Bag::GetBagResCountByDataRowID(gift.DataRowID));
            }
            return counts;
        };
        std::vector<std::int64_t> expected = owned();
        // An entry grows by its own count alone, so this holds while no pack lists the same row
        // twice.
        for (int i = 0; i < Count(expected); ++i) expected[i] += pack.AllGiftsSet[i].Count;
        EXPECT_TRUE(guide.OpenGift(giftID));
        EXPECT_EQ(owned(), expected) << giftID;
    }
    EXPECT_FALSE(guide.OpenGift(Ore));
}

TEST_F(Guide, APackNeedsAGridForEveryStackAndSkipsUnknownRows) {
    using enum RewardType;
    GuideComponent& guide = *MyGameEntry::MyGuide;
    guide.AllGiftSet.GiftSet = {{1, {{InlayGem, 42, 1}, {GeneralRes, Ore, 1500}, {Gold, 0, 5}}}};
    LeaveEmptyGrids(4);
    const Heard<RequestShowTipEventArgs> tips;
    EXPECT_TRUE(guide.OpenGift(1));
    EXPECT_EQ(Bag::GetBagResCountByDataRowID(Ore), 1500);

    // The same ore and gold are refused now that the first pack's ore has taken part of the four
    // grids. Nothing is paid in part: the ore stays at 1500.
    guide.AllGiftSet.GiftSet = {{1, {{GeneralRes, Ore, 1500}, {Gold, 0, 5}}}};
    EXPECT_FALSE(guide.OpenGift(1));
    EXPECT_EQ(Bag::GetBagResCountByDataRowID(Ore), 1500);
    EXPECT_EQ(tips.Records.size(), 1u);
}

TEST_F(Guide, TheKitLeavesOutWhatFindsNoGrid) {
    LeaveEmptyGrids(3);
    StartGame(Game());
    EXPECT_TRUE(Equipment::HasAssistant());
    std::vector<int> counts;
    // Unlike a pack, the kit is not refused as a whole: three rows arrive in full, and the last is
    // left out.
    for (const int row : {10000003, 10073, 10074, 10075}) counts.push_back(Bag::GetBagResCountByDataRowID(row));
    EXPECT_THAT(counts, ElementsAre(100, 20, 20, 0));
}

}  // namespace
}  // namespace orv
