#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "framework/WindowLoop.h"

namespace orv {
namespace {

using namespace std::chrono_literals;
using Clock = FramePace::Clock;

constexpr Clock::duration Frame = 16667us;

TEST(FramePaceTest, AFrameIsMadeAheadOnlyOnceThePlayerHasLeftTheGameAloneForAWhile) {
    const Clock::time_point begun = Clock::now();
    struct Case {
        Clock::duration sinceHeard;
        bool ahead;
    };
    for (const auto& [sinceHeard, ahead] :
         {Case{0s, false}, Case{FramePace::Quiet - 1ns, false}, Case{FramePace::Quiet, true}, Case{-1s, false}}) {
        FramePace pace(begun);
        const Clock::time_point now = begun + 5s;
        EXPECT_EQ(pace.MakesAhead(now, now + Frame, now - sinceHeard), ahead)
            << "heard " << std::chrono::duration<double>(sinceHeard).count() << " s before";
    }
}

TEST(FramePaceTest, TheGamesTimeFollowsTheClockWhetherFramesAreMadeAheadOrNot) {
    const Clock::time_point begun = Clock::now();
    FramePace pace(begun);
    double game = 0;
    int ahead = 0;
    Clock::time_point now = begun;
    // Touched at first, then left alone, then touched again: each wake a little late, as sleeps are.
    for (int wake = 0; wake < 300; ++wake) {
        now += Frame + 200us;
        game += pace.Elapsed(now);
        const Clock::time_point heard = wake < 100 || wake >= 200 ? now : begun;
        if (pace.MakesAhead(now, now + Frame, heard)) {
            // One frame ahead where the display holds none back, up to three where it does.
            for (int made = 0; made < 1 + wake % FramePace::MostAhead; ++made) {
                if (made > 0) pace.MadeAhead(now + Frame);
                game += std::chrono::duration<float>(Frame).count();
                now += Frame;
                ++ahead;
            }
        }
    }
    EXPECT_GT(ahead, 50);
    EXPECT_NEAR(game, std::chrono::duration<double>(now - begun).count(), 1e-3);
}

TEST(FramePaceTest, AWakeBeforeTheFrameMadeAheadWasDueLetsNoTimePassBackwards) {
    const Clock::time_point begun = Clock::now();
    FramePace pace(begun);
    const Clock::time_point now = begun + 5s;
    EXPECT_NEAR(pace.Elapsed(now), 5.0f, 1e-4f);
    ASSERT_TRUE(pace.MakesAhead(now, now + Frame, begun));
    EXPECT_EQ(pace.Elapsed(now + Frame / 2), 0.0f);
    EXPECT_EQ(pace.Elapsed(now + Frame), 0.0f);
    EXPECT_NEAR(pace.Elapsed(now + 2 * Frame), std::chrono::duration<float>(Frame).count(), 1e-6f);

    // Three made ahead: the next counts from when the last of them was due, and a later word cannot take it back.
    const Clock::time_point later = now + 2 * Frame;
    ASSERT_TRUE(pace.MakesAhead(later, later + Frame, begun));
    pace.MadeAhead(later + 2 * Frame);
    pace.MadeAhead(later + 3 * Frame);
    pace.MadeAhead(later + 2 * Frame);
    EXPECT_EQ(pace.Elapsed(later + 3 * Frame), 0.0f);
    EXPECT_NEAR(pace.Elapsed(later + 4 * Frame), std::chrono::duration<float>(Frame).count(), 1e-6f);
}

// Each frame made ahead is handed to the display once: held while the display holds them, the last handed over to be
// shown later, or else shown when due; one on which nothing changed needs handing over only as the last.
TEST(FramePaceTest, EachFrameMadeAheadIsHandedOverOnceAndTheLastWithThoseHeldBeforeIt) {
    struct Case {
        std::string_view what;
        std::vector<bool> changes;  // of the frames made, in turn
        bool holds, showsLater;
        std::string handed;  // h for held, l for shown later, w for shown when due, each with its frame
        int made;
    };
    const std::vector<Case> cases = {
        {"held", {true, true, true}, true, true, "h1 h2 l3", 3},
        {"the last unchanged", {true, true, false}, true, true, "h1 h2 l3", 3},
        {"none changed", {false, false, false}, true, true, "l3", 3},
        {"no holding", {true}, false, true, "l1", 1},
        {"no holding, the first unchanged", {false, true}, false, true, "l2", 2},
        {"neither", {true}, false, false, "w1", 1},
        {"neither, none changed", {false, false, false}, false, false, "", 3},
    };
    for (const Case& c : cases) {
        const Clock::time_point begun = Clock::now();
        FramePace pace(begun);
        ASSERT_TRUE(pace.MakesAhead(begun, begun + Frame, begun - 1h));
        std::size_t made = 0;
        std::string handed;
        const auto frameOf = [&](Clock::time_point at) { return std::to_string((at - begun) / Frame); };
        const auto hand = [&](char how, Clock::time_point at) {
            handed += (handed.empty() ? "" : " ") + (how + frameOf(at));
        };
        const std::optional<Clock::time_point> last =
            MakeAhead(pace, begun + Frame, Frame,
                      {.make = [&]() -> std::optional<bool> { return c.changes.at(made++); },
                       .hold = [&](Clock::time_point at) { return c.holds && (hand('h', at), true); },
                       .showLater = [&](Clock::time_point at) { return c.showsLater && (hand('l', at), true); },
                       .showWhenDue = [&](Clock::time_point at) { hand('w', at); }});
        ASSERT_TRUE(last) << c.what;
        EXPECT_EQ(handed, c.handed) << c.what;
        EXPECT_EQ(made, std::size_t(c.made)) << c.what;
        EXPECT_EQ(*last, begun + c.made * Frame) << c.what;
        // The next frame counts from when the last made was due.
        EXPECT_EQ(pace.Elapsed(*last), 0.0f) << c.what;
        EXPECT_NEAR(pace.Elapsed(*last + Frame), std::chrono::duration<float>(Frame).count(), 1e-6f) << c.what;
    }
    // A game that ends meanwhile is left as it is.
    FramePace pace(Clock::now());
    int made = 0;
    EXPECT_FALSE(
        MakeAhead(pace, Clock::now(), Frame,
                  {.make = [&]() -> std::optional<bool> { return ++made == 2 ? std::nullopt : std::optional(true); },
                   .hold = [](Clock::time_point) { return true; },
                   .showLater = [](Clock::time_point) { return true; },
                   .showWhenDue = [](Clock::time_point) {}}));
    EXPECT_EQ(made, 2);
}

}  // namespace
}  // namespace orv
