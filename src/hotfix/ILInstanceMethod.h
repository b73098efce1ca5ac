#pragma once

#include <string>

#include "hotfix/ScriptRef.h"

namespace orv {

/// One method of one script instance, looked up once. Every call from the game into the script goes through one.
class ILInstanceMethod {
public:
    /// The count leaves out `self`. Throws when the type is not loaded; a missing method only fails when invoked.
    ILInstanceMethod(ScriptRef instance, const std::string& typeName, std::string methodName, int parameterCount);

    /// Whether the type has a method of that name and parameter count.
    bool Exists() const { return static_cast<bool>(m_Method); }

    /// A script's error is thrown as an Error. For the form with arguments, include hotfix/ScriptCall.h.
    void Invoke() const;
    template <class First, class... Rest>
    void Invoke(const First& first, const Rest&... rest) const;

private:
    void CheckCall(int argumentCount) const;

    ScriptRef m_HotfixInstance, m_Method;
    std::string m_name;
    int m_parameterCount;
};

}  // namespace orv
