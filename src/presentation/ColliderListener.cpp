/*
 * Turns a Collider's enter and exit signals into callbacks and keeps a list of current contacts,
 * from which each fixed step raises the stay callback.
 */
#include "presentation/ColliderListener.h"

#include "engine/Binder.h"

namespace orv {

REGISTER_BEHAVIOUR(ColliderListener);

void ColliderListener::OnCreated() {
    Collider& own = GetNode().Require<Collider>();
    own.Entered.Add([this](Collider& other) {
        m_touching.emplace_back(&other);
        Relay(DEnterTrigger2D, other);
    });
    own.Exited.Add([this](Collider& other) {
        // Also sweeps out handles whose collider no longer exists.
        std::erase_if(m_touching, [&](const Handle<Collider>& touching) { return !touching || touching == &other; });
        Relay(DExitTrigger2D, other);
    });
}

void ColliderListener::OnFixedStep() {
    if (!DStayTrigger2D) return;
    // Walks a copy, since a callback may start or end contacts and so change the list.
    for (const Handle<Collider>& other : std::vector(m_touching)) {
        if (other) Relay(DStayTrigger2D, *other);
    }
}

void ColliderListener::Relay(Callback callback, Collider& other) {
    if (callback) callback(other, *this, UserData);
}

}  // namespace orv
