#include "data/EntityExtension.h"
#include "engine/Binder.h"
#include "engine/Collider.h"
#include "engine/Log.h"

namespace orv {

/// Hides each entity that leaves the node's collider, and destroys anything else that does.
class HideByBoundary : public Behaviour {
    void OnCreated() override { GetNode().Require<Collider>().Exited.Add(Guarded(OnExited)); }

    static void OnExited(Collider& other) {
        // Being hidden ends a contact too.
        if (!other.IsActive()) return;
        Node& node = other.GetNode();
        if (const Entity* entity = node.Get<Entity>()) return EntityExtension::HideEntity(*entity);
        Log::Warning("Only entities may cross the boundary, and '{0}' is none.", node.Name());
        node.Destroy();
    }
};

REGISTER_BEHAVIOUR(HideByBoundary);

}  // namespace orv
