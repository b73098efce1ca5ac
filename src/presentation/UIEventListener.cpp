/*
 * Makes the listener's node a hit target as soon as it is created.
 */
#include "presentation/UIEventListener.h"

#include "engine/Binder.h"

namespace orv {

REGISTER_BEHAVIOUR(UIEventListener);

void UIEventListener::OnCreated() { GetNode().SetHitTarget(true); }

}  // namespace orv
