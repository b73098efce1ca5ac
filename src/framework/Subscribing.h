#pragma once

#include "engine/Behaviour.h"
#include "framework/EventBus.h"

namespace orv {

/// Gives an Object typed subscriptions, which end with its life (see Object) or at UnsubscribeAll.
///
///     Subscribe(&BagWindow::OnBagDataChangedEvent);                   // the record type is the method's parameter
///     Subscribe<FooEventArgs, BarEventArgs>(&BagWindow::Redraw);      // a method without one, for several records
///     Subscribe<FooEventArgs>([this](const FooEventArgs& e) { ... }); // a lambda, with or without the parameter
template <class Base>
class Subscribing : public Base {
public:
    template <class Owner, EventRecord E>
    void Subscribe(void (Owner::*method)(const E&)) {
        Listen<E>(CallbackKey::Of(method),
                  [self = static_cast<Owner*>(this), method](const E& e) { (self->*method)(e); });
    }
    template <EventRecord... E, class Owner>
    requires(sizeof...(E) > 0) void Subscribe(void (Owner::*method)()) {
        (Listen<E>(CallbackKey::Of(method), [self = static_cast<Owner*>(this), method] { (self->*method)(); }), ...);
    }
    template <EventRecord... E, class Lambda>
    requires(sizeof...(E) > 0 && std::is_class_v<Lambda>) void Subscribe(Lambda lambda) {
        (Listen<E>(CallbackKey::Of(lambda), lambda), ...);
    }

    template <class Owner, EventRecord E>
    void Unsubscribe(void (Owner::*method)(const E&)) {
        EventBus::Instance().Unsubscribe(E::EventId(), *this, CallbackKey::Of(method));
    }
    void UnsubscribeAll() {
        if (EventBus* bus = EventBus::Find()) bus->UnsubscribeAll(*this);
    }

private:
    template <class E, class Callback>
    void Listen(CallbackKey key, Callback callback) {
        EventBus::Instance().Subscribe(E::EventId(), *this, key, [callback](const void* record) mutable {
            if constexpr (std::invocable<Callback&, const E&>) {
                callback(*static_cast<const E*>(record));
            } else {
                callback();
            }
        });
    }
};

/// A plain object that hears events: a procedure, a state, a set of rules.
using Listener = Subscribing<Object>;
/// A behaviour that hears events.
using GameBehaviour = Subscribing<Behaviour>;

}  // namespace orv
