#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "framework/Application.h"

namespace orv {

/// Waking costs more than a frame does, so a game that nobody sees wakes seldom and catches up.
inline constexpr std::chrono::milliseconds UnseenWakeInterval{125};

class Procedure;

/// The start is a chain of steps, each of which waits for the next frame: a procedure entered in one frame runs from
/// the next, and a queued record arrives there. Until the first frame that leaves neither, frames follow one another at
/// once, and the start-up cover is drawn only every so often, the first time when that long has passed: waiting a
/// frame's time between the steps, or drawing a cover that a quick start takes away at once, would only keep the first
/// screen back. A start that lasts longer waits for something outside, and keeps the frame rate from then on.
class QuickStart {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds DrawInterval{100};
    static constexpr std::chrono::seconds Longest{2};

    explicit QuickStart(Clock::time_point begun) : m_begun(begun), m_drawn(begun) {}

    /// Before a frame's steps.
    void BeforeFrame();
    /// After them: whether the start goes on, so that the next frame follows at once.
    bool AfterFrame(Clock::time_point now);
    /// Whether the frame that began at `now` is drawn; it is, when it is.
    bool Draws(Clock::time_point now);

private:
    Clock::time_point m_begun, m_drawn;
    const Procedure* m_before = nullptr;
    bool m_starting = true;
};

/// A wake after a frame's sleep finds the processor's caches emptied, and a frame's work costs nearly twice what it
/// costs straight after another. While nobody has touched the game for a while, each wake makes the frame due, shown
/// at once, and the next, laid straight after it and handed to the display: where the display can hold frames back
/// until they are due by itself, the next two after that as well, the display keeping each until its time; else the
/// first that changed is handed over when it is due by a wake that does nothing else, and is the last made. A frame on
/// which nothing changed needs no handing over, and the next is made at once. A touch is then answered at most three
/// frames later than otherwise, and the game's time still follows the clock: the frame after those made ahead counts
/// from when the last of them was due.
class FramePace {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds Quiet{1};
    /// The most frames made ahead at a wake.
    static constexpr int MostAhead = 3;

    explicit FramePace(Clock::time_point begun) : m_last(begun) {}

    /// The real seconds that the frame begun at `now` lets pass.
    float Elapsed(Clock::time_point now);
    /// Whether the frame due at `due` is made now with the one begun at `now`, the window having last heard from the
    /// player at `heard`.
    bool MakesAhead(Clock::time_point now, Clock::time_point due, Clock::time_point heard);
    /// After `MakesAhead`, the frame due at `due` is made now too.
    void MadeAhead(Clock::time_point due);

private:
    Clock::time_point m_last;
};

/// What the frames made ahead at a wake do, for `MakeAhead`.
struct AheadSteps {
    using Clock = FramePace::Clock;
    /// Steps the next frame and lays it: whether anything on it changed, or nothing once the game has ended.
    std::function<std::optional<bool>()> make;
    /// Hands the frame laid to the display to hold until it is due: whether it could.
    std::function<bool(Clock::time_point)> hold;
    /// Hands it, and those held before it, to the display to show by itself when due: whether it could.
    std::function<bool(Clock::time_point)> showLater;
    /// Waits until the frame is due and shows it.
    std::function<void(Clock::time_point)> showWhenDue;
};

/// After the frame due at `due`, once `FramePace::MakesAhead` has said so, makes frames a `frame` apart: while the
/// display holds them, up to `FramePace::MostAhead`, the last handed over to be shown later, or else shown when it is
/// due; a frame on which nothing changed is handed over only as the last. Answers when the last made is due, or nothing
/// where the game ended meanwhile.
std::optional<FramePace::Clock::time_point> MakeAhead(FramePace& pace, FramePace::Clock::time_point due,
                                                      FramePace::Clock::duration frame, const AheadSteps& steps);

/// Lets that much real time pass in short frames, so that a slow or minimised game fights as fast as any other.
void Advance(Application& application, float realSeconds);

/// Runs the application in a window on the real clock, until it quits, the window is closed, or SIGINT, SIGTERM or
/// SIGHUP arrives. Throws one message for the user when it cannot start or is aborted.
void RunInWindow(const LaunchOptions& options, Application::Boot boot);

}  // namespace orv
