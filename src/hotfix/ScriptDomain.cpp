/*
 * Keeps a Lua interpreter that scripts run in, and lets native code hold on to their values.
 * Module loading, lookups and static calls run as actions inside Protect, which turns a Lua error
 * into an Error exception and restores the stack. A ScriptRef pairs a registry entry with a weak
 * pointer to its domain, so it turns empty once the domain is gone. RunScriptRoutine puts a
 * function on a Lua thread of its own and resumes it after each wait.
 */
#include "hotfix/ScriptDomain.h"

#include <lualib.h>

#include "hotfix/ScriptCall.h"

namespace orv {
namespace {

constexpr luaL_Reg HarmlessLibraries[] = {
    {LUA_GNAME, luaopen_base},        {LUA_COLIBNAME, luaopen_coroutine}, {LUA_TABLIBNAME, luaopen_table},
    {LUA_STRLIBNAME, luaopen_string}, {LUA_MATHLIBNAME, luaopen_math},    {LUA_UTF8LIBNAME, luaopen_utf8},
};
// The base library brings these in, so they can be removed only after it has been opened.
constexpr const char* WithheldGlobals[] = {"dofile", "load", "loadfile", "print", "warn"};

void OpenLibraries(lua_State* lua) {
    for (const luaL_Reg& library : HarmlessLibraries) luaL_requiref(lua, library.name, library.func, true);
    for (const char* name : WithheldGlobals) {
        lua_pushnil(lua);
        lua_setglobal(lua, name);
    }
    // The modules and this table stay on the stack; they are dropped when RunAction returns no
    // results.
    lua_getglobal(lua, LUA_STRLIBNAME);
    lua_pushnil(lua);
    lua_setfield(lua, -2, "dump");
}

// Lua calls this handler before it unwinds the failed call, so the traceback still shows where the
// error arose. luaL_tolstring also turns error values that are not strings into text.
int AddTraceback(lua_State* lua) {
    luaL_traceback(lua, lua, luaL_tolstring(lua, 1, nullptr), 1);
    return 1;
}

int RunAction(lua_State* lua) {
    // The pointer stays valid because Protect waits for lua_pcall while its caller holds the
    // function. Popping it gives the action its empty stack.
    const auto& action = *static_cast<const std::function<void(lua_State*)>*>(lua_touserdata(lua, 1));
    lua_pop(lua, 1);
    return Script::RaiseFailures(lua, [&] {
        action(lua);
        return 0;
    });
}

/// Answers the seconds that the coroutine wants to wait, or none when it has ended.
std::optional<double> Resume(lua_State* lua, const ScriptRef& coroutine) {
    coroutine.Push(lua);
    lua_State* thread = lua_tothread(lua, -1);
    // The script can get hold of its own coroutine, and close it or run it to its end.
    const bool isStarting = lua_status(thread) == LUA_OK && lua_gettop(thread) > 0;
    // LUA_OK alone does not mean that a coroutine is new: one that the script has run to its end
    // reports it too, but has nothing left on its stack.
    if (!isStarting && lua_status(thread) != LUA_YIELD) return std::nullopt;
    // The function lies below its arguments: three values on a new thread mean two arguments. On
    // later resumes nothing is passed in.
    const int arguments = isStarting ? lua_gettop(thread) - 1 : 0;
    int results = 0;
    const int status = lua_resume(thread, lua, arguments, &results);
    if (status == LUA_OK) return std::nullopt;
    if (status != LUA_YIELD) {
        // A failed thread keeps its stack, so the traceback is read from there, and the error then
        // goes on in the calling state.
        luaL_traceback(lua, thread, lua_tostring(thread, -1), 0);
        lua_error(lua);
    }
    // -results is the first yielded value: for two results it is index -2. Anything that is not a
    // number counts as 0. The results must be popped before the next resume.
    const double seconds = results > 0 ? lua_tonumber(thread, -results) : 0;
    lua_pop(thread, results);
    return seconds;
}

}  // namespace

// Copies of a reference share one slot, and the last to go frees the registry entry. Once the
// domain's destruction has begun, lock gives null and the registry is left alone.
struct ScriptRef::Slot {
    std::weak_ptr<ScriptDomain> domain;
    int reference;
    const void* identity;

