/*
 * Moves native values and functions into Lua and back. What has no plain Lua form travels in a
 * box, a userdata that holds a std::any, and all boxes share one metatable and one table of
 * methods. Native functions are boxed as well and run through CallNative, which turns their
 * exceptions into script errors. Library fills tables with such functions and gives them fields by
 * way of getters and setters.
 */
#include "hotfix/ScriptCall.h"

namespace orv::Script {
namespace {

constexpr char BoxType[] = "native value";
constexpr char MethodTable[] = "native methods";

// A finaliser of the script can still reach a collected box, so it is emptied and not destroyed.
int EmptyBox(lua_State* lua) {
    ToBox(lua, 1)->reset();
    return 0;
}

int CompareBoxes(lua_State* lua) {
    // Each push of a node makes a new box, so without this two handles to one node would be
    // unequal. A value that is no handle gives null here and compares false.
    const auto* a = std::any_cast<ObjectHandle>(ToBox(lua, 1));
    const auto* b = std::any_cast<ObjectHandle>(ToBox(lua, 2));
    lua_pushboolean(lua, a && b && a->node == b->node && a->behaviour == b->behaviour);
    return 1;
}

void PushBoxMetatable(lua_State* lua) {
    // When the metatable exists already, this call has still pushed it, so both paths leave it on
    // top.
    if (!luaL_newmetatable(lua, BoxType)) return;
    constexpr luaL_Reg metamethods[] = {{"__gc", EmptyBox}, {"__eq", CompareBoxes}, {nullptr, nullptr}};
    luaL_setfuncs(lua, metamethods, 0);
    PushMethodTable(lua);
    lua_setfield(lua, -2, "__index");
    // Hides the metatable from scripts: getmetatable returns this text and setmetatable is
    // refused.
    SetField(lua, "__metatable", BoxType);
}

int CallNative(lua_State* lua) {
    return RaiseFailures(lua, [lua] { return ReadBox<NativeFunction>(lua, lua_upvalueindex(1))(lua); });
}

lua_State* PushTableAt(lua_State* lua, std::string_view path) {
    lua_pushglobaltable(lua);
    for (const std::string_view name : Split(path, '.')) {
        // Makes a table where there is none. For "MyGameEntry.Sound" the globals give way to
        // MyGameEntry and that to Sound, so one table remains on the stack.
        luaL_getsubtable(lua, -1, std::string(name).c_str());
        lua_remove(lua, -2);
    }
    return lua;
}

// The accessors of a library's fields are kept by name in a table, the one upvalue of each metamethod.
int IndexField(lua_State* lua) {
    lua_pushvalue(lua, 2);
    if (lua_rawget(lua, lua_upvalueindex(1)) == LUA_TNIL) return 1;
    lua_call(lua, 0, 1);
    return 1;
}

int AssignField(lua_State* lua) {
    lua_pushvalue(lua, 2);
    if (lua_rawget(lua, lua_upvalueindex(1)) == LUA_TNIL) {
        lua_pop(lua, 1);
        // No setter has this name, so the value becomes a plain entry. The store is raw because an
        // ordinary one would call this metamethod again.
        lua_rawset(lua, 1);
        return 0;
    }
    lua_pushvalue(lua, 3);
    lua_call(lua, 1, 0);
    return 0;
}

// Place 0 reads and place 1 writes, in step with the handlers below and the accessors in
// AddFieldRaw.
constexpr const char* FieldAccessors[] = {"getters", "setters"};

/// Pushes the metatable that gives the table at `table` its fields, which it makes on first use.
void PushFieldMetatable(lua_State* lua, int table) {
    if (lua_getmetatable(lua, table)) return;
    lua_createtable(lua, 0, 4);
    const lua_CFunction handlers[] = {IndexField, AssignField};
    for (int i = 0; i < 2; ++i) {
        lua_newtable(lua);
        // One copy is stored under its name and the other becomes the upvalue. Both are the same
        // table, so accessors added later are found at once.
        lua_pushvalue(lua, -1);
        lua_setfield(lua, -3, FieldAccessors[i]);
        lua_pushcclosure(lua, handlers[i], 1);
        lua_setfield(lua, -2, i == 0 ? "__index" : "__newindex");
    }
    lua_pushvalue(lua, -1);
    lua_setmetatable(lua, table);
}

template <class... T>
bool PushAsAnyOf(lua_State* lua, const UserData& data) {
    // Stops at the first type that matches, and pushes nothing when none does.
    return ((data.As<T>() && (Push(lua, *data.As<T>()), true)) || ...);
}

}  // namespace

// The interpreter's own errors are no std::exception, so they pass through, unwinding as they go.
int RaiseFailures(lua_State* lua, const std::function<int()>& native) {
    try {
        return native();
    } catch (const std::exception& failure) {
        // The message is an argument and not the format, so a percent sign in it stays text.
        return luaL_error(lua, "%s", failure.what());
    }
}

void Enter(const ScriptRef& value, const std::function<void(lua_State*)>& action) {
    if (const auto domain = value.Domain()) domain->Protect(action);
}

void PushBox(lua_State* lua, std::any value) {
    luaL_checkstack(lua, 8, nullptr);
    // The metatable is made first, because it may raise an error, and a value constructed before
    // that would have no finaliser to release it. Lua also needs "__gc" to be present when the
    // metatable is set.
    PushBoxMetatable(lua);
    new (lua_newuserdatauv(lua, sizeof(std::any), 0)) std::any(std::move(value));
    lua_insert(lua, -2);
    lua_setmetatable(lua, -2);
}

std::any* ToBox(lua_State* lua, int index) { return static_cast<std::any*>(luaL_testudata(lua, index, BoxType)); }

void PushMethodTable(lua_State* lua) { luaL_getsubtable(lua, LUA_REGISTRYINDEX, MethodTable); }

void PushFunction(lua_State* lua, NativeFunction function) {
    PushBox(lua, std::move(function));
    lua_pushcclosure(lua, CallNative, 1);
}

void PushObject(lua_State* lua, Node& node, Behaviour* behaviour) { PushBox(lua, ObjectHandle{&node, behaviour}); }

void PushUserData(lua_State* lua, const UserData& data) {
    if (data.IsEmpty()) return lua_pushnil(lua);
    if (!PushAsAnyOf<ScriptRef, std::string, bool, int, std::int64_t, float, double>(lua, data)) {
        // The UserData is boxed whole, not its content, because Read looks for a UserData in the
        // box.
        PushBox(lua, std::make_any<UserData>(data));
    }
}

Library::Library(lua_State* lua, std::string_view path) : Library(PushTableAt(lua, path)) {}

Library Library::Methods(lua_State* lua) {
    PushMethodTable(lua);
    return Library(lua);
}

Library& Library::AddRaw(const char* name, NativeFunction function) {
    PushFunction(m_lua, std::move(function));
    // Once the table has fields, a new name passes through AssignField here, which stores it raw
    // unless a setter has that name.
    lua_setfield(m_lua, m_table, name);
    return *this;
}

Library& Library::AddFieldRaw(const char* name, NativeFunction get, NativeFunction set) {
    PushFieldMetatable(m_lua, m_table);
    NativeFunction accessors[] = {std::move(get), std::move(set)};
    for (int i = 0; i < 2; ++i) {
        lua_getfield(m_lua, -1, FieldAccessors[i]);
        PushFunction(m_lua, std::move(accessors[i]));
        lua_setfield(m_lua, -2, name);
        lua_pop(m_lua, 1);
    }
    lua_pop(m_lua, 1);
    return *this;
}

}  // namespace orv::Script
