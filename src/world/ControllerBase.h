#pragma once

#include "framework/Subscribing.h"

namespace orv {

/// The base of a scene's controllers: it turns the scene change's three requests into hooks.
/// A controller that overrides OnStart calls this one first.
class ControllerBase : public GameBehaviour {
protected:
    void OnStart() override;

    /// The scene has loaded. Every controller hears this before any hears the next.
    virtual void WillStartSceneObjectBehaviour() {}
    virtual void StartSceneObjectBehaviour() {}
    /// The scene is about to be left; its forms and entities are still there.
    virtual void EndSceneObjectBehaviour() {}
};

}  // namespace orv
