#pragma once

#include <functional>

#include "engine/Binder.h"
#include "framework/ObjectPoolComponent.h"

namespace orv {

class ItemBase;

/// Tells an item's owner, once, that the item has gone back to its pool.
using UnspawnCallBack = std::function<void(ItemBase&)>;

/// A short-lived visual from the ItemObjectPoolComponent. Its owner places it and calls its SetData; it goes back when
/// its visual ends, when the owner says so, or when the scene changes. Keep a Handle to it, never a pointer.
///
/// A kind that overrides a hook begins with this class's step.
class ItemBase : public PooledObject {
public:
    /// Does nothing for an item that is back already, or that is part of a template and so has no pool.
    void Unspawn();
    bool IsLive() const { return m_cachedStatus; }

    BIND_MEMBERS(PooledObject, m_enableEventUnspawn)

protected:
    void OnSpawn() override;
    /// The owner's callback sees the item under the shared parent, no longer live, and still shown.
    void OnUnspawn() override;
    void Release(bool isShutdown) override;

    UnspawnCallBack DOnUnspawnCallBack;

private:
    friend class ItemObjectPoolComponent;

    ObjectPoolBase* m_pool = nullptr;
    /// Whether a scene change sends the item back.
    bool m_enableEventUnspawn = true;
    bool m_cachedStatus = true;
};

}  // namespace orv
