#include <gtest/gtest.h>

#include "battle/SpeechBubble.h"

namespace orv {
namespace {

/// A one-line bubble over the road, its bottom 204 units from the top of a 640 x 1280 screen, with y up.
constexpr Vec2 Size{172, 51};
constexpr float Bottom = 1280 - 204;

/// A rectangle given as the driver's tree gives it: from the top left corner, y down.
Rect Seen(float x, float y, float width, float height) { return {{x, 1280 - y - height}, {x + width, 1280 - y}}; }

struct Case {
    const char* what;
    float speakerX;
    std::vector<Rect> keepOut;
    std::optional<bool> onLeftBefore;
    std::optional<BubblePlace> expected;
};

TEST(SpeechBubble, StandsBehindThePartnerAndMovesOnlyAsFarAsItMustToCoverNothing) {
    const Rect name = Seen(40, 165, 90, 18), otherName = Seen(150, 175, 64, 16), counter = Seen(9, 152, 28, 16);
    // A number rising over the hero, from its place to the top of the screen.
    const Rect number{{218, 1000}, {262, 1280}};
    const Case cases[] = {
        {"a free road", 168, {}, {}, BubblePlace{true, 20}},
        {"a number over the hero, and the bubble stood ahead", 168, {number}, false, BubblePlace{true, 20}},
        {"near the left edge", 138, {}, {}, BubblePlace{true, 4}},
        {"walking in from the left edge", 34, {}, {}, BubblePlace{false, 10}},
        {"the counter of a buff at the road's top left", 50, {counter}, {}, BubblePlace{false, 41}},
        {"an event's name behind", 168, {name}, {}, BubblePlace{false, 144}},
        {"names on both sides", 168, {name, otherName}, {}, std::nullopt},
        {"a name behind, and a number over the hero", 168, {name, number}, {}, std::nullopt},
        {"a text beneath the bubble's height", 168, {Seen(0, 208, 640, 22)}, {}, BubblePlace{true, 20}},
        {"before the right door", 610, {}, {}, BubblePlace{true, 462}},
    };
    for (const Case& c : cases) {
        const BubbleRoom room{
            .size = Size, .bottom = Bottom, .speakerX = c.speakerX, .screenWidth = 640, .onLeftBefore = c.onLeftBefore};
        const std::optional<BubblePlace> place = PlaceBubble(room, c.keepOut);
        EXPECT_EQ(place.has_value(), c.expected.has_value()) << c.what;
        if (!place || !c.expected) continue;
        EXPECT_EQ(place->onLeft, c.expected->onLeft) << c.what;
        EXPECT_NEAR(place->left, c.expected->left, 0.01f) << c.what;
        for (const Rect& rect : c.keepOut)
            EXPECT_TRUE(rect.Intersection({{place->left, Bottom}, {place->left + Size.x, Bottom + Size.y}}).IsEmpty())
                << c.what;
    }
}

TEST(SpeechBubble, KeepsToItsSideWhileItHasRoomThere) {
    // Slid 30 along on the left, or standing ahead at its own place.
    const Rect counter = Seen(0, 150, 30, 20);
    const BubbleRoom behind{.size = Size, .bottom = Bottom, .speakerX = 152, .screenWidth = 640, .onLeftBefore = true};
    EXPECT_EQ(PlaceBubble(behind, std::span(&counter, 1)), (BubblePlace{true, 34}));
    BubbleRoom fresh = behind;
    fresh.onLeftBefore.reset();
    EXPECT_EQ(PlaceBubble(fresh, std::span(&counter, 1)), (BubblePlace{false, 128}));
}

}  // namespace
}  // namespace orv
