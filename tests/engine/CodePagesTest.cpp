#include <gmock/gmock.h>

#include <cstdint>
#include <optional>

#include "engine/CodePages.h"

namespace orv {
namespace {

constexpr std::uintptr_t Mb = std::uintptr_t{1} << 20;

TEST(WholeLargePagesTest, CoversOnlyThePagesInsideTheRange) {
    struct Case {
        std::uintptr_t begin, end;
        std::optional<AddressRange> whole;
    };
    const Case cases[] = {
        {0x40 * Mb, 0x44 * Mb, AddressRange{0x40 * Mb, 0x44 * Mb}},                   // begins and ends on boundaries
        {0x40 * Mb + 0x1000, 0x46 * Mb + 0x3aa, AddressRange{0x42 * Mb, 0x46 * Mb}},  // inside either end
        {0x40 * Mb, 0x42 * Mb - 1, std::nullopt},                                     // one byte short of a page
        {0x40 * Mb + 1, 0x42 * Mb, std::nullopt},                                     // one byte past its start
        {0x41 * Mb, 0x43 * Mb, std::nullopt},                                         // 2 MB, but across a boundary
        {0x40 * Mb, 0x40 * Mb, std::nullopt},                                         // nothing
        {0x44 * Mb, 0x40 * Mb, std::nullopt},                                         // the wrong way round
        {UINTPTR_MAX - Mb, UINTPTR_MAX, std::nullopt},  // at the top, where rounding up would wrap
    };
    for (const Case& test : cases)
        EXPECT_EQ(WholeLargePages(test.begin, test.end), test.whole) << std::hex << test.begin << "-" << test.end;
}

TEST(LargePagesTurnedOffTest, OnlyWhereTheSystemSaysNeverOrHasNone) {
    EXPECT_FALSE(LargePagesTurnedOff("always [madvise] never"));
    EXPECT_FALSE(LargePagesTurnedOff("[always] madvise never"));
    EXPECT_TRUE(LargePagesTurnedOff("always madvise [never]"));
    EXPECT_TRUE(LargePagesTurnedOff(std::nullopt));
}

}  // namespace
}  // namespace orv
