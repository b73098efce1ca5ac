/*
 * Pins down how BigData reads, computes and shows decimal numbers of any size, mostly through
 * tables that pair an input with the exact text expected.
 */
#include <gtest/gtest.h>

#include "shell/BigData.h"

namespace orv {
namespace {

TEST(BigData, ReadsPlainUnitAndScientificTexts) {
    // Decimals past the third are cut, not rounded: 1.23456 gives 1.234. Malformed text, an
    // unknown unit or a negative exponent gives 0 instead of an error.
    const std::pair<const char*, std::string> cases[] = {
        {"-0", "0"}, {"000", "0"},     {"-007.500", "-7.5"}, {"1.23456", "1.234"},
        {"+3", "3"}, {"1.5k", "1500"}, {"1.5E+3", "1500"},   {"2ab", "2" + std::string(21, '0')},
        {"5x", "0"}, {".5", "0"},      {"5.", "0"},          {"1.2.3", "0"},
        {"-", "0"},  {"1E-3", "0"},    {"5K", "0"},          {"1zzzzzzzzzz", "0"},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(BigData(text).NumberValue(), value) << text;

    std::string number, unit;
    ASSERT_TRUE(BigData::TryParseNumberWithUnit("5K", number, unit));
    EXPECT_EQ(number + unit, "5000k");
    // The plain parsers refuse units and exponents, although the constructor accepts both.
    EXPECT_FALSE(BigData::TryParse("5k"));
    EXPECT_FALSE(BigData::Parse("1E+3"));
    EXPECT_EQ(BigData(1e20).NumberValue(), "1" + std::string(20, '0'));
}

TEST(BigData, Computes) {
    // 0.7f lies just below 0.7, so cutting the exact product would show 16.999, yet Lerp has to
    // give 17. Division by zero gives 0.
    const std::pair<BigData, const char*> cases[] = {
        {BigData("99999999999999999999.5") + 0.5, "100000000000000000000"},
        {BigData(0.09) - 1, "-0.91"},
        {BigData(-1.5) * 0.25, "-0.375"},
        {BigData(10) / 3, "3.333"},
        {BigData(-100) / 3, "-33.333"},
        {BigData(1000) / 3, "333"},
        {BigData(1) / 0, "0"},
        {*BigData::Pow(2, 70), "1180591620717411303424"},
        {BigData::Lerp(10, 20, 0.7f), "17"},
        {BigData::Clamp(-2.5, -2, 9), "-2"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(value.NumberValue(), text);
    EXPECT_FALSE(BigData::Pow(2, -1));
    EXPECT_EQ(BigData::InverseLerp(0, 10, 2.5), 0.25f);
    EXPECT_EQ(BigData(40000).ToLong(), 40000);
    // 40000 is above 32767, the largest 16-bit value.
    EXPECT_FALSE(BigData(40000).ToInt16());
    EXPECT_FALSE(BigData("4E+38").IsFloat());
}

TEST(BigData, ShowsUnits) {
    // Digits are cut here too: 123456 shows 123.45k, where rounding would give 123.46k. Units roll
    // over like letters, from az to ba.
    const std::pair<const char*, const char*> cases[] = {
        {"99999.9", "99999"}, {"123456", "123.45k"}, {"-1234567", "-1.23m"}, {"1t", "1t"},
        {"1.5aa", "1.5aa"},   {"20az", "20az"},      {"1000az", "1ba"},      {"1000zz", "1baa"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(BigData(text).GetBigDataWithUnit(2, true), shown);
    EXPECT_EQ(BigData("1m").GetBigDataWithUnit(2, false), "1.00m");
}

}  // namespace
}  // namespace orv
