/*
 * Reports contacts to a script, with one set of method names for the world and another for the
 * screen. The two classes differ only in the table they give to ContactForwarder. The collider's
 * Entered and Exited maintain a list of what is touching, from which each fixed step makes the
 * stay notifications.
 */
#include "hotfix/PhysicsForwarders.h"

#include "engine/Binder.h"
#include "engine/Collider.h"

namespace orv {
namespace {

// The order must be that of ContactStep, whose value is the index in Notify: TriggerEnter is 3 and
// so finds "OnTriggerEnter".
constexpr ScriptForwarder::Notification WorldContacts[] = {
    {{"OnCollisionEnter", 2}, "m_enableCollisionEnter"}, {{"OnCollisionStay", 2}, "m_enableCollisionStay"},
    {{"OnCollisionExit", 2}, "m_enableCollisionExit"},   {{"OnTriggerEnter", 2}, "m_enableTriggerEnter"},
    {{"OnTriggerStay", 2}, "m_enableTriggerStay"},       {{"OnTriggerExit", 2}, "m_enableTriggerExit"},
};

constexpr ScriptForwarder::Notification ScreenContacts[] = {
    {{"OnCollisionEnter2D", 2}, "m_enableCollisionEnter2D"}, {{"OnCollisionStay2D", 2}, "m_enableCollisionStay2D"},
    {{"OnCollisionExit2D", 2}, "m_enableCollisionExit2D"},   {{"OnTriggerEnter2D", 2}, "m_enableTriggerEnter2D"},
    {{"OnTriggerStay2D", 2}, "m_enableTriggerStay2D"},       {{"OnTriggerExit2D", 2}, "m_enableTriggerExit2D"},
};

}  // namespace

REGISTER_BEHAVIOUR(HotFixEntityPhysic);
REGISTER_BEHAVIOUR(HotFixUIPhysic);

HotFixEntityPhysic::HotFixEntityPhysic() : ContactForwarder(WorldContacts) {}

HotFixUIPhysic::HotFixUIPhysic() : ContactForwarder(ScreenContacts) {}

ContactForwarder::ContactForwarder(std::span<const Notification, 6> notifications)
    : ScriptForwarder(ScriptProxy::Instance::Private, notifications), m_contacts(notifications) {}

void ContactForwarder::Notify(ContactStep step, Collider& other) {
    Forward(m_contacts[static_cast<int>(step)].method.name, GetNode(), other);
}

void ContactForwarder::OnCreated() {
    ScriptForwarder::OnCreated();
    Collider* collider = GetNode().Get<Collider>();
    // Without a collider there are no triggers, but Notify still works for callers.
    if (!collider) return;
    collider->Entered.Add([this](Collider& other) {
        m_touching.push_back(&other);
        Notify(ContactStep::TriggerEnter, other);
    });
    collider->Exited.Add([this](Collider& other) {
        std::erase(m_touching, &other);
        Notify(ContactStep::TriggerExit, other);
    });
}

void ContactForwarder::OnFixedStep() {
    std::erase(m_touching, nullptr);
    // Walks a copy, because a script called here may change m_touching. Each handle is tested
    // again, since an earlier call may have destroyed its collider.
    for (const Handle<Collider>& other : std::vector(m_touching)) {
        if (other) Notify(ContactStep::TriggerStay, *other);
    }
}

}  // namespace orv
