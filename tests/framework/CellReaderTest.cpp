/*
 * Parses single cells of table text into numbers, enumerations, lists, records and maps, and
 * checks which spellings are refused. Each check goes through Cell, which reads one value of the
 * wanted type from a line holding just that cell; a bad spelling must throw CellError. Composite
 * types split the text at '/' and '_' and read the pieces as their element types, so the rules for
 * single values hold inside them too.
 */
#include "framework/CellReader.h"

#include <gtest/gtest.h>

#include "framework/DataRow.h"

namespace orv {
namespace {

BOOST_DEFINE_ENUM_CLASS(Metal, Null, Iron, Gold);

struct Ore {
    Metal Kind{};
    int Count{};

    // Reads the fields in the order of the cell: "Gold_3" gives the kind, then the count.
    void Parse(CellReader& fields) { fields.Read(Kind, Count); }
};

using Prices = OrderedMap<Metal, float>;

template <class T>
T Cell(std::string_view text) {
    return CellReader::OfLine(text).Next<T>();
}

template <class T>
void ExpectRefused(std::initializer_list<std::string_view> texts) {
    for (const std::string_view text : texts) EXPECT_THROW(Cell<T>(text), CellError) << "cell: " << text;
}

TEST(CellReader, ReadsIntegers) {
    EXPECT_EQ(Cell<int>(" 7 "), 7);
    EXPECT_EQ(Cell<int>("+7"), 7);
    EXPECT_EQ(Cell<int>("\"-12\""), -12);
    EXPECT_EQ(Cell<std::int64_t>("10000000000"), 10'000'000'000);
    // The last one is a single step above the largest 32-bit int and must be refused, not wrapped.
    ExpectRefused<int>({"", " ", "+", "+-1", "12.5", "1,000", "0x10", "1 2", "2147483648"});
}

TEST(CellReader, ReadsReals) {
    EXPECT_EQ(Cell<float>("-0.25"), -0.25f);
    EXPECT_EQ(Cell<float>(" +2E-3"), 0.002f);
    EXPECT_EQ(Cell<float>(".5"), 0.5f);
    EXPECT_EQ(Cell<float>("1,234.5"), 1234.5f);
    // A comma may group digits, as in "1,234.5", but neither lead the number nor follow the
    // decimal point.
    ExpectRefused<float>({"", ".", ",5", "1.2,5", "nan", "-inf", "0x1p3", "1e99", "1.5f"});
}

TEST(CellReader, ReadsBooleansEnumerationsAndText) {
    EXPECT_TRUE(Cell<bool>(" tRUE "));
    EXPECT_FALSE(Cell<bool>("False"));
    ExpectRefused<bool>({"", "1", "yes"});

    EXPECT_EQ(Cell<Metal>(" Iron "), Metal::Iron);
    EXPECT_EQ(Cell<Metal>("2"), Metal::Gold);
    // A number needs no matching name and is kept as it is, whereas names must match in case.
    EXPECT_EQ(static_cast<int>(Cell<Metal>("99")), 99);
    ExpectRefused<Metal>({"", "iron"});

    EXPECT_EQ(Cell<std::string>(" 7 "), " 7 ");
    EXPECT_EQ(Cell<std::string>("\"\""), "");
    // Only the outer pair of quotes goes; the one inside belongs to the text.
    EXPECT_EQ(Cell<std::string>("\"a\"b\""), "a\"b");
}

TEST(CellReader, ListsKeepEmptyPieces) {
    EXPECT_EQ(Cell<std::vector<int>>("1_2_3"), (std::vector{1, 2, 3}));
    EXPECT_EQ(Cell<GroupedList<int>>("5_6/7"), (GroupedList<int>{{5, 6}, {7}}));
    // Split at '/' alone here, so the '_' stays in the text. The two slashes at the end leave two
    // empty pieces, which are valid texts but would be no valid integers.
    EXPECT_EQ(Cell<std::vector<std::string>>("Attack_0//"), (std::vector<std::string>{"Attack_0", "", ""}));
    ExpectRefused<std::vector<int>>({"", "1__2", "1_2_"});
    ExpectRefused<GroupedList<int>>({"100/", "1//2"});
}

TEST(CellReader, RecordsNeedTheirFieldsAndIgnoreMore) {
    const auto ores = Cell<std::vector<Ore>>("Gold_3/Iron_4_extra");
    ASSERT_EQ(ores.size(), 2u);
    EXPECT_EQ(ores[1].Kind, Metal::Iron);
    EXPECT_EQ(ores[1].Count, 4);
    ExpectRefused<std::vector<Ore>>({"", "Gold", "Gold_3/Iron"});

    EXPECT_EQ(Cell<Vec2>("1.5_-2_0_9").y, -2);
    // Three numbers are needed although the type has two dimensions in its name; a fourth, as
    // above, is ignored.
    ExpectRefused<Vec2>({"1.5_-2", "1_2_z"});
}

TEST(CellReader, PairMapsKeepCellOrderAndRefuseRepeats) {
    std::vector<std::pair<Metal, float>> pairs;
    for (const auto& [metal, price] : Cell<Prices>("Gold_10/Iron_2")) pairs.emplace_back(metal, price);
    // Gold stays before Iron as in the cell, although Iron comes first in the enumeration.
    EXPECT_EQ(pairs, (decltype(pairs){{Metal::Gold, 10.f}, {Metal::Iron, 2.f}}));
    ExpectRefused<Prices>({"", "Gold", "Gold_1/Gold_2"});
}

}  // namespace
}  // namespace orv
