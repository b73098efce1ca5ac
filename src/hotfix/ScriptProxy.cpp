/*
 * Ties a native object to a script instance, shared or its own, and collects the methods that its
 * type really has, so that forwarding is a lookup by name.
 */
#include "hotfix/ScriptProxy.h"

#include "common/MyGameEntry.h"
#include "engine/Containers.h"
#include "hotfix/HotFixComponent.h"
#include "hotfix/HotFixInstanceSets.h"
#include "hotfix/ScriptDomain.h"

namespace orv {

std::string ScriptProxy::FullTypeName(const std::string& shortName) {
    return Format("{0}.{1}", HotFixComponent::HotFixNameSpace, shortName);
}

void ScriptProxy::Attach(const std::string& shortName, Instance instance, std::span<const ScriptMethodSpec> methods) {
    const std::string typeName = FullTypeName(shortName);
    // Cleared before the lookup that may throw, so a failed Attach leaves no methods of an earlier
    // script.
    m_methods.clear();
    m_hotFixInstance = instance == Instance::Shared ? MyGameEntry::MyHotFixInstanceSets->GetOrCreate(typeName)
                                                    : MyGameEntry::MyHotFix->Domain().Instantiate(typeName);
    for (const auto& [name, parameterCount] : methods) {
        ILInstanceMethod method(m_hotFixInstance, typeName, name, parameterCount);
        // The keys are views of the names in `methods`, whose text must outlive the proxy.
        if (method.Exists()) m_methods.emplace(name, std::move(method));
    }
}

const ILInstanceMethod* ScriptProxy::FindMethod(std::string_view name) const { return Find(m_methods, name); }

}  // namespace orv
