#pragma once

#include "framework/Component.h"

namespace orv {

/// The player's wish to go left or right, for the script to read.
class InputControllerComponent : public Component<InputControllerComponent> {
public:
    /// From -1 to 1. It follows the keys while enabled, and is left alone during a drag.
    float InputDirection = 0;
    bool Enable = false, IsDrag = false;

private:
    void OnFrame() override;
};

}  // namespace orv
