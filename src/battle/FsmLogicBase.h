// The states of the small machines that fighters, fish and the map run. Each owner switches its own.
#pragma once

#include "engine/Time.h"
#include "framework/Subscribing.h"
#include "framework/UserData.h"

namespace orv {

/// The base of the records that a state is entered with.
struct FsmDataBase {};

/// One state, with the game times of what last happened to it. An override calls this class first.
class FsmLogicBase : public Listener {
public:
    double EnterTime = 0, LeaveTimePoint = 0;
    double LastUpdateTime = 0, PreviourUpdateTime = 0;
    double LastFixedUpdateTime = 0, PreviourFixedUpdateTime = 0;
    float DeltaTime = 0, FixedDeltaTime = 0;
    /// What the state was entered with.
    orv::UserData UserData;

    /// From the entry to the last frame; 0 before the first.
    float TotalTime() const { return LastUpdateTime > EnterTime ? static_cast<float>(LastUpdateTime - EnterTime) : 0; }
    /// Whether the state has lasted `span` seconds by the last frame.
    bool HasLasted(double span) const {
        return Time::Reached(LastUpdateTime > EnterTime ? LastUpdateTime - EnterTime : 0, span);
    }

    virtual void OnEnter(double time, const orv::UserData& userData) {
        UserData = userData;
        ResetData();
        EnterTime = time;
    }
    virtual void OnUpdate(float elapseSeconds) {
        DeltaTime = elapseSeconds;
        PreviourUpdateTime = std::exchange(LastUpdateTime, Time::Now());
    }
    virtual void OnFixedUpdate(float elapseSeconds) {
        FixedDeltaTime = elapseSeconds;
        PreviourFixedUpdateTime = std::exchange(LastFixedUpdateTime, Time::Now());
    }
    virtual void OnLeave(double time, const orv::UserData& /*userData*/) { LeaveTimePoint = time; }

    void ResetData() {
        EnterTime = LastUpdateTime = PreviourUpdateTime = LastFixedUpdateTime = PreviourFixedUpdateTime = 0;
    }

protected:
    /// The entry data, or a default record when the state was entered without one.
    template <class Record>
    Record Data() const {
        const Record* record = UserData.As<Record>();
        return record ? *record : Record{};
    }
};

/// A state that knows its owner, which outlives it.
template <class Owner>
class FsmLogicOf : public FsmLogicBase {
public:
    explicit FsmLogicOf(Owner& owner) : ObjectEntity(owner) {}

    Owner& ObjectEntity;
};

}  // namespace orv
