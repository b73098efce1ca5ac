/*
 * Only registers the component; its fields and their bindings are in the header.
 */
#include "shell/EditorDataComponent.h"

namespace orv {

REGISTER_BEHAVIOUR(EditorDataComponent);

}  // namespace orv
