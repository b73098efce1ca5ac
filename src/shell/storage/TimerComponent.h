#pragma once

#include <map>
#include <memory>
#include <optional>

#include "framework/Component.h"
#include "shell/storage/LabelList.h"
#include "shell/storage/TimerData.h"

namespace orv {

/// Named count-downs for the script, whose progress outlives the application in the settings store.
/// A label is "stored" from its first use for good, and "registered" from StartTimer until its end or stop.
class TimerComponent : public Component<TimerComponent> {
public:
    using Timer = std::shared_ptr<TimerData>;

    /// A duration as hours, minutes and seconds, such as "1:02:05". The fraction is dropped.
    static std::string GetTimeFormat(double second);

    /// Registers the timer, and with `start` lets it count. Answers its id, or none when it is refused.
    std::optional<std::uint64_t> StartTimer(Timer data, bool start);
    bool PauseTimer(const Timer& data) { return SetPaused(data, true); }
    bool ResumeRunTimer(const Timer& data) { return SetPaused(data, false); }
    bool StopTimer(Timer data);
    /// Starts the stored timers that were cut short and ask for it. They have no callbacks.
    void ResumeAllTimer();
    std::uint64_t GenericTimerID() { return ++m_timerID; }

    Timer GetRunTimeTimerData(const std::string& label) const;
    bool HasRunTimeTimerData(const std::string& label) const { return TimerDataDict.contains(label); }
    bool HasRunTimeTimerData(std::uint64_t timerID) const;
    // Kept though nothing calls it: a named timer kept across launches; none of the game's timers is made so yet.
    /// A stored label keeps its own values. Null when the label is refused or its values are incomplete.
    Timer GetOrCreateRunTimeTimerData(const std::string& label, float totalSecond, bool pauseOnApplicationLoseFocus,
                                      bool resumeOnRestartApplication);
    Timer RebuildTimerFromArchives(const std::string& label) const;

    std::vector<std::string> GetAllTimerLabel() const { return m_labels.All(); }
    bool HasTimerLabel(const std::string& label) const { return m_labels.Has(label); }
    /// Stores a new label with all its values.
    bool AddTimerLabel(const TimerData& data);

    // The registered timer's value, else the stored one.
    std::optional<float> GetTimerCurrentTime(const std::string& label) const;
    float GetTimerTotalTime(const std::string& label) const;
    int GetTimerStatus(const std::string& label) const;
    std::optional<bool> IsPauseTimerOnApplicationInBackGround(const std::string& label) const;
    std::optional<bool> IsResumeTimerOnRestartApplication(const std::string& label) const;
    bool IsStarted(const std::string& label) const { return GetTimerStatus(label) & TimerStatus::Started; }
    bool IsNormalEnd(const std::string& label) const { return TimerStatus::IsNormalEnd(GetTimerStatus(label)); }

    // Each answers false, and does nothing, unless the label is stored. Writing the status saves the store.
    bool SaveTimerCurrentTime(const std::string& label, float time);
    bool SaveTimerTotalTime(const std::string& label, float time);
    bool SaveTimerStatus(const std::string& label, int status);
    bool SavePauseTimerOnApplicationInBackGround(const std::string& label, bool value);
    bool SaveResumeTimerOnRestartApplication(const std::string& label, bool value);
    bool SaveTimerDataAllData(const TimerData& data);
    /// Always answers false.
    bool ResetTimerData(const std::string& label);

protected:
    void OnStart() override;

private:
    static bool SetPaused(const Timer& data, bool paused);
    std::optional<bool> StoredFlag(const std::string& label, const char* suffix) const;
    Routine CountDown(Timer data);
    void Finish(TimerData& data, int how);

    LabelList m_labels{"AllTimerLabel"};
    std::map<std::string, Timer> TimerDataDict;
    std::uint64_t m_timerID = 0;
};

}  // namespace orv
