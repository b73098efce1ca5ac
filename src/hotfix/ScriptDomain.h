#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Routine.h"
#include "hotfix/ScriptRef.h"

namespace orv {

/// One Lua interpreter. Its scripts can compute and can call what has been bound, and nothing else: they have no
/// files, no processes and no way to load further code. Own it through a shared pointer.
///
/// A script type is a table that a full name such as "HotFix_Project.Foo" leads to from the globals. It inherits
/// through its metatable. An instance is a table that inherits from the type, set up by its "Construct" if it has one.
class ScriptDomain : public std::enable_shared_from_this<ScriptDomain> {
public:
    ScriptDomain();
    ~ScriptDomain();
    ScriptDomain(const ScriptDomain&) = delete;
    ScriptDomain& operator=(const ScriptDomain&) = delete;

    static ScriptDomain& Of(lua_State* lua);

    /// The only safe way to touch the interpreter from native code. `action` gets an empty stack, and any failure in
    /// it comes out as an Error with the script's traceback.
    void Protect(const std::function<void(lua_State*)>& action);

    /// Runs the text of a module. Compiled code is refused.
    void LoadModule(std::string_view text, const std::string& sourceName);

    /// Empty when there is none.
    ScriptRef FindType(std::string_view fullName);
    /// These throw when the type is not loaded.
    ScriptRef GetType(std::string_view fullName);
    ScriptRef Instantiate(std::string_view fullName);
    void InvokeStatic(std::string_view fullName, const std::string& method);

    /// Empty unless the type has a function of that name that takes `self` and that many parameters.
    ScriptRef FindMethod(const ScriptRef& type, const std::string& name, int parameterCount);

private:
    friend class ScriptRef;

    lua_State* m_lua;
};

/// Runs a script function as a routine. It yields nothing to wait for a frame, or the seconds of game time to wait.
Routine RunScriptRoutine(ScriptRef function, ScriptRef first, ScriptRef second = {});

}  // namespace orv
