/*
 * Pins down the edge cases of number conversion, formatting and parsing, random draws, curves and
 * ISO instants. The tests need no fixture; the one on draws replaces the shared random source and
 * ends by seeding it.
 */
#include <gmock/gmock.h>

#include "engine/Format.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Xml.h"

namespace orv {
namespace {

TEST(Numbers, ConversionsSaturate) {
    // This is one more than INT32_MAX. A plain cast of such a float, or of NaN, is undefined in
    // C++, so ToInt has to clamp first.
    EXPECT_EQ(ToInt(2147483648.f), INT32_MAX);
    EXPECT_EQ(ToInt(-1e30), INT32_MIN);
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(ToInt(-2.9f), -2);
    EXPECT_EQ(ToInt(INT64_MAX), INT32_MAX);
    EXPECT_EQ(ToInt(std::size_t{5}), 5);
    EXPECT_EQ(ToInt64(INFINITY), INT64_MAX);
}

TEST(Numbers, TextsAreWhatAPlayerExpects) {
    // In float, 0.3f * 100 is about 30.000002, yet it prints as 30. Placeholders without an
    // argument stay as written.
    EXPECT_EQ(Format("{1}% {0} {2} {x}", 0.125f, 0.3f * 100), "30% 0.125 {2} {x}");
    EXPECT_EQ(Format("{0}{0}-{1}/{5}{0", "a longer piece", 7), "a longer piecea longer piece-7/{5}{0");
    // Ties go away from zero, where printf would usually give 0.2; a result that rounds to zero
    // loses its minus sign.
    EXPECT_EQ(FormatFixed(0.25, 1), "0.3");
    EXPECT_EQ(FormatFixed(-0.01, 1), "0.0");
    EXPECT_EQ(FormatFixed(2.5, 0), "3");
    EXPECT_EQ(FormatFixed(-1234.5678, 2), "-1234.57");
    EXPECT_EQ(FormatFixed(1e20, 1), "100000000000000000000.0");
    EXPECT_EQ(ParseInt(" +12 "), 12);
    // A number too large for an int is refused here, not clamped as in ToInt.
    for (const char* bad : {"", "12x", "+-1", "1.5", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    for (const char* bad : {"nan", "inf", "1e99", "0x10"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST(Numbers, ListsAndPairsAreReadWordByWord) {
    using testing::ElementsAre;
    using testing::Pair;
    EXPECT_THAT(SplitWords(" \ta  bb\n c \r\n"), ElementsAre("a", "bb", "c"));
    EXPECT_THAT(SplitWords(" \t\n"), ElementsAre());
    // Filled beforehand to show that parsing replaces the old contents instead of appending.
    std::vector<float> numbers{9, 9, 9, 9, 9};
    ParseValue("  1.5 -2\t3e2 ", numbers);
    EXPECT_THAT(numbers, ElementsAre(1.5f, -2.f, 300.f));
    ParseValue("", numbers);
    EXPECT_THAT(numbers, ElementsAre());
    std::map<int, float> table{{7, 7}};
    ParseValue(" 1:0.5\n2:4 ", table);
    EXPECT_THAT(table, ElementsAre(Pair(1, 0.5f), Pair(2, 4.f)));
    EXPECT_THROW(ParseValue("1:2 3", table), Error);
}

TEST(Numbers, DrawsKeepToTheirEnds) {
    Random::Override([] { return 1.0; });
    // A draw of 1.0 would scale to 2 + 3 = 5, but the upper end is excluded for ints, so 4 is the
    // most; for floats 5 can be reached.
    EXPECT_EQ(Random::Range(2, 5), 4);
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(Random::Range(2.f, 5.f), 5);
    EXPECT_TRUE(Random::Chance(1));
    Random::Override([] { return 0.0; });
    EXPECT_FALSE(Random::Chance(0));
    Random::Seed(0);
}

TEST(Numbers, ACurvePassesItsKeysWithoutOvershooting) {
    const Curve pop({{0, 0}, {0.6f, 1.2f}, {1, 1}});
    EXPECT_FLOAT_EQ(pop(0.6f), 1.2f);
    EXPECT_EQ(pop(7), 1);
    for (float t = 0; t < 1; t += 0.01f) EXPECT_LE(pop(t), 1.2001f);
    EXPECT_FLOAT_EQ(Curve()(0.3f), 0.3f);
}

TEST(Numbers, InstantsSurviveTheirText) {
    // Noon at +08:00 is 04:00 UTC, so both texts name the same instant.
    const Instant instant = WallClock::ParseIso("2031-03-10T12:00:00.25+08:00").value();
    EXPECT_EQ(instant, WallClock::ParseIso("2031-03-10T04:00:00.250Z"));
    EXPECT_EQ(instant, WallClock::ParseIso(WallClock::ToIso(instant)));
    EXPECT_FALSE(WallClock::ParseIso("2031-02-30T12:00:00"));
}

}  // namespace
}  // namespace orv
