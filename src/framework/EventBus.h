#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/Object.h"
#include "framework/Event.h"
#include "framework/Registry.h"

namespace orv {

/// Tells one callback of an owner from its others: the bytes of a method pointer, or the type of a lambda.
struct CallbackKey {
    std::array<const void*, 2> bytes{};

    template <class Callback>
    static CallbackKey Of(const Callback& callback) {
        CallbackKey key;
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            static_assert(sizeof callback == sizeof key.bytes);
            std::memcpy(key.bytes.data(), &callback, sizeof callback);
        } else {
            key.bytes[0] = &typeid(Callback);
        }
        return key;
    }
    bool operator==(const CallbackKey&) const = default;
};

/// Carries event records to their handlers, in the order of subscription.
///
/// A handler may fire, subscribe and unsubscribe freely. One removed during a dispatch is skipped, one added
/// during it waits for the next, and one that throws is logged while the others still run. A subscription ends
/// with its owner's life. Most code uses Fire below and Subscribing (framework/Subscribing.h), not this class.
class EventBus : public Registered<EventBus> {
public:
    using Handler = std::function<void(const void* record)>;

    /// Subscribing twice, or unsubscribing what is not subscribed, is refused with an error line.
    void Subscribe(int eventId, Object& owner, CallbackKey key, Handler handler);
    void Unsubscribe(int eventId, const Object& owner, CallbackKey key);
    bool Check(int eventId, const Object& owner, CallbackKey key) const;
    void UnsubscribeAll(const Object& owner);

    /// Runs the handlers before it returns. Main thread only.
    void Dispatch(int eventId, const void* record);

    /// Keeps the record until the next Drain. Any thread may call it.
    template <EventRecord E>
    void Enqueue(E record) {
        const std::lock_guard lock(m_queueMutex);
        std::unique_ptr<Queued> queued = TakeIdle(E::EventId());
        if (!queued) queued = std::make_unique<QueuedAs<E>>();
        static_cast<QueuedAs<E>&>(*queued).record = std::move(record);
        m_queue.push_back(std::move(queued));
    }
    /// Delivers the queue, oldest first, with whatever is queued meanwhile.
    void Drain();
    /// Whether records wait for the next Drain.
    bool HasQueued() const {
        const std::lock_guard lock(m_queueMutex);
        return m_nextQueued < m_queue.size();
    }

private:
    struct Subscription {
        Handle<Object> owner;
        CallbackKey key;
        Handler handler;
    };
    struct Channel {
        std::vector<std::unique_ptr<Subscription>> subscriptions;
        int dispatching = 0;
    };
    /// The reference pool's unit: a record's storage, which is reused once it has been delivered.
    struct Queued {
        virtual ~Queued() = default;
        virtual int DeliverAndClear(EventBus& bus) = 0;
    };
    template <class E>
    struct QueuedAs : Queued {
        E record{};

        int DeliverAndClear(EventBus& bus) override {
            bus.Dispatch(E::EventId(), &record);
            record.Clear();
            return E::EventId();
        }
    };

    Subscription* FindSubscription(int eventId, const Object& owner, CallbackKey key) const;
    std::unique_ptr<Queued> TakeIdle(int eventId);

    std::vector<std::unique_ptr<Channel>> m_channels;
    mutable std::mutex m_queueMutex;
    std::vector<std::unique_ptr<Queued>> m_queue;
    std::size_t m_nextQueued = 0;
    std::vector<std::vector<std::unique_ptr<Queued>>> m_idle;
};

/// Fires a record now: every effect has happened when the call returns.
template <EventRecord E>
void Fire(const E& record) {
    EventBus::Instance().Dispatch(E::EventId(), &record);
}

/// The same for a record without user data, from its payload: `Fire<AddGoldValueEventArgs>(100)`.
template <EventRecord E, class... Payload>
requires(!(std::same_as<std::remove_cvref_t<Payload>, E> || ...)) void Fire(Payload&&... payload) {
    Fire(E::Create({}, std::forward<Payload>(payload)...));
}

/// Fires a record in the next frame's update, on the main thread. Any thread may call it.
template <EventRecord E>
void FireQueued(E record) {
    EventBus::Instance().Enqueue(std::move(record));
}

template <EventRecord E, class... Payload>
requires(!(std::same_as<std::remove_cvref_t<Payload>, E> || ...)) void FireQueued(Payload&&... payload) {
    FireQueued(E::Create({}, std::forward<Payload>(payload)...));
}

}  // namespace orv
