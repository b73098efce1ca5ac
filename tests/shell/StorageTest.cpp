/*
 * Runs the timers, the archive keys and the values kept by day on a bare framework entry instead
 * of the whole game. Timers advance with the time that Wait lets pass, and a second launch shows
 * what was saved. Archives and days write into the same settings, where the tests read the stored
 * text directly, so its format is part of what is checked. For the days, the wall clock is
 * overridden.
 */
#include "framework/SettingComponent.h"
#include "hotfix/HotFixComponent.h"
#include "shell/ShellTest.h"
#include "shell/storage/ArchivesComponent.h"
#include "shell/storage/DateDataComponent.h"
#include "shell/storage/TimerComponent.h"

namespace orv {
namespace {

class Storage : public FrameworkTest {
protected:
    // Mounts the script component and the three storage components, which tests then reach through
    // MyGameEntry.
    void Boot(Node& entry) override {
        entry.Add<HotFixComponent>();
        entry.Add<TimerComponent>();
        entry.Add<ArchivesComponent>();
        entry.Add<DateDataComponent>();
    }

    static TimerComponent& Timers() { return *MyGameEntry::MyTimer; }
    static TimerComponent::Timer NewTimer(const char* label, float total, bool resumes = false) {
        return std::make_shared<TimerData>(label, total, true, resumes);
    }
};

TEST_F(Storage, ATimerReportsOneProgressAboveOneAndEndsATickLater) {
    const auto timer = NewTimer("tea", 1);
    std::vector<float> progress;
    timer->UpdateTime = 0.25f;
    timer->FireBusEvent = true;
    timer->DOnUpdate = [&](auto&, float p, auto&) { progress.push_back(p); };
    const Heard<EndTimerEventArgs> ends;
    EXPECT_EQ(Timers().StartTimer(timer, true), 1u);
    // A label can run once at a time: the second start is refused with an error, and the first
    // timer goes on untouched.
    EXPECT_FALSE(Timers().StartTimer(NewTimer("tea", 5), true));
    EXPECT_EQ(m_log.TakeErrors("计时器重复开启—tea"), 1u);
    Wait(3);

    // The timer ticks every 0.25 of its one second. The first tick past the total still reports,
    // as 1.25, and the next one ends the timer without a report, which leaves its time at 1.5.
    EXPECT_THAT(progress, ElementsAre(0, 0.25, 0.5, 0.75, 1, 1.25));
    EXPECT_EQ(Timers().GetTimerCurrentTime("tea"), 1.5f);
    EXPECT_TRUE(Timers().IsNormalEnd("tea"));
    EXPECT_EQ(ends.Records.size(), 1u);

    Timers().StartTimer(NewTimer("instant", 0), true);
    // A timer of no length has ended by the time StartTimer returns, with no tick in between.
    EXPECT_TRUE(Timers().IsNormalEnd("instant"));
    EXPECT_FALSE(Timers().StartTimer(NewTimer("a\tb", 1), true));
    EXPECT_THAT(Timers().GetAllTimerLabel(), ElementsAre("tea", "instant"));
    // Fractions are dropped and hours may grow past two digits: 3725.9 is 1 hour, 2 minutes and 5
    // seconds. A negative time carries its sign into minutes and seconds, as division and
    // remainder cut towards zero: -61 gives -1 and -1.
    for (const auto& [seconds, text] : std::vector<std::pair<double, std::string>>{{3725.9, "1:02:05"},
                                                                                   {0, "0:00:00"},
                                                                                   {359999, "99:59:59"},
                                                                                   {3.6e7 + 61, "10000:01:01"},
                                                                                   {-61, "0:-1:-1"}}) {
        EXPECT_EQ(TimerComponent::GetTimeFormat(seconds), text) << seconds;
    }
}

TEST_F(Storage, ATimerPausesOnceWithoutFocusAndMayStopItself) {
    const auto timer = NewTimer("tea", 10);
    std::string heard;
    timer->DOnPause = [&](auto&, auto&) { heard += "pause "; };
    // Stops the timer from inside its own callback, while the component is still busy resuming it.
    timer->DOnResume = [&](const std::string& label, auto&) {
        Timers().StopTimer(Timers().GetRunTimeTimerData(label));
    };
    timer->DOnStop = [&](auto&, auto&) { heard += "stop"; };
    Timers().StartTimer(timer, true);
    m_application->SetFocus(false);
    Wait(2);
    m_application->SetFocus(true);
    Wait(2);
    // Two seconds without focus report one pause, not one for each tick.
    EXPECT_EQ(heard, "pause stop");
    // Of the four seconds waited, 0.1 was counted: the pause and the stop both hold the time
    // still.
    EXPECT_FLOAT_EQ(timer->CurrentSecond, 0.1f);
}

TEST_F(Storage, OnlyUnfinishedTimersThatAskForItResumeAfterALaunch) {
    // Kept by name, because StopTimer below needs the same object that was started.
    const auto stopped = NewTimer("stopped", 10, true);
    for (const auto& timer :
         {NewTimer("resumes", 10, true), NewTimer("does not", 10), NewTimer("ended", 1, true), stopped}) {
        Timers().StartTimer(timer, true);
    }
    Timers().StopTimer(stopped);
    // Long enough for the timer of one second to end by itself, while those of ten are still under
    // way.
    Wait(4);
    Launch();
    Fire<RequestResumeAllTimerDataEventArgs>();
    // Of the four, one is left to resume: the others did not ask for it, had ended or had been
    // stopped.
    for (const auto& label : Timers().GetAllTimerLabel())
        EXPECT_EQ(Timers().HasRunTimeTimerData(label), label == "resumes");
    // It goes on from near the time it had reached, not from zero.
    EXPECT_NEAR(Timers().GetTimerCurrentTime("resumes").value(), 3.5, 0.7);
}

TEST_F(Storage, ArchivesListAKeyOnceForAllKinds) {
    ArchivesComponent& archives = ArchivesComponent::Instance();
    // Tabs separate the names in the stored list, so a key that holds one is refused.
    EXPECT_FALSE(archives.SetArchiveKey("a\tb", 1));
    archives.SetArchiveKey("key", 7);
    archives.SetArchiveKey("key", 2.5f);
    archives.SetArchiveKey("unlisted", "text");
    archives.AddOrSetArchiveKey("listed", "text");
    // A key with both an int and a float is listed once, and the two values do not overwrite each
    // other. Text set by SetArchiveKey stays out of the list but can still be read;
    // AddOrSetArchiveKey is what lists it.
    EXPECT_EQ(MyGameEntry::Setting->GetString("GameMainArchices"), "key\tlisted");
    EXPECT_EQ(archives.GetArchiveKeyInt("key", 0), 7);
    EXPECT_EQ(archives.GetArchiveKeyFloat("key", 0), 2.5f);
    EXPECT_EQ(archives.GetArchiveKeyString("unlisted", ""), "text");
}

TEST_F(Storage, ADaysValueIsFoundOnThatDayOnly) {
    DateDataComponent& days = *MyGameEntry::MyDateData;
    WallClock::Override([] { return WallClock::FromLocal({2031, 3, 10, 23, 0, 0}); });
    days.SetOrAddDateDataOnToday("fish", 2.5f);
    days.SetTodayCount("fish", 3);
    days.SetTodayCount("a\tb", 3);
    // An entry is the day's midnight, the label and the kind of value, between tabs. The time of
    // 23:00 is gone, the int and the float have entries of their own, and the label with a tab has
    // none.
    EXPECT_EQ(MyGameEntry::Setting->GetString("AllDateData"),
              "\t2031/3/10 0:00:00fishFloat\t2031/3/10 0:00:00fishInt\t");
    EXPECT_EQ(days.GetOrAddTodayCount("fish"), 3);

    WallClock::Override([] { return WallClock::FromLocal({2031, 3, 11, 1, 0, 0}); });
    // Two hours later it is another day, and the count starts from zero.
    EXPECT_EQ(days.GetOrAddTodayCount("fish"), 0);
    EXPECT_EQ(days.GetFloatDateDataByDateDay("fish", {2031, 3, 10}), 2.5f);
    // A past day is looked up by its midnight; the same day at 23:00 finds nothing.
    EXPECT_FALSE(days.GetFloatDateDataByDateDay("fish", {2031, 3, 10, 23}));
    WallClock::Override(nullptr);
}

}  // namespace
}  // namespace orv
