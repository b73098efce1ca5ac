/*
 * Runs coroutines in steps, from one wait to the next. Start runs the first step; each wait notes
 * its kind and due time in the shared RoutineState, by which the scheduler's passes choose whom to
 * resume. Awaiting a routine makes it the innermost, and its end hands control back to its caller.
 * Stopping only clears `running`: the frames stay until FreeEnded destroys the root.
 */
#include "engine/Routine.h"

#include <algorithm>

#include "engine/Error.h"
#include "engine/RoutineScheduler.h"
#include "engine/Time.h"

namespace orv {

using Wait = RoutineState::Wait;

std::coroutine_handle<> Routine::Return::await_suspend(Frame frame) const noexcept {
    const promise_type& promise = frame.promise();
    // Without a caller this is the root, so its end ends the whole.
    if (!promise.caller) promise.state->running = false;
    if (!promise.state->running) return std::noop_coroutine();
    return promise.state->innermost = promise.caller;
}

void Routine::promise_type::unhandled_exception() {
    // An awaiting routine gets the exception from await_resume; for a root or a stopped routine
    // nobody is left to take it, so it is logged.
    if (caller && state->running) {
        failure = std::current_exception();
    } else {
        LogCurrentFailure();
    }
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    RoutineState* state = caller.promise().state;
    // Once stopped, the caller stays suspended and the routine it awaits never begins.
    if (!state->running) return std::noop_coroutine();
    m_frame.promise().state = state;
    m_frame.promise().caller = caller;
    return state->innermost = m_frame;
}

void Routine::await_resume() const {
    if (m_frame.promise().failure) std::rethrow_exception(m_frame.promise().failure);
}

void RoutineWait::await_suspend(Routine::Frame frame) const {
    RoutineState& state = *frame.promise().state;
    state.wait = wait;
    state.waitFrame = Time::FrameCount();
    // A wait ends in the first frame at which its time has passed, as the clock adds the frames up.
    state.wakeTime = Time::Due(wait == Wait::RealTime ? Time::UnscaledNow() : Time::Now(), seconds);
}

Routine WaitUntil(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

Routine Tween(float duration, std::function<void(float)> apply) {
    for (double elapsed = 0; !Time::Reached(elapsed, duration); elapsed += Time::DeltaTime()) {
        apply(static_cast<float>(elapsed / duration));
        co_await NextFrame();
    }
    apply(1);
}

RoutineScheduler::~RoutineScheduler() {
    for (const auto& routine : m_routines) routine->running = false;
    FreeEnded();
}

void RoutineScheduler::Start(const Behaviour& owner, Routine routine, RoutineHandle& slot) {
    // The state owns the frame from here on; left in `routine`, it would be destroyed with that as
    // well.
    const Routine::Frame frame = std::exchange(routine.m_frame, nullptr);
    slot.m_state = m_routines.emplace_back(std::make_shared<RoutineState>(RoutineState{frame, frame, &owner}));
    frame.promise().state = slot.m_state.get();
    frame.resume();
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    for (const auto& routine : m_routines) {
        if (routine->owner == &owner) routine->running = false;
    }
}

void RoutineScheduler::ResumeWhere(auto isDue) {
    // The count is taken first, so routines started during the pass are not visited in it. They
    // may move the vector's storage, but not the states it points to.
    for (std::size_t i = 0, count = m_routines.size(); i < count; ++i) {
        RoutineState& routine = *m_routines[i];
        if (routine.running && isDue(routine)) routine.innermost.resume();
    }
}

void RoutineScheduler::ResumeDue() {
    ResumeWhere([](const RoutineState& routine) {
        // A wait begun in frame 7 is not due before frame 8, even one of 0 seconds.
        if (routine.wait == Wait::EndOfFrame || routine.waitFrame == Time::FrameCount()) return false;
        return !((routine.wait == Wait::RealTime ? Time::UnscaledNow() : Time::Now()) < routine.wakeTime);
    });
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    ResumeWhere([](const RoutineState& routine) { return routine.wait == Wait::EndOfFrame; });
}

void RoutineScheduler::FreeEnded() {
    // By index, since a destructor in the freed frame may start another routine.
    for (std::size_t i = 0; i < m_routines.size(); ++i) {
        RoutineState& routine = *m_routines[i];
        // The empty root marks the entry for the erasing below. Destroying it also destroys the
        // routines it was awaiting, as their owners live in its frame.
        if (!routine.running) std::exchange(routine.root, nullptr).destroy();
    }
    std::erase_if(m_routines, [](const auto& routine) { return !routine->root; });
}

}  // namespace orv
