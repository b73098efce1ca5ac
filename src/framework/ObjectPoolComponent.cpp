/*
 * Lends out objects and takes them back for reuse, each entry going from spawned through returning
 * to idle and round again. The component counts time for each pool and, when its interval is up,
 * has it release idle objects. The hooks called on the way may change the very lists being worked
 * on, so the code copies what it still needs or looks it up again afterwards.
 */
#include "framework/ObjectPoolComponent.h"

#include <algorithm>

#include "engine/Error.h"
#include "engine/Time.h"

namespace orv {

void ObjectPoolBase::Register(PooledObject& object) {
    // Entered before the hand-out, so that an OnSpawn that gives the object straight back finds
    // its entry.
    m_entries.push_back({&object, &object.GetNode()});
    HandOut(object);
}

PooledObject* ObjectPoolBase::SpawnIdle() {
    const auto entry = std::ranges::find_if(m_entries, [](const Entry& e) { return e.node && e.state == State::Idle; });
    if (entry == m_entries.end()) return nullptr;
    // State and pointer are settled before OnSpawn runs: it may register another object, and the
    // growing vector would invalidate the iterator.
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
    // Looked up again, since the hook may have moved the entries by registering an object, or
    // destroyed the node.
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

void ObjectPoolBase::Release() {
    // Walks by index, because a Release hook may add entries and move the vector. Dead entries are
    // erased only after the walk, so the indexes hold.
    for (std::size_t i = m_entries.size(); i-- > 0;) {
        const Entry& entry = m_entries[i];
        if (!entry.node || entry.state != State::Idle) continue;
        const bool expired = Time::Reached(Time::UnscaledNow() - entry.idleSince, m_settings.ExpireTime);
        // Objects that are out count towards the capacity but are not released. With a capacity of
        // 2, three out and two idle, both idle ones go at once and three remain.
        if (expired || Count() > m_settings.Capacity) ReleaseEntry(entry, false);
    }
    std::erase_if(m_entries, [](const Entry& entry) { return !entry.node; });
}

// Takes a copy, as the hook may move the list the entry came from. The node is tested again
// because the hook may have destroyed it.
void ObjectPoolBase::ReleaseEntry(Entry entry, bool isShutdown) {
    if (entry.node) Guard([&] { entry.object->Release(isShutdown); });
    if (entry.node) entry.node->Destroy();
}

void ObjectPoolBase::ShutDown() {
    // The list is emptied first, so an Unspawn from a hook finds no entry and does nothing.
    // Objects still out are released as well.
    for (const Entry& entry : std::exchange(m_entries, {})) ReleaseEntry(entry, true);
}

void ObjectPoolComponent::UpdateModule(float, float realElapseSeconds) {
    for (std::size_t i = 0; i < m_inOrder.size(); ++i) {
        Timer& timer = m_inOrder[i];
        timer.sinceRelease += realElapseSeconds;
        if (!Time::Reached(timer.sinceRelease, timer.interval)) continue;
        // Reset before the release, so that a Reorder during it copies the new time. Any overrun
        // is dropped: 1.3 seconds on an interval of 1 starts again from 0.
        timer.sinceRelease = 0;
        // The timer reference dies if the list is laid out again, but the name is a key in the
        // map, whose address stays put.
        const std::string* name = timer.name;
        const std::size_t count = m_pools.size();
        timer.pool->Release();
        // A pool was made meanwhile, and the timers laid out again: the walk goes on after this one, and takes those
        // made after it.
        if (m_pools.size() != count)
            i = static_cast<std::size_t>(std::ranges::find(m_inOrder, name, &Timer::name) - m_inOrder.begin());
    }
}

void ObjectPoolComponent::Reorder() {
    std::vector<Timer> timers;
    timers.reserve(m_pools.size());
    for (const auto& [name, pool] : m_pools) {
        // A known pool keeps its elapsed time; a new one starts from zero with the interval of its
        // settings.
        const auto kept = std::ranges::find(m_inOrder, pool.get(), &Timer::pool);
        timers.push_back(kept != m_inOrder.end() ? *kept
                                                 : Timer{&name, pool.get(), pool->m_settings.AutoReleaseInterval});
    }
    m_inOrder = std::move(timers);
}

void ObjectPoolComponent::ShutDownModule() {
    // The emptied pools stay in the map, so references to them remain valid.
    for (const auto& entry : m_pools) entry.second->ShutDown();
}

}  // namespace orv
