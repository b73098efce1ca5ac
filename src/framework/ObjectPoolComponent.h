#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "framework/Service.h"

namespace orv {

/// A behaviour that a pool hands out, with its node. Going back ends a life (see Object).
class PooledObject : public GameBehaviour {
protected:
    /// Before the node is shown.
    virtual void OnSpawn() {}
    /// Before the node is hidden.
    virtual void OnUnspawn() {}
    /// Before the pool destroys the node.
    virtual void Release(bool /*isShutdown*/) {}

private:
    friend class ObjectPoolBase;
};

/// Times are real seconds.
struct PoolSettings {
    float AutoReleaseInterval = 1;
    /// Beyond it, idle objects are released before they expire.
    int Capacity = 100;
    float ExpireTime = 1;
};

/// Hands each object to one user at a time, and forgets one whose node was destroyed from outside.
class ObjectPoolBase {
public:
    explicit ObjectPoolBase(PoolSettings settings) : m_settings(settings) {}
    virtual ~ObjectPoolBase() = default;

    /// Takes a new object in, as spawned.
    void Register(PooledObject& object);
    /// Does nothing for an object that is not out, so returning twice is harmless.
    void Unspawn(PooledObject& object);

    int Count() const;
    int SpawnedCount() const;

protected:
    PooledObject* SpawnIdle();

private:
    friend class ObjectPoolComponent;

    enum class State { Spawned, Returning, Idle };
    struct Entry {
        PooledObject* object;
        Handle<Node> node;
        State state = State::Spawned;
        double idleSince = 0;
    };

    Entry* FindEntry(const PooledObject& object);
    void HandOut(PooledObject& object);
    /// Releases what has been idle too long, or beyond the capacity.
    void Release();
    void ReleaseEntry(Entry entry, bool isShutdown);
    void ShutDown();

    PoolSettings m_settings;
    std::vector<Entry> m_entries;
};

template <std::derived_from<PooledObject> T>
class ObjectPool : public ObjectPoolBase {
public:
    using ObjectPoolBase::ObjectPoolBase;

    /// Null when none is idle: make one and Register it.
    T* Spawn() { return static_cast<T*>(SpawnIdle()); }
};

/// Keeps the named pools, and releases what has been idle in them for too long.
class ObjectPoolComponent : public Service<ObjectPoolComponent> {
public:
    using Pools = std::map<std::string, std::unique_ptr<ObjectPoolBase>, std::less<>>;

    const Pools& GetAllObjectPools() const { return m_pools; }

    /// The pool of that name, made with `settings` on first use. Throws when it holds another type.
    template <class T>
    ObjectPool<T>& GetObjectPool(std::string_view name, PoolSettings settings = {}) {
        auto entry = m_pools.find(name);
        if (entry == m_pools.end()) {
            entry = m_pools.emplace(name, std::make_unique<ObjectPool<T>>(settings)).first;
            Reorder();
        }
        return dynamic_cast<ObjectPool<T>&>(*entry->second);
    }

private:
    /// A pool's time since it last released, kept here so that a frame reads none of the pools until one is due.
    struct Timer {
        const std::string* name;
        ObjectPoolBase* pool;
        float interval;
        double sinceRelease = 0;
    };

    void UpdateModule(float, float realElapseSeconds) override;
    void ShutDownModule() override;
    /// Lays the timers out again in the pools' order, each keeping its time.
    void Reorder();

    Pools m_pools;
    /// The same pools in the same order, quicker to walk at every frame.
    std::vector<Timer> m_inOrder;
};

}  // namespace orv