    ~Slot() {
        if (const auto owner = domain.lock()) luaL_unref(owner->m_lua, LUA_REGISTRYINDEX, reference);
    }
};

ScriptRef::ScriptRef(lua_State* lua, int index) {
    if (lua_isnoneornil(lua, index)) return;
    const void* identity = lua_topointer(lua, index);
    // luaL_ref pops what it stores, so a copy is pushed and the caller's stack stays as it was.
    lua_pushvalue(lua, index);
    m_slot = std::make_shared<Slot>(ScriptDomain::Of(lua).weak_from_this(), luaL_ref(lua, LUA_REGISTRYINDEX), identity);
}

std::shared_ptr<ScriptDomain> ScriptRef::Domain() const { return m_slot ? m_slot->domain.lock() : nullptr; }

const void* ScriptRef::Identity() const { return m_slot ? m_slot->identity : nullptr; }

void ScriptRef::Push(lua_State* lua) const {
    if (Domain().get() == &ScriptDomain::Of(lua)) {
        lua_rawgeti(lua, LUA_REGISTRYINDEX, m_slot->reference);
    } else {
        lua_pushnil(lua);
    }
}

ScriptDomain::ScriptDomain() : m_lua(luaL_newstate()) {
    if (!m_lua) throw std::bad_alloc();
    *static_cast<ScriptDomain**>(lua_getextraspace(m_lua)) = this;
    Protect(OpenLibraries);
}

ScriptDomain::~ScriptDomain() { lua_close(m_lua); }

// Lua copies the main thread's extra space into each new thread, so this finds the domain from a
// coroutine too.
ScriptDomain& ScriptDomain::Of(lua_State* lua) { return **static_cast<ScriptDomain**>(lua_getextraspace(lua)); }

void ScriptDomain::Protect(const std::function<void(lua_State*)>& action) {
    const int base = lua_gettop(m_lua);
    if (!lua_checkstack(m_lua, 3)) Fail("The script's stack is full.");
    // The handler sits at base + 1, below the function and its argument, where lua_pcall expects
    // it.
    lua_pushcfunction(m_lua, AddTraceback);
    lua_pushcfunction(m_lua, RunAction);
    lua_pushlightuserdata(m_lua, const_cast<std::function<void(lua_State*)>*>(&action));
    const bool failed = lua_pcall(m_lua, 1, 0, base + 1) != LUA_OK;
    // Copied before lua_settop, since Lua may free the text once it has left the stack.
    const std::string message = failed && lua_type(m_lua, -1) == LUA_TSTRING ? lua_tostring(m_lua, -1) : "";
    lua_settop(m_lua, base);
    if (failed) throw Error(message);
}

void ScriptDomain::LoadModule(std::string_view text, const std::string& sourceName) {
    Protect([&](lua_State* lua) {
        // The "@" marks the name as a source file, so that messages begin with the name and the
        // line.
        if (luaL_loadbufferx(lua, text.data(), text.size(), ("@" + sourceName).c_str(), "t") != LUA_OK) lua_error(lua);
        lua_call(lua, 0, 0);
    });
}

ScriptRef ScriptDomain::FindType(std::string_view fullName) {
    ScriptRef type;
    Protect([&](lua_State* lua) {
        lua_pushglobaltable(lua);
        for (const std::string_view name : Split(fullName, '.')) {
            // For "HotFix_Project.Foo" this steps from the globals to HotFix_Project and then to
            // Foo, dropping each parent. Anything but a table on the way ends the search with an
            // empty result.
            if (lua_getfield(lua, -1, std::string(name).c_str()) != LUA_TTABLE) return;
            lua_remove(lua, -2);
        }
        type = ScriptRef(lua, -1);
    });
    return type;
}

ScriptRef ScriptDomain::GetType(std::string_view fullName) {
    ScriptRef type = FindType(fullName);
    if (!type) Fail("The script type '{0}' is not loaded.", fullName);
    return type;
}

ScriptRef ScriptDomain::Instantiate(std::string_view fullName) {
    const ScriptRef type = GetType(fullName);
    ScriptRef instance;
    Protect([&](lua_State* lua) {
        lua_newtable(lua);
        lua_newtable(lua);
        // Fields that the instance lacks are looked up in the type through its metatable, so
        // methods are shared, not copied.
        Script::SetField(lua, "__index", type);
        lua_setmetatable(lua, -2);
        instance = ScriptRef(lua, -1);
    });
    if (const ScriptRef constructor = FindMethod(type, "Construct", 0)) Script::Call(constructor, instance);
    return instance;
}

void ScriptDomain::InvokeStatic(std::string_view fullName, const std::string& method) {
    const ScriptRef type = GetType(fullName);
    Protect([&](lua_State* lua) {
        type.Push(lua);
        if (lua_getfield(lua, -1, method.c_str()) != LUA_TFUNCTION)
            Fail("{0} has no function '{1}'.", fullName, method);
        lua_call(lua, 0, 0);
    });
}

ScriptRef ScriptDomain::FindMethod(const ScriptRef& type, const std::string& name, int parameterCount) {
    ScriptRef method;
    Protect([&](lua_State* lua) {
        type.Push(lua);
        if (lua_getfield(lua, -1, name.c_str()) != LUA_TFUNCTION) return;
        lua_Debug info;
        // The ">" in lua_getinfo pops the function it examines; the original must remain for the
        // ScriptRef below.
        lua_pushvalue(lua, -1);
        lua_getinfo(lua, ">u", &info);
        const int withSelf = parameterCount + 1;
        // For a parameterCount of 2 a function must declare exactly 3 parameters, self included; a
        // variadic one may declare 3 or fewer.
        if (info.isvararg ? info.nparams <= withSelf : info.nparams == withSelf) method = ScriptRef(lua, -1);
    });
    return method;
}

Routine RunScriptRoutine(ScriptRef function, ScriptRef first, ScriptRef second) {
    ScriptRef coroutine;
    Script::Enter(function, [&](lua_State* lua) {
        lua_State* thread = lua_newthread(lua);
        coroutine = ScriptRef(lua, -1);
        // An empty reference is pushed as nil, so the function gets both arguments even when
        // `second` was left out.
        for (const ScriptRef& value : {function, first, second}) value.Push(thread);
    });
    // Tested again after each wait: if the domain has gone meanwhile, the routine ends without
    // touching Lua.
    while (coroutine) {
        std::optional<double> wait;
        Script::Enter(coroutine, [&](lua_State* lua) { wait = Resume(lua, coroutine); });
        if (!wait) break;
        co_await WaitSeconds(*wait > 0 ? *wait : 0);
    }
}

}  // namespace orv
