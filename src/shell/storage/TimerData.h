#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Routine.h"
#include "framework/UserData.h"

namespace orv {

/// What a timer has been through, as flags.
struct TimerStatus {
    enum : int { Null = 0, Idle = 2, Started = 4, Pause = 8, Resume = 16, Run = 32, ForceStop = 64, NormalEnd = 128 };

    static bool IsActive(int status) { return (status & (Started | ForceStop | NormalEnd)) == Started; }
    static bool IsNormalEnd(int status) {
        return (status & (Started | ForceStop | NormalEnd)) == (Started | NormalEnd);
    }
};

/// One named timer. Its owner, the TimerComponent and the queued events share it.
struct TimerData {
    using Callback = std::function<void(const std::string& label, const orv::UserData&)>;

    std::string Label{};
    float TotalSecond = 0;
    bool PauseOnApplicationLoseFocus = true;
    bool ResumeTimerOnRestartApplication = false;

    float CurrentSecond = 0;
    /// Asks the count-down to pause.
    bool Pause = false;
    /// Reports through events as well as through the callbacks.
    bool FireBusEvent = false;
    /// The seconds between two writes to the settings store.
    float SaveArchivesTime = 1;
    /// Both multiply the counted time.
    float Power = 1, TimeScale = 1;
    /// The seconds between ticks; 0 ticks every frame.
    float UpdateTime = 0.1f;
    Callback DOnWillStart{}, DOnStart{}, DOnPause{}, DOnResume{}, DOnStop{}, DOnEnd{};
    std::function<void(const std::string& label, float progress, const orv::UserData&)> DOnUpdate{};
    orv::UserData UserData{};

    // Kept by the component.
    std::uint64_t TimerID = 0;
    int Status = TimerStatus::Null;
    float Percent = 0;
    RoutineHandle MyRoutine{};

    // Kept though nothing calls it: the time left, beside the time run.
    float SurplusSecond() const { return std::max(TotalSecond - CurrentSecond, 0.f); }
    bool Runing() const { return MyRoutine.IsRunning(); }
};

}  // namespace orv
