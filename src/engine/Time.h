#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

/// The game clock, in seconds. It follows the game speed and stands still within a frame.
class Time {
public:
    static constexpr float FixedDeltaTime = 0.02f;
    /// Beyond this, a frame would take longer to compute than to show.
    static constexpr float FastestSpeed = 100;

    static double Now() { return s_state.now; }
    static double UnscaledNow() { return s_state.unscaledNow; }
    static float DeltaTime() { return s_state.delta; }
    static float UnscaledDeltaTime() { return s_state.unscaledDelta; }
    static std::int64_t FrameCount() { return s_state.frame; }
    static float Speed() { return s_state.speed; }
    // Every timer follows one rule: it is due in the first frame whose summed time has reached its span. Frame times
    // are floats, each up to a part in 2^24 off the time it stands for, so their sum falls short of what they stand
    // for (sixty frames of 1/60 s add up to 0.9999997), and a millionth of the span is allowed for. A timer that sums
    // frame times keeps its sum in a double: a float one would lose more than that on its own.

    static constexpr double Allowance = 1e-6;
    /// The clock reading from which `span` seconds after `start` have passed: five frames of 0.02 s make 0.1 s.
    static double Due(double start, double span) { return start + span * (1 - Allowance); }
    /// Whether `span` seconds of game time have passed since the game clock read `start`.
    static bool HasPassed(double start, double span) { return Now() >= Due(start, span); }
    /// Whether `summed` seconds of frame times make up `span`.
    static bool Reached(double summed, double span) { return summed >= span * (1 - Allowance); }
    /// What is left of a timer that counts down, `elapsed` seconds of frame times later: 0 in the frame whose summed
    /// time has reached the span that it counts down, whatever that was, and never below.
    static double CountDown(double left, double elapsed) { return std::max(left - elapsed * (1 + Allowance), 0.0); }
    /// 0 holds the game; NaN does too.
    static void SetSpeed(float speed) { s_state.speed = speed > 0 ? std::min(speed, FastestSpeed) : 0; }

private:
    friend class Stage;

    struct State {
        double now = 0, unscaledNow = 0;
        float delta = 0, unscaledDelta = 0, speed = 1;
        std::int64_t frame = 0;
    };
    static State s_state;
};

/// A moment in real time, free of any time zone. The default is the start of 1970.
using Instant = std::chrono::sys_time<std::chrono::milliseconds>;

/// A reading of the device's calendar and clock.
struct LocalTime {
    int Year = 1970, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;

    auto operator<=>(const LocalTime&) const = default;
};

/// The device's own clock.
namespace WallClock {

Instant Now();
/// A time that a server tells further ahead of this clock than this comes from a wrong clock, and is not believed.
inline constexpr std::chrono::hours MostTimeAhead{24};
/// Makes `source` answer Now; null gives the system's clock back.
void Override(std::function<Instant()> source);

LocalTime ToLocal(Instant instant);
/// Fields beyond their range carry over: day 0 is the last of the month before.
Instant FromLocal(const LocalTime& time);

/// Local time with its offset, as in 2031-03-10T12:00:00.000+08:00.
std::string ToIso(Instant instant);
/// Reads what ToIso writes. The fraction is optional, and no offset means local time.
std::optional<Instant> ParseIso(std::string_view text);

}  // namespace WallClock

inline double SecondsBetween(Instant from, Instant to) { return std::chrono::duration<double>(to - from).count(); }

}  // namespace orv
