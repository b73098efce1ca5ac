#pragma once

namespace orv {

class DebuggerComponent;

/// Registers the framework's own pages: the log, the machine, and the forms and pools.
void RegisterBuiltinDebuggerWindows(DebuggerComponent& debugger);

}  // namespace orv
