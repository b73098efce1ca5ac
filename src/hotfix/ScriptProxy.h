#pragma once

#include <map>
#include <span>

#include "hotfix/ILInstanceMethod.h"

namespace orv {

struct ScriptMethodSpec {
    const char* name;
    int parameterCount;
};

/// The script object behind a native one, with its methods by name. Every forwarder holds one.
class ScriptProxy {
public:
    /// Shared is the one instance of the type in HotFixInstanceSets; Private is a new one.
    enum class Instance { Shared, Private };

    static std::string FullTypeName(const std::string& shortName);

    /// Throws when the type is not loaded, and then forwards nothing.
    void Attach(const std::string& shortName, Instance instance, std::span<const ScriptMethodSpec> methods);

    const ScriptRef& GetInstance() const { return m_hotFixInstance; }
    /// Null when the script type lacks the method.
    const ILInstanceMethod* FindMethod(std::string_view name) const;

    /// Does nothing for a method that the script type lacks. To pass arguments, include hotfix/ScriptCall.h.
    void Forward(std::string_view name, const auto&... arguments) const {
        if (const ILInstanceMethod* method = FindMethod(name)) method->Invoke(arguments...);
    }

private:
    ScriptRef m_hotFixInstance;
    std::map<std::string_view, ILInstanceMethod> m_methods;
};

}  // namespace orv
