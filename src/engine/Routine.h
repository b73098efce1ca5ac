#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace orv {

class Behaviour;

/// One started routine, with the routines it has entered. Only the scheduler and the waits below touch it.
struct RoutineState {
    enum class Wait { NextFrame, EndOfFrame, GameTime, RealTime };

    std::coroutine_handle<> root, innermost;
    const Behaviour* owner = nullptr;
    Wait wait = Wait::NextFrame;
    double wakeTime = 0;
    std::int64_t waitFrame = 0;
    bool running = true;
};

/// Work that spans frames: a coroutine that a behaviour starts, or that another routine awaits.
///
/// Take arguments by value. Inside a co_await expression, let a lambda capture by reference only: GCC 12 destroys
/// other captures twice there.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// Hands control back to the awaiting routine, unless the whole has been stopped meanwhile.
    struct Return : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, nullptr)) {}
    ~Routine() {
        if (m_frame) m_frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class RoutineScheduler;
    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

/// Refers to a started routine without keeping it alive.
class RoutineHandle {
public:
    bool IsRunning() const { return m_state && m_state->running; }
    explicit operator bool() const { return IsRunning(); }
    /// Safe at any time. A routine that is executing goes on to its next wait, and no further.
    void Stop() {
        if (m_state) m_state->running = false;
    }

private:
    friend class RoutineScheduler;

    std::shared_ptr<RoutineState> m_state;
};

struct [[nodiscard]] RoutineWait : std::suspend_always {
    RoutineState::Wait wait;
    double seconds = 0;

    void await_suspend(Routine::Frame frame) const;
};

inline RoutineWait NextFrame() { return {{}, RoutineState::Wait::NextFrame}; }
/// The end of this frame, or of the next when awaited at a frame's end.
inline RoutineWait EndOfFrame() { return {{}, RoutineState::Wait::EndOfFrame}; }
/// Game time, so it follows the game speed. Even 0 seconds take a frame.
inline RoutineWait WaitSeconds(double seconds) { return {{}, RoutineState::Wait::GameTime, seconds}; }
inline RoutineWait WaitRealSeconds(double seconds) { return {{}, RoutineState::Wait::RealTime, seconds}; }

/// Ends the routine here if something it called has stopped it; otherwise costs no time.
struct [[nodiscard]] StopPoint : std::suspend_always {
    bool await_suspend(Routine::Frame frame) const { return !frame.promise().state->running; }
};

/// Asks once now and then once a frame.
Routine WaitUntil(std::function<bool()> condition);
/// Calls `apply` with the progress: 0 now, then each frame, and exactly 1 last. No duration gives only the 1.
Routine Tween(float duration, std::function<void(float)> apply);

}  // namespace orv
