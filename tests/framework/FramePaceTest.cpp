#include <gtest/gtest.h>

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

}  // namespace
}  // namespace orv
