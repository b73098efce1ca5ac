// The smithy, the recipes and the game master's edits.
#include "state/Bag.h"
#include "state/Economy.h"
#include "state/Equipment.h"
#include "state/KnownRows.h"
#include "state/Prices.h"
#include "state/StateTest.h"

namespace orv {
namespace {

using Game = KnownRows;

class Crafting : public StateTest {
protected:
    // Edits the table row itself, so a change reaches all helmets in the test, including those
    // already made.
    static DREquipment& Row() { return Edit(Tables().GetEquipment(Helmet)); }

    static void Give(const MaterialCost& material) {
        // A row with no gem type is a general resource; gems go in through a different call that
        // needs their type.
        const GemType gem = Tables().GetGemType(material.DataRowID);
        gem == GemType::Null ? Bag::AddGeneralResToBag(material.DataRowID, material.Count, false)
                             : Bag::AddGemToBag(gem, material.DataRowID, material.Count);
    }

    /// The request must change nothing while any one thing is short by one, and then take exactly the cost.
    void ExpectToCost(const Cost& cost, const std::function<void()>& request) {
        // Compares whole saves, so a refused request is caught if it alters anything that is
        // saved, not just gold or materials.
        const auto expectRefusal = [&] {
            const auto before = Save();
            request();
            EXPECT_TRUE(Save() == before);
        };
        for (const MaterialCost& material : cost.Materials) Give(material);
        // All materials are present here, so one missing coin is the only reason to refuse.
        Gold() = cost.Gold - 1;
        expectRefusal();
        Gold() = cost.Gold;
        for (const MaterialCost& material : cost.Materials) {
            // A material of which none is held, such as one with a count of 0, cannot be made
            // short and is skipped.
            if (!Bag::ConsumeResDataByDataRowID(material.DataRowID, 1)) continue;
            expectRefusal();
            // Puts the unit back before the next material is tried, so that one thing at a time is
            // short.
            Give({material.DataRowID, 1});
        }
        request();
        // Purse and materials must end at exactly zero. The bag must therefore hold none of these
        // materials before the call.
        EXPECT_EQ(Gold(), 0);
        for (const MaterialCost& material : cost.Materials) EXPECT_EQ(Held(material.DataRowID), 0);
    }
};

TEST_F(Crafting, MergingEatsTheTwinAtASixtyFourBitPrice) {
    // Makes the merge cost 2^32, eight times this price and more than 32 bits can hold.
    Row().SellPrice = 1 << 29;
    ResEquipmentData& main = AddPiece(Helmet, 2);
    const std::int64_t twin = AddPiece(Helmet, 2).ResID;
    // Ample gold, so that the four refusals below come from the partner alone: the piece itself,
    // one of a lower level, one of another row and an ID of 0.
    Gold() = std::int64_t{1} << 40;
    Heard<MergeEquipmentFailEventArgs> failures;
    for (const std::int64_t other :
         {main.ResID, AddPiece(Helmet, 1).ResID, AddPiece(Armour, 2).ResID, std::int64_t{0}}) {
        Fire<RequestMergeEquipmentEventArgs>(main.ResID, other);
    }
    EXPECT_EQ(failures.Records.size(), 4u);

    ExpectToCost({std::int64_t{1} << 32}, [&] { Fire<RequestMergeEquipmentEventArgs>(main.ResID, twin); });
    EXPECT_EQ(main.PropertiesLevel(), 3);
    EXPECT_FALSE(Registry().GetEquipmentData(twin) || Bag::HasResInHeroBag(twin));
}

TEST_F(Crafting, InlayingOneGemTwiceNeedsTwo) {
    ResEquipmentData& piece = AddPiece(Helmet, 0, 3);
    // Registers the gem to obtain its ID but puts none in the bag; ExpectToCost supplies the two
    // that are used up.
    const std::int64_t ruby = Registry().AddGem(GemType::InlayGem, Ruby);
    // The piece has slots 0 to 2, so the entry for slot 7 is neither filled nor charged. That
    // leaves two rubies to pay for.
    const OrderedMap<int, std::int64_t> gems{{0, ruby}, {2, ruby}, {7, ruby}};
    ExpectToCost({2 * Tables().GetInlayGemDataRow(Ruby)->InlayConsume, {{Ruby, 2}}},
                 [&] { Fire<RequestInlayEquipmentEventArgs>(piece.ResID, gems); });
    EXPECT_THAT(piece.InlayAttribute, ElementsAre(Ruby, 0, Ruby));
}

TEST_F(Crafting, StrengtheningCostsTheSameWhetherItWorksOrNot) {
    Row().StrengthenBaseConsume = 100;
    Row().StrengthenConsumeRatio = 2;
    Row().StrengthenProbabilityRatio = 0.9f;
    Row().StrengthenConsumeMagicLightCount = 3;
    EditConfig().QualityLevelStrengthenConsumeRatio = 1.5f;
    ResEquipmentData& piece = AddPiece();
    piece.QualityLevel = 2;
    // At a chance of 0.9 a draw of 0.91 fails and one of 0.89 succeeds. The failure goes first and
    // leaves the level at 0, so both attempts start from the same price.
    for (const auto& [draw, level] : {std::pair{0.91, 0}, {0.89, 1}}) {
        Random::Override([draw] { return draw; });
        ExpectToCost({450, {{MagicLight, 3}, {100001, 1}}},
                     [&] { Fire<RequestStrengthenEquipmentEventArgs>(piece.ResID); });
        EXPECT_EQ(piece.StrengthenLevel, level);
    }
    // Both paid attempts count, the failed one too. The requests refused for a missing coin or
    // material do not, and they open no tip either.
    EXPECT_EQ(Economy::GetStatisticsValue(StatisticsType::AddUpStrengthenEquipment), 2);
    EXPECT_THAT(Opened<SuperTipUIFormData>(),
                ElementsAre(testing::Field(&SuperTipUIFormData::TipColor, Colors::Red),
                            testing::Field(&SuperTipUIFormData::TipColor, Color::FromRgb(0x00FF80))));
}

TEST_F(Crafting, SlotsWashingAndForging) {
    ResEquipmentData& piece = AddPiece(Helmet, 3);
    ExpectToCost({Row().AddSlotConsumeGold, {{Hammer, 1}}},
                 [&] { Fire<RequestAddSlotEquipmentEventArgs>(piece.ResID, Hammer); });
    EXPECT_EQ(piece.SlotCount(), 1);

    // The piece has level 3, so the price is three times this: 3,000,000,000, beyond a signed
    // 32-bit integer.
    Row().WashConsumeGoldBase = 1'000'000'000;
    // Kept as text for comparison, since washing rolls the attributes again in place while the
    // level stays 3.
    const std::string rolled = ToJson(piece.RandomAttribute);
    ExpectToCost({3'000'000'000, {{MagicLight, 3 * Row().WashConsumeMagicLightBase}, {Game::WashScrollDataRowID, 1}}},
                 [&] { Fire<RequestWashEquipmentEventArgs>(piece.ResID); });
    EXPECT_EQ(piece.PropertiesLevel(), 3);
    EXPECT_NE(ToJson(piece.RandomAttribute), rolled);

    // Forging from quality 1 to 2 doubles the gold and the MagicLight; the bead count is taken
    // from the row as it is.
    piece.QualityLevel = 1;
    ExpectToCost({2 * Row().UpgradeConsumeGoldBase,
                  {{MagicLight, 2 * Row().UpgradeConsumeMagicLightBase},
                   {Game::MoniBeadDataRowID, Row().UpgradeConsumeMoniBeadCount}}},
                 [&] { Fire<RequestForgeEquipmentEventArgs>(piece.ResID); });
    EXPECT_EQ(piece.QualityLevel, 2);
}

TEST_F(Crafting, RecastingStopsAtTheRebirthCount) {
    ResEquipmentData& piece = AddPiece();
    const auto recast = [&] { Fire<RequestRecastEquipmentEventArgs>(piece.ResID); };
    const auto stars = [&] { return std::pair(piece.StarLevel, piece.StarCount); };
    Fire<RequestSetSamsaraCountEventArgs>(1);
    // The cost is worked out anew for each star. Five recasts reach level 1 with 5 stars, the most
    // that a count of 1 allows.
    for (int star = 0; star < 5; ++star) ExpectToCost(Prices::Recast(piece), recast);
    EXPECT_EQ(stars(), std::pair(1, 5));

    const Cost next = Prices::Recast(piece);
    // The assignment fills the purse while the check confirms the price of the sixth star, six
    // times the base.
    EXPECT_EQ(Gold() = next.Gold, 6 * Row().RecastConsumeGoldBase);
    std::ranges::for_each(next.Materials, Give);
    // Everything is paid for, so only the count stands in the way. Once it is 2 the same gold and
    // materials suffice, which shows that the refusal took nothing.
    recast();
    EXPECT_EQ(stars(), std::pair(1, 5));
    Fire<RequestSetSamsaraCountEventArgs>(2);
    recast();
    EXPECT_EQ(stars(), std::pair(2, 1));
}

TEST_F(Crafting, ARecipeTakesTheFirstPiecesThatAreGoodEnough) {
    DRMadeConfig& recipe = Edit(Tables().AllMadeConfigSet.begin()->second);
    // Asks for two helmets of quality 2 or better and three wood.
    recipe.AllNeedResInfoSet = {{ResType::Equipment, Helmet, 2, 2}, {ResType::GeneralRes, Wood, 3}};
    recipe.OutPutRes = ResType::Potion;
    recipe.OutPutDataRowID = MpPotion;
    recipe.OutPutCount = 2 * Config().GridMaxUnitCapacity;
    std::vector<std::int64_t> pieces;
    // The first piece falls short. The recipe then takes the 3 and the first 2 in the order they
    // were added, without sparing the better piece, so the first and last remain.
    for (const int quality : {1, 3, 2, 2}) pieces.push_back(Bag::AddEquipmentToBag(Helmet, quality, 0, 0, 0));

    ExpectToCost({recipe.MadeConsumeGold, {{Wood, 3}}}, [&] { Fire<RequestMadeResEventArgs>(recipe.Id); });
    EXPECT_THAT(Bag::GetAllResByDataRowID(Helmet), ElementsAre(pieces[0], pieces[3]));
    EXPECT_EQ(Held(MpPotion), recipe.OutPutCount);

    // Drops the tips left by the refusals above. The output needs two full grids and only one is
    // left free, and the tip names the lack of room although the wood is used up as well.
    TakeTips();
    FillBag(1);
    Fire<RequestMadeResEventArgs>(recipe.Id);
    ExpectTip(NoRoomTip);
}

TEST_F(Crafting, TheGameMasterStepsThroughStarsAndSlots) {
    ResEquipmentData& piece = AddPiece(Helmet, 0, 1);
    // The requests below name no piece; they act on the one that is worn.
    Fire<RequestEquipEquipmentEventArgs>(piece.ResID);
    // Puts the piece at a given level and star count before each request, so the cases are
    // independent of their order.
    const auto after = [&](auto request, int level, int count) {
        piece.StarLevel = level;
        piece.StarCount = count;
        Fire(request);
        return std::pair(piece.StarLevel, piece.StarCount);
    };
    const RequestEquipmentStarAddEventArgs add;
    const RequestEquipmentStarMinusEventArgs minus;
    // A sixth star becomes the first of the next level, except at level 5 with 5 stars, where
    // adding stops. Going down, the last star of level 1 leads to 0 and 0, and a level with no
    // stars drops to 5 stars of the level below.
    EXPECT_EQ(after(add, 4, 5), std::pair(5, 1));
    EXPECT_EQ(after(add, 5, 5), std::pair(5, 5));
    EXPECT_EQ(after(minus, 2, 1), std::pair(1, 5));
    EXPECT_EQ(after(minus, 1, 1), std::pair(0, 0));
    EXPECT_EQ(after(minus, 2, 0), std::pair(1, 5));
    EXPECT_EQ(after(minus, 1, 0), std::pair(0, 5));
    EXPECT_EQ(after(minus, 0, 0), std::pair(0, 0));

    // The piece starts with one slot: the first request adds the second and the next is refused at
    // the limit. The new slot is empty even though Ruby was set beforehand.
    Row().MaxInlaySlotCount = 2;
    Fire<RequestSetInlayDataEventArgs>(Ruby);
    Fire<RequestEquipmentSlotAddEventArgs>();
    Fire<RequestEquipmentSlotAddEventArgs>();
    EXPECT_THAT(piece.InlayAttribute, ElementsAre(0, 0));
}

TEST_F(Crafting, TheGameMastersWholesaleEditsTellTheFormsOnlyOfAChange) {
    ResEquipmentData& piece = AddPiece(Helmet, 0, 2);
    Fire<RequestEquipEquipmentEventArgs>(piece.ResID);
    Heard<RequestUpdateEquipmentUIFormDataEventArgs> told;
    Equipment::StrengthenWornToMax();
    Equipment::StrengthenWornToMax();
    EXPECT_EQ(piece.StrengthenLevel, Tables().MaxStrengthLevel);
    Equipment::InlayWorn(Ruby);
    EXPECT_THAT(piece.InlayAttribute, ElementsAre(Ruby, Ruby));
    // One event for strengthening and one for the inlay. The repeated strengthening found the
    // piece at its maximum and told no one.
    EXPECT_EQ(told.Records.size(), 2u);
    EXPECT_THAT(Equipment::Worn(), ElementsAre(&piece));
}

}  // namespace
}  // namespace orv
