/*
 * Routes the three scene requests to virtual hooks, so derived controllers override a hook instead
 * of subscribing, provided this OnStart has run.
 */
#include "world/ControllerBase.h"

#include "events/FlowEvents.h"

namespace orv {

void ControllerBase::OnStart() {
    Subscribe<RequestWillStartSceneObjectBehaviourEventArgs>(&ControllerBase::WillStartSceneObjectBehaviour);
    Subscribe<RequestStartSceneObjectBehaviourEventArgs>(&ControllerBase::StartSceneObjectBehaviour);
    Subscribe<RequestEndSceneObjectBehaviourEventArgs>(&ControllerBase::EndSceneObjectBehaviour);
}

}  // namespace orv
