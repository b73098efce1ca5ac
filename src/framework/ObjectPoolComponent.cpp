#include "framework/ObjectPoolComponent.h"

#include <algorithm>

#include "engine/Error.h"
#include "engine/Time.h"

namespace orv {

void ObjectPoolBase::Register(PooledObject& object) {
    m_entries.push_back({&object, &object.GetNode()});
    HandOut(object);
}

PooledObject* ObjectPoolBase::SpawnIdle() {
    const auto entry = std::ranges::find_if(m_entries, [](const Entry& e) { return e.node && e.state == State::Idle; });
    if (entry == m_entries.end()) return nullptr;
    entry->state = State::Spawned;
    PooledObject* object = entry->object;
    HandOut(*object);
    return object;
}

void ObjectPoolBase::HandOut(PooledObject& object) {
    object.OnSpawn();
    object.SetActive(true);
}

void ObjectPoolBase::Unspawn(PooledObject& object) {
    Entry* entry = FindEntry(object);
    if (!entry || entry->state != State::Spawned) return;
    // Its hook may spawn from this pool, and must not be handed the object that is still on its way back.
    entry->state = State::Returning;
    Guard([&] { object.OnUnspawn(); });
    object.SetActive(false);
    object.EndLife();
    if (Entry* returned = FindEntry(object)) {
        returned->state = State::Idle;
        returned->idleSince = Time::UnscaledNow();
    }
}

int ObjectPoolBase::Count() const {
    return ToInt(std::ranges::count_if(m_entries, [](const Entry& entry) { return bool(entry.node); }));
}

int ObjectPoolBase::SpawnedCount() const {
    return ToInt(std::ranges::count_if(m_entries, [](const Entry& e) { return e.node && e.state != State::Idle; }));
}

ObjectPoolBase::Entry* ObjectPoolBase::FindEntry(const PooledObject& object) {
    const auto entry = std::ranges::find_if(m_entries, [&](const Entry& e) { return e.node && e.object == &object; });
    return entry == m_entries.end() ? nullptr : &*entry;
}

void ObjectPoolBase::Update(float realElapseSeconds) {
    m_sinceRelease += realElapseSeconds;
    if (!Time::Reached(m_sinceRelease, m_settings.AutoReleaseInterval)) return;
    m_sinceRelease = 0;
    for (std::size_t i = m_entries.size(); i-- > 0;) {
        const Entry& entry = m_entries[i];
        if (!entry.node || entry.state != State::Idle) continue;
        const bool expired = Time::Reached(Time::UnscaledNow() - entry.idleSince, m_settings.ExpireTime);
        if (expired || Count() > m_settings.Capacity) ReleaseEntry(entry, false);
    }
    std::erase_if(m_entries, [](const Entry& entry) { return !entry.node; });
}

void ObjectPoolBase::ReleaseEntry(Entry entry, bool isShutdown) {
    if (entry.node) Guard([&] { entry.object->Release(isShutdown); });
    if (entry.node) entry.node->Destroy();
}

void ObjectPoolBase::ShutDown() {
    for (const Entry& entry : std::exchange(m_entries, {})) ReleaseEntry(entry, true);
}

void ObjectPoolComponent::UpdateModule(float, float realElapseSeconds) {
    const std::size_t count = m_pools.size();
    for (std::size_t i = 0; i < m_inOrder.size(); ++i) {
        const auto [name, pool] = m_inOrder[i];
        pool->Update(realElapseSeconds);
        if (m_pools.size() == count) continue;
        // A pool was made meanwhile: the rest is walked in the map, which takes those made after this one.
        for (auto rest = m_pools.upper_bound(*name); rest != m_pools.end(); ++rest)
            rest->second->Update(realElapseSeconds);
        return;
    }
}

void ObjectPoolComponent::ShutDownModule() {
    for (const auto& entry : m_pools) entry.second->ShutDown();
}

}  // namespace orv
