#pragma once

#include <string>

#include "engine/Node.h"
#include "framework/Subscribing.h"

namespace orv {

/// The behaviour at the root of an entity, which the EntityComponent drives through the hooks below.
///
/// An instance is initialised once and then shown and hidden any number of times, under a new id each time. Its life
/// (see Object) ends with each hide, and so do its subscriptions, its routines and the handles to it.
class EntityLogic : public GameBehaviour {
public:
    /// The serial id of the current show, or of the last one.
    int Id() const { return m_id; }
    /// True from just before OnShow until just before OnHide.
    bool Available() const { return m_available; }

    void SetVisible(bool visible);

protected:
    /// Before the first show, while the node is still hidden.
    virtual void OnInit(const UserData& /*userData*/) {}
    virtual void OnShow(const UserData& /*userData*/) {}
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnHide(bool /*isShutdown*/, const UserData& /*userData*/) {}
    /// In the frame after a hide, when the instance becomes free for another show.
    virtual void OnRecycle() {}

    virtual void OnAttached(EntityLogic& /*child*/, Node& /*parentTransform*/, const UserData& /*userData*/) {}
    virtual void OnDetached(EntityLogic& /*child*/, const UserData& /*userData*/) {}
    virtual void OnAttachTo(EntityLogic& /*parent*/, Node& /*parentTransform*/, const UserData& /*userData*/) {}
    virtual void OnDetachFrom(EntityLogic& /*parent*/, const UserData& /*userData*/) {}

    virtual void InternalSetVisible(bool visible) { SetActive(visible); }

private:
    friend class EntityComponent;

    int m_id = 0;
    bool m_available = false, m_visible = false;
    EntityLogic* m_owner = nullptr;  ///< The entity this one is attached to.
    Node* m_group = nullptr;
    std::string m_poolKey;
};

inline void EntityLogic::SetVisible(bool visible) {
    if (std::exchange(m_visible, visible) != visible) InternalSetVisible(visible);
}

}  // namespace orv
