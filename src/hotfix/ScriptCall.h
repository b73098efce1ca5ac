// How values and calls cross between native code and the script.
//
//     bool, numbers, text                 themselves
//     enumeration                         the member's name
//     optional, null pointer              nil when empty
//     list, Vec2, described struct        a table, copied
//     std::function                       a function, both ways
//     Node, Behaviour                     a checked handle, which fails to be used once its node is destroyed
//     UserData                            the script's own value, if it came from the script; else a box
//     anything else                       a box that holds a copy
#pragma once

#include <lauxlib.h>
#include <lua.h>

#include <any>
#include <optional>
#include <tuple>

#include "engine/Containers.h"
#include "engine/Node.h"
#include "framework/UserData.h"
#include "hotfix/ILInstanceMethod.h"
#include "hotfix/ScriptDomain.h"

namespace orv::Script {

using NativeFunction = std::function<int(lua_State*)>;

/// Runs native code for the script, so that its exceptions become script errors with their messages.
int RaiseFailures(lua_State* lua, const std::function<int()>& native);
/// Runs `action` under the protection of the value's domain. Does nothing once that has gone.
void Enter(const ScriptRef& value, const std::function<void(lua_State*)>& action);

void PushBox(lua_State* lua, std::any value);
/// Null when the value is no box.
std::any* ToBox(lua_State* lua, int index);
/// The table in which every box and handle finds its methods.
void PushMethodTable(lua_State* lua);
void PushFunction(lua_State* lua, NativeFunction function);
void PushObject(lua_State* lua, Node& node, Behaviour* behaviour);
void PushUserData(lua_State* lua, const UserData& data);

struct ObjectHandle {
    Handle<Node> node;
    /// Null for the node itself. A node keeps its behaviours, so this is good for as long as `node` is.
    Behaviour* behaviour = nullptr;
};

template <class T>
T& ReadBox(lua_State* lua, int index) {
    T* value = std::any_cast<T>(ToBox(lua, index));
    if (!value) Fail("Expected a {0}, but got a {1} value.", TypeName(typeid(T)), luaL_typename(lua, index));
    return *value;
}

template <class T, template <class...> class Template>
inline constexpr bool IsA = false;
template <class... Args, template <class...> class Template>
inline constexpr bool IsA<Template<Args...>, Template> = true;

template <class T>
concept SceneObject = std::same_as<T, Node> || std::derived_from<T, Behaviour>;

/// Specialise it, with `static void Push(lua_State*, const T&)`, for a type that crosses in a form of its own.
template <class T>
struct Form;

template <class T>
void Push(lua_State* lua, const T& value);
template <class T>
std::conditional_t<SceneObject<T>, T&, T> Read(lua_State* lua, int index);

/// Sets a field of the table on top of the stack.
void SetField(lua_State* lua, const char* name, const auto& value) {
    Push(lua, value);
    lua_setfield(lua, -2, name);
}

/// Reads a field of the table at `index`. A nil leaves `value` as it is.
template <class T>
void ReadField(lua_State* lua, int index, const char* name, T& value) {
    luaL_checktype(lua, index, LUA_TTABLE);
    if (lua_getfield(lua, index, name) != LUA_TNIL) value = Read<T>(lua, lua_gettop(lua));
    lua_pop(lua, 1);
}

/// Calls a script function and drops its results. A script's error is thrown as an Error.
void Call(const ScriptRef& function, const auto&... arguments) {
    Enter(function, [&](lua_State* lua) {
        function.Push(lua);
        (Push(lua, arguments), ...);
        lua_call(lua, sizeof...(arguments), 0);
    });
}

/// Turns a script function into a native callback of any shape, and nil into an empty one. A value that cannot be
/// called fails when the callback fires.
template <class Callback>
Callback AdaptorConvertor(ScriptRef function) {
    if (!function) return nullptr;
    return [function](const auto&... arguments) { Call(ScriptRef(function), arguments...); };
}

template <class Result, class... Args>
NativeFunction Adapt(std::function<Result(Args...)> native) {
    return [native](lua_State* lua) {
        return [&]<std::size_t... Place>(std::index_sequence<Place...>) {
            if constexpr (std::is_void_v<Result>) {
                native(Read<std::remove_cvref_t<Args>>(lua, Place + 1)...);
                return 0;
            } else {
                Push(lua, native(Read<std::remove_cvref_t<Args>>(lua, Place + 1)...));
                return 1;
            }
        }
        (std::index_sequence_for<Args...>());
    };
}

template <class T>
void Push(lua_State* lua, const T& value) {
    luaL_checkstack(lua, 4, nullptr);
    if constexpr (requires { Form<T>::Push(lua, value); }) {
        Form<T>::Push(lua, value);
    } else if constexpr (std::same_as<T, bool>) {
        lua_pushboolean(lua, value);
    } else if constexpr (std::integral<T>) {
        lua_pushinteger(lua, static_cast<lua_Integer>(value));
    } else if constexpr (std::floating_point<T>) {
        lua_pushnumber(lua, value);
    } else if constexpr (NamedEnum<T>) {
        Push(lua, ToText(value));
    } else if constexpr (std::is_enum_v<T>) {
        lua_pushinteger(lua, static_cast<lua_Integer>(value));
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        const std::string_view text = value;
        lua_pushlstring(lua, text.data(), text.size());
    } else if constexpr (std::same_as<T, ScriptRef>) {
        value.Push(lua);
    } else if constexpr (std::same_as<T, UserData>) {
        PushUserData(lua, value);
    } else if constexpr (std::same_as<T, Node>) {
        PushObject(lua, const_cast<Node&>(value), nullptr);
    } else if constexpr (std::derived_from<T, Behaviour>) {
        PushObject(lua, value.GetNode(), const_cast<T*>(&value));
    } else if constexpr (std::is_pointer_v<T> || IsA<T, std::optional> || IsA<T, Handle>) {
        value ? Push(lua, *value) : lua_pushnil(lua);
    } else if constexpr (IsA<T, std::function>) {
        value ? PushFunction(lua, Adapt(value)) : lua_pushnil(lua);
    } else if constexpr (IsA<T, std::vector>) {
        lua_newtable(lua);
        for (lua_Integer place = 0; const auto& element : value) {
            Push(lua, element);
            lua_rawseti(lua, -2, ++place);
        }
    } else if constexpr (std::same_as<T, Vec2>) {
        lua_newtable(lua);
        SetField(lua, "x", value.x);
        SetField(lua, "y", value.y);
    } else if constexpr (Record<T>) {
        lua_newtable(lua);
        ForEachField(value, [&](const char* name, const auto& field) { SetField(lua, name, field); });
    } else {
        PushBox(lua, value);
    }
}

/// A behaviour may be given by any handle to its node. A value of the wrong kind is a script error.
template <class T>
std::conditional_t<SceneObject<T>, T&, T> Read(lua_State* lua, int index) {
    luaL_checkstack(lua, 4, nullptr);
    if constexpr (std::same_as<T, bool>) {
        return lua_toboolean(lua, index);
    } else if constexpr (std::integral<T>) {
        const lua_Integer number = luaL_checkinteger(lua, index);
        if (!std::in_range<T>(number)) Fail("{0} is out of range.", number);
        return static_cast<T>(number);
    } else if constexpr (std::floating_point<T>) {
        return static_cast<T>(luaL_checknumber(lua, index));
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (NamedEnum<T>) {
            if (const auto member = ParseEnum<T>(Read<std::string>(lua, index))) return *member;
        }
        return static_cast<T>(Read<std::underlying_type_t<T>>(lua, index));
    } else if constexpr (std::same_as<T, std::string>) {
        std::size_t size = 0;
        const char* text = luaL_checklstring(lua, index, &size);
        return std::string(text, size);
    } else if constexpr (std::same_as<T, ScriptRef>) {
        return ScriptRef(lua, index);
    } else if constexpr (std::same_as<T, UserData>) {
        if (const auto* native = std::any_cast<UserData>(ToBox(lua, index))) return *native;
        return lua_isnoneornil(lua, index) ? UserData() : UserData(ScriptRef(lua, index));
    } else if constexpr (std::same_as<T, Node>) {
        return *ReadBox<ObjectHandle>(lua, index).node;
    } else if constexpr (std::derived_from<T, Behaviour>) {
        const ObjectHandle& handle = ReadBox<ObjectHandle>(lua, index);
        const Node& node = *handle.node;
        T* itself = dynamic_cast<T*>(handle.behaviour);
        return itself ? *itself : node.Require<T>();
    } else if constexpr (IsA<T, std::optional>) {
        return lua_isnoneornil(lua, index) ? T() : T(Read<typename T::value_type>(lua, index));
    } else if constexpr (IsA<T, std::function>) {
        return AdaptorConvertor<T>(ScriptRef(lua, index));
    } else if constexpr (IsA<T, std::vector>) {
        luaL_checktype(lua, index, LUA_TTABLE);
        T list;
        for (; lua_rawgeti(lua, index, Count(list) + 1) != LUA_TNIL; lua_pop(lua, 1)) {
            list.push_back(Read<typename T::value_type>(lua, lua_gettop(lua)));
        }
        lua_pop(lua, 1);
        return list;
    } else if constexpr (std::same_as<T, Vec2>) {
        Vec2 point;
        ReadField(lua, index, "x", point.x);
        ReadField(lua, index, "y", point.y);
        return point;
    } else if constexpr (Record<T>) {
        T record{};
        ForEachField(record, [&](const char* name, auto& field) { ReadField(lua, index, name, field); });
        return record;
    } else {
        return ReadBox<T>(lua, index);
    }
}

/// Fills a table of the script with native functions, for as long as it lives.
class Library {
public:
    /// The table at that path from the globals, such as "MyGameEntry.Sound". What is missing of it is made.
    Library(lua_State* lua, std::string_view path);
    /// The methods of boxes and handles: `node:SetActive(true)` passes the node as the first argument.
    static Library Methods(lua_State* lua);
    ~Library() { lua_settop(m_lua, m_table - 1); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    /// The types of the function's parameters say how the arguments are read.
    Library& Add(const char* name, auto function) { return AddRaw(name, Adapt(std::function(function))); }
    Library& AddRaw(const char* name, NativeFunction function);

    /// A field that the script reads and writes as `table.Name`, through the two functions.
    template <class T>
    Library& AddField(const char* name, std::function<T()> get, std::function<void(T)> set) {
        return AddFieldRaw(name, Adapt(std::move(get)), Adapt(std::move(set)));
    }
    Library& AddFieldRaw(const char* name, NativeFunction get, NativeFunction set);

    /// Binds a method of whichever instance of the component is registered at the time of the call.
    template <class Owner, class Result, class... Args>
    Library& Add(const char* name, Result (Owner::*method)(Args...)) {
        return Add(name, [method](Args... arguments) -> Result { return (Owner::Instance().*method)(arguments...); });
    }
    template <class Owner, class Result, class... Args>
    Library& Add(const char* name, Result (Owner::*method)(Args...) const) {
        return Add(name, [method](Args... arguments) -> Result { return (Owner::Instance().*method)(arguments...); });
    }

private:
    /// Takes the table on top of the stack.
    explicit Library(lua_State* lua) : m_lua(lua), m_table(lua_gettop(lua)) {}

    lua_State* m_lua;
    int m_table;
};

}  // namespace orv::Script

namespace orv {

template <class First, class... Rest>
void ILInstanceMethod::Invoke(const First& first, const Rest&... rest) const {
    CheckCall(1 + sizeof...(Rest));
    Script::Call(m_Method, m_HotfixInstance, first, rest...);
}

}  // namespace orv
