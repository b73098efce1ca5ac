#pragma once

#include "framework/Subscribing.h"

namespace orv {

/// A service on the entry object: there is one, it lives until the game quits or restarts, and it subscribes in
/// OnStart. `T::Instance()` finds it.
template <class T>
class Component : public GameBehaviour, public Registered<T> {};

}  // namespace orv
