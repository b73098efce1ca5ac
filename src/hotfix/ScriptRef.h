#pragma once

#include <memory>

struct lua_State;

namespace orv {

class ScriptDomain;

/// Keeps a script's value alive for native code. Copies refer to the same value. It may outlive its domain.
class ScriptRef {
public:
    ScriptRef() = default;
    /// Refers to the value at that place of the stack. Nil gives an empty reference.
    ScriptRef(lua_State* lua, int index);

    /// Null when the reference is empty or its domain has gone.
    std::shared_ptr<ScriptDomain> Domain() const;
    explicit operator bool() const { return Domain() != nullptr; }
    /// The same for all references to one function or table.
    const void* Identity() const;
    /// Pushes nil for a reference that is empty, or of another domain.
    void Push(lua_State* lua) const;

private:
    struct Slot;

    std::shared_ptr<const Slot> m_slot;
};

}  // namespace orv
