/*
 * Copies the horizontal axis into InputDirection each frame, or 0 while disabled, unless a drag
 * owns the value.
 */
#include "shell/InputControllerComponent.h"

#include "engine/Binder.h"
#include "engine/Stage.h"

namespace orv {

REGISTER_BEHAVIOUR(InputControllerComponent);

void InputControllerComponent::OnFrame() {
    if (!IsDrag) InputDirection = Enable ? Stage::Current().GetInput().Axis().x : 0;
}

}  // namespace orv
