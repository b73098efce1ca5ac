/*
 * Fires one event once the base entity has been shown, and another when it is hidden, except on a
 * shutdown.
 */
#include "data/ObjectBaseEntity.h"

#include "events/FlowEvents.h"

namespace orv {

void ObjectBaseEntity::OnShow(const UserData& userData) {
    Entity::OnShow(userData);
    Fire(ShowObjectBaseEntitySuccessEventArgs::Create(this, this));
}

void ObjectBaseEntity::OnHide(bool isShutdown, const UserData&) {
    if (!isShutdown) Fire(HideObjectBaseEntitySuccessEventArgs::Create(this, this));
}

}  // namespace orv
