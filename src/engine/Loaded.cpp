#include "engine/Loaded.h"

#include <dlfcn.h>

namespace orv {

void* LoadedFunction(const char* library, const char* name) {
    void* loaded = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    if (!loaded) return nullptr;
    void* function = dlsym(loaded, name);
    // Only lets go of what was taken here: the library stays loaded as long as the one that loaded it holds it.
    dlclose(loaded);
    return function;
}

}  // namespace orv
