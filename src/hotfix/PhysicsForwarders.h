#pragma once

#include "hotfix/ScriptForwarder.h"

namespace orv {

class Collider;

enum class ContactStep { CollisionEnter, CollisionStay, CollisionExit, TriggerEnter, TriggerStay, TriggerExit };

/// Passes contacts on to a script, as (own node, other collider).
///
/// The overlaps of the node's own Collider are its triggers. The engine has no solid bodies, so a collision is only
/// what somebody reports with Notify.
class ContactForwarder : public ScriptForwarder {
public:
    void Notify(ContactStep step, Collider& other);

protected:
    /// One notification for each step, in their order.
    explicit ContactForwarder(std::span<const Notification, 6> notifications);

private:
    void OnCreated() override;
    void OnDisabled() override { m_touching.clear(); }
    void OnFixedStep() override;

    std::span<const Notification, 6> m_contacts;
    std::vector<Handle<Collider>> m_touching;
};

/// For the world: "OnTriggerEnter" and so on.
class HotFixEntityPhysic : public ContactForwarder {
public:
    HotFixEntityPhysic();
};

/// For the screen: "OnTriggerEnter2D" and so on.
class HotFixUIPhysic : public ContactForwarder {
public:
    HotFixUIPhysic();
};

}  // namespace orv
