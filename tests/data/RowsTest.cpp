/*
 * Parses made-up lines into table rows and checks which cell feeds which field. Parse fills a cell
 * with its own number unless the test overrides it, so an expected 27 means that the value came
 * from cell 27. Missing and malformed cells must end in a CellError.
 */
#include <gtest/gtest.h>

#include "data/DataTableIndexes.h"
#include "framework/CellReader.h"

namespace orv {
namespace {

/// Parses a line in which every cell holds its own number, except those given.
template <class Row>
Row Parse(int cellCount, const std::map<int, std::string>& cells) {
    std::string line;
    // Cell 0 stays empty but counts, so a cellCount of 52 gives cells 0 to 51.
    for (int i = 1; i < cellCount; ++i) line += '\t' + ValueOr(cells, i, std::to_string(i));
    CellReader reader = CellReader::OfLine(line);
    Row row;
    row.ParseDataRow(reader);
    return row;
}

TEST(Rows, EquipmentSpreadsItsAttributesOverCells) {
    // Cell 26 lists the slot counts 0, 2 and 1. The expected maximum of 2 is neither the first nor
    // the last of them.
    std::map<int, std::string> cells{{14, "0.05"}, {26, "0_50/2_20/1_30"}, {36, "True"}};
    for (int i = 17; i <= 25; ++i) cells[i] = Format("{0}_1_5", i);

    const auto row = Parse<DREquipment>(52, cells);
    EXPECT_EQ(At(row.AttributeSet, ObjectAttributeType::Defend), 13);
    EXPECT_EQ(At(row.AttributeSet, ObjectAttributeType::HitRatio), 0.05f);
    // Cell 21 holds 21_1_5, which gives the weight 21 and the maximum 5.
    const EquipmentRandomPropertiesData& range = At(row.RandomAttributeSet, ObjectAttributeType::Attack);
    EXPECT_EQ(range.Attribute, ObjectAttributeType::Attack);
    EXPECT_EQ(range.Weight, 21);
    EXPECT_EQ(range.MaxValue, 5);
    EXPECT_EQ(row.MaxInlaySlotCount, 2);
    EXPECT_EQ(row.SellPrice, 27);
    EXPECT_EQ(row.RecastConsumeSpiritStone, 51);

    // Defend is a whole number and refuses a fraction, while HitRatio accepted 0.05.
    cells[13] = "12.5";
    EXPECT_THROW(Parse<DREquipment>(52, cells), CellError);
}

TEST(Rows, PartnerListsTakeSixCellsEach) {
    const std::map<int, std::string> cells{{3, "True"}, {4, "False"}, {5, "HpBuff_0.1"}};
    const auto row = Parse<DRPartnerBaseProperties>(46, cells);
    EXPECT_EQ(row.StarLevelTalentMaxValueSet, (std::vector{17, 18, 19, 20, 21, 22}));
    EXPECT_EQ(row.UpgradeStarLevelConsumeSet.front(), 29);
    EXPECT_EQ(row.UpgradeAdvanceAttackRatio, 45);
    // With 45 cells the last one is 44, so the field read from cell 45 has nothing to read.
    EXPECT_THROW(Parse<DRPartnerBaseProperties>(45, cells), CellError);
}

TEST(Rows, ConfigurationStartsAtCellTwo) {
    const auto row =
        Parse<DRGameBaseConfig>(56, {{2, "Master"}, {39, "1_2_0"}, {40, "0_0_0"}, {41, "0_0_0"}, {42, "0_0_0"}});
    EXPECT_EQ(row.OriginProfession, HeroProfessionType::Master);
    EXPECT_EQ(row.MapLeftMovePoint, (Vec2{1, 2}));
    EXPECT_EQ(row.DeblockTaskDailyNeedFinishTaskMainID, 55);
}

TEST(Rows, DropWeightsRunToTheEndOfTheLine) {
    EXPECT_EQ(Parse<DREnemyGemDropConfig>(6, {}).WeightSet, (std::vector{3.f, 4.f, 5.f}));
    // An empty weight is refused, not read as zero.
    EXPECT_THROW(Parse<DREnemyResDropConfig>(6, {{5, ""}}), CellError);
}

TEST(Rows, TasksSkipShortRecordsButRefuseBadOnes) {
    // Slashes part the records. Gold_0 is one part short and nothing follows the last slash, so
    // Potion_3_2 alone is kept.
    const auto row = Parse<DRTaskDaily>(10, {{8, ""}, {9, "Gold_0/Potion_3_2/"}});
    EXPECT_FALSE(row.TaskRequirementRes);
    ASSERT_EQ(row.TaskRewardResSet.size(), 1u);
    EXPECT_EQ(row.TaskRewardResSet[0].Reward, TaskRewardType::Potion);

    EXPECT_EQ(Parse<DRTaskDaily>(10, {{8, "GeneralRes_10001_5"}}).TaskRequirementRes.value().Count, 5);
    // This record has its three parts, so it is not skipped, and the x in place of a number
    // throws.
    EXPECT_THROW(Parse<DRTaskDaily>(10, {{9, "Gold_0_x"}}), CellError);
}

}  // namespace
}  // namespace orv
