/*
 * Routes event records by integer id to one channel of subscriptions per id, and holds records
 * queued by FireQueued until Drain delivers them through Dispatch. Ending a subscription only
 * clears its owner, which both lookup and dispatch take as gone. The mutex guards the queue and
 * the idle storage; the channels have no lock and belong to the main thread.
 */
#include "framework/EventBus.h"

#include <atomic>

#include "engine/Containers.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace orv {

int NextEventId() {
    // Any thread may be the first to ask for a record type's id. Ids count up from 0, so they
    // serve directly as indices into the channels and idle lists.
    static std::atomic<int> next = 0;
    return next++;
}

void FailMissingComponent(const std::type_info& type) { Fail("There is no {0}.", TypeName(type)); }

EventBus::Subscription* EventBus::FindSubscription(int eventId, const Object& owner, CallbackKey key) const {
    if (!HasIndex(m_channels, eventId)) return nullptr;
    for (const auto& subscription : m_channels[eventId]->subscriptions) {
        if (subscription->owner == &owner && subscription->key == key) return subscription.get();
    }
    return nullptr;
}

bool EventBus::Check(int eventId, const Object& owner, CallbackKey key) const {
    return FindSubscription(eventId, owner, key);
}

void EventBus::Subscribe(int eventId, Object& owner, CallbackKey key, Handler handler) {
    if (Check(eventId, owner, key)) return Log::Error("{0} subscribed a handler twice.", TypeName(typeid(owner)));
    while (!HasIndex(m_channels, eventId)) m_channels.push_back(std::make_unique<Channel>());
    Channel& channel = *m_channels[eventId];
    // An ended subscription only loses its owner, as its handler may be running. Here is where it is dropped.
    if (channel.dispatching == 0) std::erase_if(channel.subscriptions, [](const auto& old) { return !old->owner; });
    channel.subscriptions.push_back(std::make_unique<Subscription>(&owner, key, std::move(handler)));
}

void EventBus::Unsubscribe(int eventId, const Object& owner, CallbackKey key) {
    Subscription* subscription = FindSubscription(eventId, owner, key);
    if (!subscription) return Log::Error("{0} unsubscribed a handler that is not subscribed.", TypeName(typeid(owner)));
    subscription->owner = nullptr;
}

void EventBus::UnsubscribeAll(const Object& owner) {
    for (const auto& channel : m_channels) {
        for (const auto& subscription : channel->subscriptions) {
            if (subscription->owner == &owner) subscription->owner = nullptr;
        }
    }
}

void EventBus::Dispatch(int eventId, const void* record) {
    if (!HasIndex(m_channels, eventId)) return;
    Channel& channel = *m_channels[eventId];
    ++channel.dispatching;
    // The count is taken once: with two handlers, a third added by the first waits for the next
    // dispatch. The walk goes by index because that addition may move the vector's storage.
    for (std::size_t i = 0, count = channel.subscriptions.size(); i < count; ++i) {
        const Subscription& subscription = *channel.subscriptions[i];
        if (subscription.owner) Guard([&] { subscription.handler(record); });
    }
    --channel.dispatching;
}

std::unique_ptr<EventBus::Queued> EventBus::TakeIdle(int eventId) {
    // The caller holds the queue mutex. Drain later indexes this list unchecked, relying on the
    // resize made here.
    if (!HasIndex(m_idle, eventId)) m_idle.resize(eventId + 1);
    if (m_idle[eventId].empty()) return nullptr;
    std::unique_ptr<Queued> queued = std::move(m_idle[eventId].back());
    m_idle[eventId].pop_back();
    return queued;
}

void EventBus::Drain() {
    std::unique_lock lock(m_queueMutex);
    while (m_nextQueued < m_queue.size()) {
        std::unique_ptr<Queued> queued = std::move(m_queue[m_nextQueued++]);
        // Handlers may queue records, which takes this same non-recursive mutex, so delivery runs
        // unlocked. The loop condition then sees what they added.
        lock.unlock();
        const int eventId = queued->DeliverAndClear(*this);
        lock.lock();
        m_idle[eventId].push_back(std::move(queued));
    }
    m_queue.clear();
    m_nextQueued = 0;
}

}  // namespace orv
