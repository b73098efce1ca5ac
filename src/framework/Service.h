#pragma once

#include "framework/Component.h"

namespace orv {

/// The side of a service that the base component drives. Modules are updated in the order in which they were put on
/// the entry object, and shut down in the reverse order while everything else still stands.
class Module {
protected:
    ~Module() = default;

private:
    friend class BaseComponent;

    virtual void UpdateModule(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void ShutDownModule() {}
};

/// A component of the framework itself.
template <class T>
class Service : public Component<T>, public Module {};

}  // namespace orv
