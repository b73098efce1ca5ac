#pragma once

namespace orv {

/// A function of a library that the process has loaded already, or null where the library or the function is not
/// there. The display's libraries are reached this way, through those that SDL loads as it opens its video, so that
/// the game links to no more than SDL; the function stays while SDL holds its library.
void* LoadedFunction(const char* library, const char* name);

/// The same into `function`, as its own type.
template <class Function>
void TakeLoaded(Function& function, const char* library, const char* name) {
    function = reinterpret_cast<Function>(LoadedFunction(library, name));
}

}  // namespace orv
