/*
 * Drives the application on the real clock in a window. Each turn of the loop delivers window
 * events, steps the game by the time that has passed, draws, and then sleeps, unless the start is
 * still running. After a quiet spell it also makes frames ahead and leaves them to the display.
 * QuickStart decides when to skip the sleep, and FramePace holds the one mark up to which time has
 * been counted, so that frames made ahead are not counted twice.
 */
#include "framework/WindowLoop.h"

#include <algorithm>
#include <csignal>
#include <optional>
#include <thread>

#include "engine/Audio.h"
#include "engine/Display.h"
#include "engine/Stage.h"
#include "framework/BaseComponent.h"
#include "framework/EventBus.h"
#include "framework/ProcedureComponent.h"

namespace orv {
namespace {

using Clock = std::chrono::steady_clock;

/// After a longer stall the game goes on from where it was, without a leap.
constexpr float LongestStallSeconds = 1;
constexpr float LongestFrameSeconds = 0.025f;
constexpr int DefaultFrameRate = 60;

// A signal handler may do little more than set such a flag; the frame loop polls it.
volatile std::sig_atomic_t s_signalled = 0;

void CatchSignals() {
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, [](int) { s_signalled = 1; });
    // A closed connection or a file size limit is then a failed write, not the end of the process.
    for (const int number : {SIGPIPE, SIGXFSZ}) std::signal(number, SIG_IGN);
}

void Deliver(Display::Notice notice, Application& application) {
    if (notice == Display::Notice::CloseRequested) return application.Quit();
    application.SetFocus(notice == Display::Notice::FocusGained);
}

Clock::duration FrameTime() {
    const int rate = BaseComponent::Instance().FrameRate;
    // A rate of zero or less would break the division, so it falls back to the default: 60 gives
    // about 16.7 ms.
    return Clock::duration(std::chrono::seconds(1)) / (rate > 0 ? rate : DefaultFrameRate);
}

void RunFrames(Application& application, Display& display) {
    QuickStart start(Clock::now());
    FramePace pace(Clock::now());
    for (;;) {
        for (const Display::Notice notice : display.PumpEvents(Stage::Current())) Deliver(notice, application);
        application.GetAudio().Update();
        if (s_signalled) application.Quit();

        const Clock::time_point now = Clock::now();
        start.BeforeFrame();
        Advance(application, pace.Elapsed(now));
        if (!application.IsRunning()) return;
        const bool starting = start.AfterFrame(now);

        const bool visible = display.IsVisible();
        // Draws is asked only for a visible window, since it notes the time of drawing.
        if (visible && start.Draws(now)) display.Draw(Stage::Current());
        if (starting) continue;
        if (!visible) {
            // Measured from the start of the frame, so the work done counts towards the interval.
            std::this_thread::sleep_until(now + UnseenWakeInterval);
            continue;
        }
        const Clock::duration frame = FrameTime();
        const Clock::time_point due = now + frame;
        if (!pace.MakesAhead(now, due, display.LastHeard())) {
            std::this_thread::sleep_until(due);
            continue;
        }
        const std::optional<Clock::time_point> last =
            MakeAhead(pace, due, frame,
                      {.make = [&]() -> std::optional<bool> {
                           Advance(application, std::chrono::duration<float>(frame).count());
                           if (!application.IsRunning()) return std::nullopt;
                           return display.Lay(Stage::Current());
                       },
                       .hold = [&](Clock::time_point at) { return display.HoldUntil(at); },
                       .showLater = [&](Clock::time_point at) { return display.ShowLater(at - Clock::now()); },
                       .showWhenDue =
                           [&](Clock::time_point at) {
                               std::this_thread::sleep_until(at);
                               display.Show();
                           }});
        if (!last) return;
        // At 60 frames a second, with a frame begun at 0 and three made ahead for 16.7, 33.3 and
        // 50 ms, the next begins at 66.7 and counts 16.7 ms from the mark at 50.
        std::this_thread::sleep_until(*last + frame);
    }
}

const Procedure* CurrentProcedure() {
    const ProcedureComponent* procedures = ProcedureComponent::Find();
    return procedures ? procedures->CurrentProcedure() : nullptr;
}

}  // namespace

void QuickStart::BeforeFrame() { m_before = CurrentProcedure(); }

bool QuickStart::AfterFrame(Clock::time_point now) {
    if (!m_starting) return false;
    const bool leftWork = CurrentProcedure() != m_before || EventBus::Instance().HasQueued();
    // Once false it stays false, so a later change of procedure does not bring the unpaced frames
    // back.
    return m_starting = leftWork && now - m_begun < Longest;
}

bool QuickStart::Draws(Clock::time_point now) {
    // With starting frames at 40, 80 and 120 ms, only the last is drawn, and the next not before
    // 220.
    if (m_starting && now - m_drawn < DrawInterval) return false;
    m_drawn = now;
    return true;
}

float FramePace::Elapsed(Clock::time_point now) {
    // Before a frame made ahead was due, none of its time has passed yet.
    if (now <= m_last) return 0;
    return std::chrono::duration<float>(now - std::exchange(m_last, now)).count();
}

bool FramePace::MakesAhead(Clock::time_point now, Clock::time_point due, Clock::time_point heard) {
    if (now - heard < Quiet) return false;
    // The caller steps the frame due then by a full frame's time, so Elapsed must not count that
    // stretch again.
    m_last = due;
    return true;
}

void FramePace::MadeAhead(Clock::time_point due) { m_last = std::max(m_last, due); }

std::optional<FramePace::Clock::time_point> MakeAhead(FramePace& pace, FramePace::Clock::time_point due,
                                                      FramePace::Clock::duration frame, const AheadSteps& steps) {
    for (int ahead = 1;; ++ahead) {
        const std::optional<bool> laid = steps.make();
        if (!laid) return std::nullopt;
        // Where the display can hold frames back until they are due, the game need not wake to hand them over, and
        // makes the next at once while what it reads is still at hand.
        if (ahead < FramePace::MostAhead && (!*laid || steps.hold(due))) {
            // Reached by an unchanged frame, which is not offered to the display, or by one it
            // holds. A changed frame that it refuses falls through and is the last made.
            pace.MadeAhead(due += frame);
            continue;
        }
        // Handed over with the frames held before it, even where nothing on it changed.
        if (!steps.showLater(due) && *laid) steps.showWhenDue(due);
        return due;
    }
}

void Advance(Application& application, float realSeconds) {
    const float seconds = std::min(realSeconds, LongestStallSeconds);
    // A stretch of 0.1 s becomes four steps of 25 ms, and a stall of 3 s is cut to 1 s and becomes
    // 40. Zero seconds still make one step, so queued work moves on.
    const int frames = std::max(1, ToInt(std::ceil(seconds / LongestFrameSeconds)));
    for (int frame = 0; frame < frames; ++frame) application.Step(seconds / static_cast<float>(frames));
}

void RunInWindow(const LaunchOptions& options, Application::Boot boot) {
    // Comes first, so that a signal during the start is remembered until the first frame.
    CatchSignals();
    Application application(options, std::move(boot));
    // Declared after the application, so it is destroyed before it.
    std::unique_ptr<Display> display;
    try {
        display = Display::OpenWindow("Orvanthe");
    } catch (const Error& problem) {
        // Recorded rather than thrown, so a window that can not open and an abort during play
        // leave by the same throw below.
        application.Abort(problem.what());
    }
    if (display) RunFrames(application, *display);
    if (!application.Failure().empty()) throw PlayerError(application.Failure(), application.FailureWords());
}

}  // namespace orv
