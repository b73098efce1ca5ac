#pragma once

#include <functional>
#include <vector>

#include "engine/Collider.h"
#include "framework/UserData.h"

namespace orv {

/// Passes the contacts of its node's Collider to whoever has set a callback: `<Collider class="ColliderListener">`.
/// It filters nothing: the callback looks at the other node's tag.
class ColliderListener : public Behaviour {
public:
    using Callback = std::function<void(Collider& other, ColliderListener& listener, const orv::UserData& userData)>;

    /// The second runs in every fixed step of a contact.
    Callback DEnterTrigger2D, DStayTrigger2D, DExitTrigger2D;
    orv::UserData UserData;

private:
    void OnCreated() override;
    void OnFixedStep() override;
    /// By value, since a callback may replace itself.
    void Relay(Callback callback, Collider& other);

    std::vector<Handle<Collider>> m_touching;
};

}  // namespace orv
