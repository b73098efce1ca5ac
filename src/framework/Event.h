#pragma once

#include <utility>

#include "framework/UserData.h"

namespace orv {

int NextEventId();

/// The base of every event record. A record is a plain struct that owns its payload:
///
///     struct AddGoldValueEventArgs : Event<AddGoldValueEventArgs> { std::int64_t Value{}; };
template <class Derived>
struct Event {
    orv::UserData UserData;

    /// What the bus routes by: distinct for each record type, and fixed for the run.
    static int EventId() {
        static const int id = NextEventId();
        return id;
    }
    // Kept though nothing calls it: a record answers its type's id; the bus asks the type itself.
    int Id() const { return EventId(); }

    /// Takes the payload in declared order; what is left out keeps its default.
    template <class... Payload>
    static Derived Create(orv::UserData userData, Payload&&... payload) {
        return Derived(Event{std::move(userData)}, std::forward<Payload>(payload)...);
    }
    template <class... Payload>
    Derived& Fill(orv::UserData userData, Payload&&... payload) {
        return static_cast<Derived&>(*this) = Derived::Create(std::move(userData), std::forward<Payload>(payload)...);
    }
    void Clear() { Fill({}); }
};

template <class T>
concept EventRecord = std::derived_from<T, Event<T>>;

}  // namespace orv
