#include "common/MyGameEntry.h"
#include "hotfix/ScriptBindings.h"
#include "hotfix/ScriptCall.h"
#include "shell/storage/ArchivesComponent.h"
#include "shell/storage/DateDataComponent.h"
#include "shell/storage/TimerComponent.h"

namespace orv {

// What a script may set of a timer.
BOOST_DESCRIBE_STRUCT(TimerData, (),
                      (Label, TotalSecond, PauseOnApplicationLoseFocus, ResumeTimerOnRestartApplication, CurrentSecond,
                       FireBusEvent, SaveArchivesTime, Power, TimeScale, UpdateTime, DOnWillStart, DOnStart, DOnPause,
                       DOnResume, DOnStop, DOnEnd, DOnUpdate, UserData))

namespace {

using Script::Library;
using Label = const std::string&;

void BindTimers(lua_State* lua) {
    const auto running = [](Label label) { return MyGameEntry::MyTimer->GetRunTimeTimerData(label); };
    Library(lua, "MyGameEntry.MyTimer")
        .Add("StartTimer",
             [](TimerData timer) { return MyGameEntry::MyTimer->StartTimer(std::make_shared<TimerData>(timer), true); })
        .Add("PauseTimer", [running](Label label) { return MyGameEntry::MyTimer->PauseTimer(running(label)); })
        .Add("ResumeRunTimer", [running](Label label) { return MyGameEntry::MyTimer->ResumeRunTimer(running(label)); })
        .Add("StopTimer", [running](Label label) { return MyGameEntry::MyTimer->StopTimer(running(label)); })
        .Add("ResetTimerData", &TimerComponent::ResetTimerData)
        .Add("GetAllTimerLabel", &TimerComponent::GetAllTimerLabel)
        .Add("HasTimerLabel", &TimerComponent::HasTimerLabel)
        .Add("GetTimerCurrentTime", &TimerComponent::GetTimerCurrentTime)
        .Add("GetTimerTotalTime", &TimerComponent::GetTimerTotalTime)
        .Add("IsStarted", &TimerComponent::IsStarted)
        .Add("IsNormalEnd", &TimerComponent::IsNormalEnd);
}

/// Both stores keep values of four kinds: "SetInt", "GetInt" and so on.
template <class T>
void BindKind(lua_State* lua, const std::string& kind, auto getArchived, auto getOfDay) {
    const std::string setter = "Set" + kind, getter = "Get" + kind;
    Library(lua, "Archives")
        .Add(setter.c_str(),
             [](Label key, T value) {
                 ArchivesComponent::Instance().AddArchiveKey(key);
                 return ArchivesComponent::Instance().SetArchiveKey(key, value);
             })
        .Add(getter.c_str(), [getArchived](Label key, T fallback) {
            return (ArchivesComponent::Instance().*getArchived)(key, fallback);
        });
    Library(lua, "MyGameEntry.MyDateData")
        .Add(setter.c_str(),
             [](Label label, T value) { MyGameEntry::MyDateData->SetOrAddDateDataOnToday(label, value); })
        .Add(getter.c_str(), [getOfDay](Label label) {
            return (*MyGameEntry::MyDateData.*getOfDay)(label, DateDataComponent::Today());
        });
}

}  // namespace

void BindKeepers(lua_State* lua) {
    using Archives = ArchivesComponent;
    using Days = DateDataComponent;
    BindTimers(lua);
    BindKind<int>(lua, "Int", &Archives::GetArchiveKeyInt, &Days::GetIntDateDataByDateDay);
    BindKind<float>(lua, "Float", &Archives::GetArchiveKeyFloat, &Days::GetFloatDateDataByDateDay);
    BindKind<bool>(lua, "Bool", &Archives::GetArchiveKeyBool, &Days::GetBoolDateDataByDateDay);
    BindKind<std::string>(lua, "String", &Archives::GetArchiveKeyString, &Days::GetStringDateDataByDateDay);
    Library(lua, "Archives").Add("GetAllArchivesKey", &Archives::GetAllArchivesKey);
}

}  // namespace orv
