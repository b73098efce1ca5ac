/*
 * Reads a described struct from JSON and writes it back, checking the exact text, the defaults and
 * the messages of refusals.
 */
#include "framework/Json.h"

#include <gmock/gmock.h>

#include "engine/OrderedMap.h"

namespace orv {
namespace {

enum class Metal { Iron = 1, Gold = 2 };
BOOST_DESCRIBE_ENUM(Metal, Iron, Gold)

struct Purse {
    std::int64_t Coins = 5;
    float Rate = 0.7f;
    Metal Clasp = Metal::Iron;
    OrderedMap<Metal, std::vector<int>> Pockets;
    std::string Note;
};
BOOST_DESCRIBE_STRUCT(Purse, (), (Coins, Rate, Clasp, Pockets, Note))

TEST(Json, RoundTripsExactly) {
    // The numbers are the largest 64-bit integer and the largest float, which must come back digit
    // for digit. Gold stands before Iron, against the order of the enum, to show that the map
    // keeps its own order. The enum is written as a number when it is a value and by name when it
    // is a key.
    const std::string text =
        R"({"Coins":9223372036854775807,"Rate":3.4028235e+38,"Clasp":2,"Pockets":{"Gold":[1,2],"Iron":[]},"Note":"金\"\n:"})";
    EXPECT_EQ(ToJson(FromJson<Purse>(text)), text);
}

TEST(Json, MissingAndNullKeepTheirDefaults) {
    // An unknown name such as Extra is passed over, and a null map entry adds no key.
    EXPECT_EQ(ToJson(FromJson<Purse>(R"({"Coins":null,"Extra":1,"Pockets":{"Gold":null}})")),
              R"({"Coins":5,"Rate":0.7,"Clasp":1,"Pockets":{},"Note":""})");
}

TEST(Json, WhatDoesNotFitIsRefusedWithItsPath) {
    // 2147483648 is one more than a 32-bit int can hold. The 100000 open brackets must end in an
    // error and not in an exhausted stack.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"Pockets":{"Gold":["x"]}})", "Pockets: Gold: expected a whole number"},
        {R"({"Pockets":{"Gold":[2147483648]}})", "out of range"},
        {R"({"Pockets":{"Tin":[]}})", "'Tin' is no valid key"},
        {R"({"Coins":1)", "not JSON"},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { FromJson<Purse>(text); }, testing::ThrowsMessage<Error>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace orv
