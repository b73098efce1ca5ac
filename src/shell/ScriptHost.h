#pragma once

#include "framework/Registry.h"

namespace orv {

/// What the shell asks of the component that runs the script module.
class ScriptHost : public Registered<ScriptHost> {
public:
    /// Null when the game runs without the module.
    static ScriptHost* Enabled() { return Find() && Find()->EnableHotFix ? Find() : nullptr; }

    /// Loads the module, and reports with UpdateHotFixStatusEventArgs.
    virtual void InitiaHotFixConponent() = 0;
    /// Creates and starts the module's entry object, and sets IsEnterHotFix.
    virtual void HotfixStart() = 0;
    /// Tells the entry object, if there is one, that the application is about to restart.
    virtual void ShutDown() = 0;

    bool EnableHotFix = true;
    bool IsEnterHotFix = false;

protected:
    ~ScriptHost() = default;
};

}  // namespace orv
