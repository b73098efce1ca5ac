/*
 * Keeps the throw out of the Handle template, so Object.h needs no Error.h.
 */
#include "engine/Object.h"

#include "engine/Error.h"

namespace orv {

void FailEmptyHandle() { Fail("An empty handle was used."); }

}  // namespace orv
