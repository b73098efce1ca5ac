#include "data/ObjectBaseEntity.h"
#include "events/FlowEvents.h"
#include "events/ServiceEvents.h"
#include "events/TownEvents.h"
#include "hotfix/HotFixComponent.h"
#include "hotfix/ScriptBindings.h"
#include "hotfix/ScriptCall.h"
#include "shell/MessageComponent.h"

namespace orv {
namespace {

template <class E, class T>
struct Field {
    const char* name;
    T E::*member;
};

/// A record as the script knows it: a table that is a copy of its payload.
struct ScriptRecord {
    int eventId;
    std::function<void(lua_State* lua, const void* record)> push;
    /// Fires the record that the table at that index describes.
    std::function<void(lua_State* lua, int index)> fire;
};

/// A record that points at something can be heard, but a script cannot make one.
template <class E, class... T>
std::pair<std::string, ScriptRecord> Expose(std::string_view nameSpace, Field<E, T>... payload) {
    const std::string typeName = TypeName(typeid(E));
    const std::string fullName = Format("{0}.{1}", nameSpace, typeName.substr(typeName.rfind(':') + 1));
    ScriptRecord record{E::EventId()};
    record.push = [=](lua_State* lua, const void* untyped) {
        const E& e = *static_cast<const E*>(untyped);
        lua_newtable(lua);
        Script::SetField(lua, "UserData", e.UserData);
        (Script::SetField(lua, payload.name, e.*payload.member), ...);
    };
    if constexpr ((std::is_pointer_v<T> || ...)) {
        record.fire = [fullName](lua_State*, int) { Fail("A script cannot fire {0}.", fullName); };
    } else {
        record.fire = [=](lua_State* lua, int index) {
            E e{};
            if (!lua_isnoneornil(lua, index)) {
                Script::ReadField(lua, index, "UserData", e.UserData);
                (Script::ReadField(lua, index, payload.name, e.*payload.member), ...);
            }
            Fire(e);
        };
    }
    return {fullName, record};
}

#define FIELD(Record, member) \
    Field<Record, decltype(Record::member)> { #member, &Record::member }

template <class E>
auto ExposeTimerStep() {
    return Expose<E>("GameMain", FIELD(E, Label));
}

const ScriptRecord& RecordNamed(const std::string& fullName) {
    using ShowAd = RequestShowAdEventArgs;
    using SecondAd = RequestUpdateSecondAdStatusEventArgs;
    using Save = RequestSaveGameDataFileEventArgs;
    using Collect = RequestCollectEventEventArgs;
    static const std::map<std::string, ScriptRecord> records{
        Expose<RequestInitGameDataEventArgs>("GameMain"),
        Expose<RequestStartCacheDataTableRowEventArgs>("GameMain"),
        Expose<ReadyInitGameDataEventArgs>("GameMain"),
        Expose<ReadyInitGameDataFinishedEventArgs>("GameMain"),
        Expose<StartInitGameDataEventArgs>("GameMain"),
        Expose<InitGameDataFinishedEventArgs>("GameMain"),
        Expose<RequestStartGameEventArgs>("GameMain"),
        Expose<IsEnterGameEventArgs>("GameMain"),
        Expose<GameAssetsIsReadyEventArgs>("GameMain"),

        Expose("GameMain", FIELD(ShowAd, AdLabel), FIELD(ShowAd, ShowCallBack), FIELD(ShowAd, RewardCallBack),
               FIELD(ShowAd, CloseCallBack)),
        Expose("GameMain", FIELD(SecondAd, AdLabel), FIELD(SecondAd, AdId), FIELD(SecondAd, Status)),
        Expose("GameMain", FIELD(SecondAdsInitCallBackEventArgs, Result)),
        Expose("GameMain", FIELD(Collect, EventKey), FIELD(Collect, EventValue)),
        Expose("GameCore", FIELD(RequestSetGeneralResStatusEventArgs, GeneralResID)),

        Expose("GameMain", FIELD(Save, RepeatSave), FIELD(Save, Label)),
        Expose<SaveAllArchivesDataEventArgs>("GameMain"),
        Expose<RequestShutdownRestartEventArgs>("GameCore"),
        Expose("GameMain", FIELD(RequestShowTipEventArgs, TipContent)),
        Expose("GameMain", FIELD(ShowMessageBarEventArgs, Message)),
        Expose("GameMain", FIELD(ShowObjectBaseEntitySuccessEventArgs, Target)),
        Expose("GameMain", FIELD(HideObjectBaseEntitySuccessEventArgs, Target)),

        Expose<RequestResumeAllTimerDataEventArgs>("GameMain"),
        ExposeTimerStep<StartTimerEventArgs>(),
        ExposeTimerStep<UpdateTimerEventArgs>(),
        ExposeTimerStep<PauseTimerEventArgs>(),
        ExposeTimerStep<ResumeTimerEventArgs>(),
        ExposeTimerStep<StopTimerEventArgs>(),
        ExposeTimerStep<EndTimerEventArgs>(),
    };
    return At(records, fullName);
}

#undef FIELD

CallbackKey KeyOf(const ScriptRef& handler) { return {{handler.Identity(), nullptr}}; }

void Subscribe(const std::string& name, const ScriptRef& handler) {
    const ScriptRecord& record = RecordNamed(name);
    const auto relay = [&record, handler](const void* e) {
        Script::Enter(handler, [&](lua_State* lua) {
            handler.Push(lua);
            record.push(lua, e);
            lua_call(lua, 1, 0);
        });
    };
    EventBus::Instance().Subscribe(record.eventId, HotFixComponent::Instance(), KeyOf(handler), relay);
}

void Unsubscribe(const std::string& name, const ScriptRef& handler) {
    EventBus::Instance().Unsubscribe(RecordNamed(name).eventId, HotFixComponent::Instance(), KeyOf(handler));
}

bool Check(const std::string& name, const ScriptRef& handler) {
    return EventBus::Instance().Check(RecordNamed(name).eventId, HotFixComponent::Instance(), KeyOf(handler));
}

int FireNow(lua_State* lua) {
    RecordNamed(Script::Read<std::string>(lua, 1)).fire(lua, 2);
    return 0;
}

}  // namespace

void BindEvents(lua_State* lua) {
    Script::Library(lua, "MyGameEntry.Event")
        .Add("Subscribe", Subscribe)
        .Add("Unsubscribe", Unsubscribe)
        .Add("Check", Check)
        .AddRaw("FireNow", FireNow);
}

}  // namespace orv
