// Everything that a script can reach. docs/scripts.md is the script author's view of it.
#pragma once

struct lua_State;

namespace orv {

class ScriptDomain;

/// Gives the domain all the bindings below.
void RegistAdaptor(ScriptDomain& domain);

/// MyGameEntry.Event and the records.
void BindEvents(lua_State* lua);
/// The other services of MyGameEntry, and the log.
void BindServices(lua_State* lua);
/// Timers, archives and per-day values.
void BindKeepers(lua_State* lua);
/// The methods of nodes and controls, and the reference boxes.
void BindSceneObjects(lua_State* lua);
void BindAnimations(lua_State* lua);

}  // namespace orv
