/*
 * Runs named count-downs as coroutines and mirrors their progress in the settings store.
 * StartTimer registers a timer in TimerDataDict, stores a new label with its values and starts
 * CountDown, which ticks, reports and saves until the time is used up. That end and StopTimer both
 * go through Finish, which unregisters the timer and writes its last state. The getters prefer a
 * registered timer to the store, and the setters refuse a label that m_labels does not hold, so a
 * label must be added before its values. ResumeAllTimer rebuilds unfinished timers from the store
 * and passes them to StartTimer again.
 */
#include "shell/storage/TimerComponent.h"

#include <fmt/core.h>

#include <array>
#include <charconv>

#include "common/MyGameEntry.h"
#include "engine/Binder.h"
#include "engine/Containers.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "events/FlowEvents.h"
#include "framework/SettingComponent.h"
#include "hotfix/HotFixComponent.h"

namespace orv {
namespace {

// What follows the label in a settings key.
constexpr char CurrentTimeKey[] = "CurrentTime";
constexpr char TotalTimeKey[] = "TotalTime";
constexpr char StatusKey[] = "TimerStatus";
constexpr char PauseKey[] = "PauseTimerOnApplicationInBackGround";
constexpr char ResumeKey[] = "ResumeTimerOnRestartApplication";

/// The callback is a copy, as it may replace itself.
template <class Event>
void Report(const TimerComponent::Timer& data, auto callback, auto... progress) {
    // The event is queued and shares the timer, so a handler may see newer values than those at
    // the moment of the report.
    if (data->FireBusEvent) FireQueued(Event::Create(data, data->Label));
    if (callback) callback(data->Label, progress..., data->UserData);
}

}  // namespace

REGISTER_BEHAVIOUR(TimerComponent);

std::string TimerComponent::GetTimeFormat(double second) {
    const std::int64_t whole = ToInt64(second);
    // The digits below are built by adding to '0', which works only for parts from 0 to 9, so
    // negative durations take this way out.
    if (whole < 0) return fmt::format("{}:{:02}:{:02}", whole / 3600, whole % 3600 / 60, whole % 60);
    // The same text without a pattern to parse: the main screen shows two of them each frame.
    std::array<char, 32> text;
    // For 3725.9 the whole seconds are 3725: 3725 / 3600 gives 1 hour, and the loop adds 125 / 60
    // = 2 and 3725 % 60 = 5 as two digits each, making "1:02:05". Hours of a 64-bit count have at
    // most 16 digits, so with the six characters that follow they fit the 32.
    char* end = std::to_chars(text.data(), text.data() + text.size(), whole / 3600).ptr;
    for (const std::int64_t part : {whole % 3600 / 60, whole % 60}) {
        *end++ = ':';
        *end++ = static_cast<char>('0' + part / 10);
        *end++ = static_cast<char>('0' + part % 10);
    }
    return {text.data(), end};
}

void TimerComponent::OnStart() { Subscribe<RequestResumeAllTimerDataEventArgs>(&TimerComponent::ResumeAllTimer); }

std::optional<std::uint64_t> TimerComponent::StartTimer(Timer data, bool start) {
    if (!data || !LabelList::IsValid(data->Label)) return std::nullopt;
    // A timer that stands exactly at its total is still accepted.
    if (data->CurrentSecond < 0 || data->TotalSecond < data->CurrentSecond) return std::nullopt;
    // emplace leaves an existing entry alone, so a second start under the same label cannot
    // replace the running timer.
    if (!TimerDataDict.emplace(data->Label, data).second) {
        EngineLog::Error("计时器重复开启—{0}", data->Label);
        return std::nullopt;
    }
    AddTimerLabel(*data);
    data->TimerID = GenericTimerID();
    if (start) {
        // The timer already has its id and can be found by its label here, but its routine has not
        // been started yet.
        if (const auto willStart = data->DOnWillStart) willStart(data->Label, data->UserData);
        if (data->Runing()) EngineLog::Error("计时器重复开启——{0}", data->Label);
        StartRoutine(data->MyRoutine, CountDown(data));
    }
    return data->TimerID;
}

// Any callback may stop the timer, hence the stop points.
Routine TimerComponent::CountDown(Timer data) {
    // Assigned rather than or-ed: an end flag left from an earlier run would make IsActive false,
    // and SetPaused would then refuse the timer.
    data->Status = TimerStatus::Started;
    SaveTimerDataAllData(*data);
    Report<StartTimerEventArgs>(data, data->DOnStart);
    co_await StopPoint{};
    data->Percent = 0;
    // The cap brings the first save forward for short timers: with a total of 0.5 and an interval
    // of 1, it is due after 0.5 seconds of ticks.
    float untilSave = Clamp(data->SaveArchivesTime, 0, data->TotalSecond);
    // The focus is the one that the script bridge keeps, which a script may set too.
    const auto paused = [&] {
        return data->Pause || (!MyGameEntry::MyHotFix->IsFocus && data->PauseOnApplicationLoseFocus);
    };

    // A tick tests the progress that the last one reported, so one above 1 is reported before the end.
    for (float progress = data->CurrentSecond / data->TotalSecond; progress <= 1;) {
        // With a total of 1 and 0.5 counted per tick, the reports are 0, 0.5, 1 and 1.5, and the
        // timer ends with CurrentSecond at 2. A listener that draws a bar must therefore cope with
        // a progress above 1.
        data->Percent = progress = data->CurrentSecond / data->TotalSecond;
        // Repeated on each tick, so a timer whose status was cleared by ResetTimerData while it
        // runs becomes active again. Or-ing keeps an earlier Resume flag.
        data->Status |= TimerStatus::Started | TimerStatus::Run;
        Report<UpdateTimerEventArgs>(data, data->DOnUpdate, progress);
        co_await StopPoint{};
        // Tested after the report, so a timer that is resumed in the paused state still shows its
        // progress once before it waits.
        if (paused()) {
            data->Status |= TimerStatus::Pause;
            Report<PauseTimerEventArgs>(data, data->DOnPause);
            // While this loop polls, neither CurrentSecond nor untilSave moves, so paused time is
            // not counted.
            do {
                co_await WaitSeconds(data->UpdateTime);
            } while (paused());
            // For example, 44 (Started, Run and Pause) becomes 36 without Pause and then 52 with
            // Resume.
            data->Status = (data->Status & ~TimerStatus::Pause) | TimerStatus::Resume;
            Report<ResumeTimerEventArgs>(data, data->DOnResume);
            co_await StopPoint{};
        }
        const float tick = data->UpdateTime > 0 ? data->UpdateTime : Time::DeltaTime();
        data->CurrentSecond += tick * data->Power * data->TimeScale;
        // The save interval ignores Power and TimeScale: at a Power of 2, ticks of 0.1 add 0.2 to
        // CurrentSecond but take 0.1 off here. An interval of 0 saves on every tick.
        untilSave -= tick;
        if (untilSave <= 0) {
            untilSave = data->SaveArchivesTime;
            SaveTimerDataAllData(*data);
        }
        co_await WaitSeconds(data->UpdateTime);
    }
    // The label is free again before the end is reported, so DOnEnd can start a new timer under
    // it.
    Finish(*data, TimerStatus::NormalEnd);
    Report<EndTimerEventArgs>(data, data->DOnEnd);
}

// Erasing drops the dictionary's share of the timer, so the caller must hold one of its own while
// `data` is in use; CountDown and StopTimer do so by taking the pointer by value.
void TimerComponent::Finish(TimerData& data, int how) {
    data.MyRoutine.Stop();
    TimerDataDict.erase(data.Label);
    // Started stays set beside the end flag. 36 | 128 gives 164, which IsNormalEnd accepts and
    // IsActive rejects, so ResumeAllTimer will not start the timer again.
    data.Status |= how;
    SaveTimerDataAllData(data);
}

bool TimerComponent::SetPaused(const Timer& data, bool paused) {
    // Only a timer whose routine runs can be paused or resumed; one registered with `start` false
    // is refused.
    if (!data || !data->Runing() || !TimerStatus::IsActive(data->Status)) return false;
    // This is just a request, which CountDown reads at its next check. Clearing it does not wake a
    // timer that also waits for the focus.
    data->Pause = paused;
    return true;
}

bool TimerComponent::StopTimer(Timer data) {
    if (!data || !data->Runing()) return false;
    Finish(*data, TimerStatus::ForceStop);
    Report<StopTimerEventArgs>(data, data->DOnStop);
    return true;
}

void TimerComponent::ResumeAllTimer() {
    for (const std::string& label : GetAllTimerLabel()) {
        // A registered timer is already live, and StartTimer would refuse its label as a
        // duplicate.
        if (HasRunTimeTimerData(label)) continue;
        const Timer data = RebuildTimerFromArchives(label);
        if (!data || !data->ResumeTimerOnRestartApplication) {
            EngineLog::Info("计时器：{0} 计时被设置为不需要恢复", label);
        } else if (data->CurrentSecond >= data->TotalSecond) {
            EngineLog::Info("计时器：{0} 计时已经完成不需要恢复了", label);
        } else if (const int status = GetTimerStatus(label); TimerStatus::IsActive(status)) {
            // Carried over by hand, because CountDown resets the status to Started and the stored
            // Pause flag would be lost.
            data->Pause = status & TimerStatus::Pause;
            StartTimer(data, true);
            EngineLog::Info("恢复计时器：{0}", label);
        }
    }
}

TimerComponent::Timer TimerComponent::GetRunTimeTimerData(const std::string& label) const {
    return ValueOr(TimerDataDict, label);
}

bool TimerComponent::HasRunTimeTimerData(std::uint64_t timerID) const {
    // The dictionary is keyed by label, so finding an id means walking the registered timers.
    return std::ranges::any_of(TimerDataDict, [&](const auto& entry) { return entry.second->TimerID == timerID; });
}

TimerComponent::Timer TimerComponent::GetOrCreateRunTimeTimerData(const std::string& label, float totalSecond,
                                                                  bool pauseOnApplicationLoseFocus,
                                                                  bool resumeOnRestartApplication) {
    // The other arguments matter only for a label that is neither registered nor stored. A timer
    // made here is stored but not registered; that is left to StartTimer.
    if (const Timer registered = GetRunTimeTimerData(label)) return registered;
    if (HasTimerLabel(label)) return RebuildTimerFromArchives(label);
    // The arguments fill the first four fields of TimerData in their declared order, so those
    // fields must not be moved.
    const auto data =
        std::make_shared<TimerData>(label, totalSecond, pauseOnApplicationLoseFocus, resumeOnRestartApplication);
    return AddTimerLabel(*data) ? data : nullptr;
}

TimerComponent::Timer TimerComponent::RebuildTimerFromArchives(const std::string& label) const {
    const auto pause = IsPauseTimerOnApplicationInBackGround(label), resume = IsResumeTimerOnRestartApplication(label);
    // The two flags show whether the label has a full record, since they can be told apart from
    // missing values.
    if (!pause || !resume) return nullptr;
    // Callbacks, Power, TimeScale and the intervals are not stored, so a rebuilt timer has the
    // defaults for them.
    const auto data = std::make_shared<TimerData>(label, GetTimerTotalTime(label), *pause, *resume);
    data->CurrentSecond = GetTimerCurrentTime(label).value_or(0);
    if (HasRunTimeTimerData(label)) data->Status = GetTimerStatus(label);
    return data;
}

bool TimerComponent::AddTimerLabel(const TimerData& data) {
    // For a label listed already, Add answers false and nothing is saved, which keeps stored
    // progress from being overwritten by a fresh timer.
    return m_labels.Add(data.Label) && SaveTimerDataAllData(data);
}

std::optional<float> TimerComponent::GetTimerCurrentTime(const std::string& label) const {
    if (const Timer data = GetRunTimeTimerData(label)) return data->CurrentSecond;
    // None tells an unknown label from a timer that stands at 0 seconds.
    return HasTimerLabel(label) ? std::optional(MyGameEntry::Setting->GetFloat(label + CurrentTimeKey)) : std::nullopt;
}

float TimerComponent::GetTimerTotalTime(const std::string& label) const {
    if (const Timer data = GetRunTimeTimerData(label)) return data->TotalSecond;
    return HasTimerLabel(label) ? MyGameEntry::Setting->GetFloat(label + TotalTimeKey) : 0;
}

int TimerComponent::GetTimerStatus(const std::string& label) const {
    if (const Timer data = GetRunTimeTimerData(label)) return data->Status;
    return HasTimerLabel(label) ? MyGameEntry::Setting->GetInt(label + StatusKey) : TimerStatus::Null;
}

std::optional<bool> TimerComponent::IsPauseTimerOnApplicationInBackGround(const std::string& label) const {
    const Timer data = GetRunTimeTimerData(label);
    return data ? data->PauseOnApplicationLoseFocus : StoredFlag(label, PauseKey);
}

std::optional<bool> TimerComponent::IsResumeTimerOnRestartApplication(const std::string& label) const {
    const Timer data = GetRunTimeTimerData(label);
    return data ? data->ResumeTimerOnRestartApplication : StoredFlag(label, ResumeKey);
}

std::optional<bool> TimerComponent::StoredFlag(const std::string& label, const char* suffix) const {
    // HasSetting is asked first, so that a flag never written is not taken for one stored as
    // false.
    if (!HasTimerLabel(label) || !MyGameEntry::Setting->HasSetting(label + suffix)) return std::nullopt;
    return MyGameEntry::Setting->GetInt(label + suffix) == 1;
}

bool TimerComponent::SaveTimerCurrentTime(const std::string& label, float time) {
    if (!HasTimerLabel(label)) return false;
    MyGameEntry::Setting->SetFloat(label + CurrentTimeKey, time);
    return true;
}

bool TimerComponent::SaveTimerTotalTime(const std::string& label, float time) {
    if (!HasTimerLabel(label)) return false;
    MyGameEntry::Setting->SetFloat(label + TotalTimeKey, time);
    return true;
}

bool TimerComponent::SaveTimerStatus(const std::string& label, int status) {
    if (!HasTimerLabel(label)) return false;
    // Without this, GetTimerStatus would go on answering the old status, as it prefers the
    // registered timer.
    if (const Timer data = GetRunTimeTimerData(label)) data->Status = status;
    MyGameEntry::Setting->SetInt(label + StatusKey, status);
    MyGameEntry::Setting->Save();
    return true;
}

bool TimerComponent::SavePauseTimerOnApplicationInBackGround(const std::string& label, bool value) {
    if (!HasTimerLabel(label)) return false;
    MyGameEntry::Setting->SetInt(label + PauseKey, value);
    return true;
}

bool TimerComponent::SaveResumeTimerOnRestartApplication(const std::string& label, bool value) {
    if (!HasTimerLabel(label)) return false;
    if (const Timer data = GetRunTimeTimerData(label)) data->ResumeTimerOnRestartApplication = value;
    MyGameEntry::Setting->SetInt(label + ResumeKey, value);
    return true;
}

// The status goes last, so that its save takes the other values along.
bool TimerComponent::SaveTimerDataAllData(const TimerData& data) {
    SaveTimerCurrentTime(data.Label, data.CurrentSecond);
    SaveTimerTotalTime(data.Label, data.TotalSecond);
    SavePauseTimerOnApplicationInBackGround(data.Label, data.PauseOnApplicationLoseFocus);
    SaveResumeTimerOnRestartApplication(data.Label, data.ResumeTimerOnRestartApplication);
    return SaveTimerStatus(data.Label, data.Status);
}

bool TimerComponent::ResetTimerData(const std::string& label) {
    // The time is written before the status, whose save then covers both.
    SaveTimerCurrentTime(label, 0);
    SaveTimerStatus(label, TimerStatus::Null);
    // A running timer would otherwise write its old progress back at its next save; now it goes on
    // counting from 0.
    if (const Timer data = GetRunTimeTimerData(label)) data->CurrentSecond = 0;
    return false;
}

}  // namespace orv
