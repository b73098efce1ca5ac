/*
 * Checks the shared helpers for number formats, colours and weighted draws, without launching the
 * game. The draws are made exact by overriding the random source with a fixed value, so that
 * boundaries can be hit on purpose.
 */
#include <gmock/gmock.h>

#include "common/Tools.h"
#include "engine/Random.h"

namespace orv {
namespace {

TEST(SharedTools, NumbersAreGroupedAndTruncated) {
    for (const auto& [number, text] : {std::pair{0, "0"}, {-123, "-123"}, {1000, "1,000"}, {-1234567, "-1,234,567"}}) {
        EXPECT_EQ(ExtendTool::GetFormatNumber(number), text);
    }
    // Cut towards zero: rounding would give -1.24.
    EXPECT_EQ(ExtendTool::GetKeepFloat(-1.239f, 2), -1.23f);
}

TEST(SharedTools, ColoursGoBothWays) {
    EXPECT_EQ(ColorTool::GetColorRichText(ColorTool::GetColor("#FF8000")), "FF8000");
    // Channels are held between 0 and 1, then scaled: 0.02 x 255 = 5.1 becomes 05, and -1 becomes
    // 00.
    EXPECT_EQ(ColorTool::GetColorRichText({0.02f, 1, -1}), "05FF00");
    for (const char* bad : {"", "F80", "FF80GG", "-F8000"}) EXPECT_EQ(ColorTool::GetColor(bad), Colors::White) << bad;
}

TEST(SharedTools, OnASharedBoundaryTheLowerIndexWins) {
    // The weights add up to 2. A draw of 0.5 lands on 1.0, where the first section ends, and stays
    // with index 0; 0.51 lands on 1.02 and passes the empty section to index 2.
    for (const auto& [draw, index] : {std::pair{0.0, 0}, {0.5, 0}, {0.51, 2}, {1.0, 2}}) {
        Random::Override([draw] { return draw; });
        EXPECT_EQ(RandomTool::GetRandomIndexByWeight({1, 0, 1}), index);
    }
    // Even a draw of 0 must not pick a leading index that has no weight.
    for (const double draw : {0.0, 0.5, 1.0}) {
        Random::Override([draw] { return draw; });
        EXPECT_EQ(RandomTool::GetRandomIndexByWeight({0, 0, 2}), 2) << draw;
    }
    Random::Seed(1);
    EXPECT_EQ(RandomTool::GetRandomIndexByWeight({0, 0}), std::nullopt);
    EXPECT_EQ(RandomTool::GetRandomIndexByWeight({}), std::nullopt);
    EXPECT_EQ(RandomTool::PickByWeight(std::vector{2, 5}, [](int) { return 0.f; }), nullptr);
    // Asking for three yields two, as an element of weight zero is not drawn to fill up.
    EXPECT_THAT(RandomTool::PickDistinctByWeight(std::vector{3, 0, 1}, 3, std::identity{}),
                testing::UnorderedElementsAre(1, 3));
}

}  // namespace
}  // namespace orv
