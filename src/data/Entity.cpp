/*
 * Stores the record of a show before checking it, so a wrong record still replaces the last one,
 * while the node keeps its name and place.
 */
#include "data/Entity.h"

#include "engine/Log.h"

namespace orv {

void Entity::OnShow(const UserData& userData) {
    m_EntityData = userData;
    const EntityData* data = GetEntityData();
    if (!data) {
        Log::Error("Entity data is invalid.");
        return;
    }

    Node& node = GetNode();
    node.SetName(Format("[Entity {0}]", Id()));
    node.SetPosition(data->Position);
    node.SetRotation(data->Rotation);
    node.SetScale(1);
}

}  // namespace orv
