/*
 * Binds one method of a script instance at construction, by type, name and parameter count, and
 * checks every later call against that count before the script is entered.
 */
#include "hotfix/ILInstanceMethod.h"

#include "hotfix/ScriptCall.h"

namespace orv {

ILInstanceMethod::ILInstanceMethod(ScriptRef instance, const std::string& typeName, std::string methodName,
                                   int parameterCount)
    : m_HotfixInstance(std::move(instance)), m_name(typeName + "." + methodName), m_parameterCount(parameterCount) {
    const auto domain = m_HotfixInstance.Domain();
    if (!domain) Fail("There is no script instance for '{0}'.", m_name);
    m_Method = domain->FindMethod(domain->GetType(typeName), methodName, parameterCount);
}

void ILInstanceMethod::Invoke() const {
    CheckCall(0);
    // The instance goes first, as the method's self, so a method counted with 0 parameters still
    // receives one value.
    Script::Call(m_Method, m_HotfixInstance);
}

void ILInstanceMethod::CheckCall(int argumentCount) const {
    if (!Exists()) Fail("The script has no method '{0}' with {1} parameters.", m_name, m_parameterCount);
    if (argumentCount != m_parameterCount) {
        Fail("'{0}' takes {1} arguments, not {2}.", m_name, m_parameterCount, argumentCount);
    }
}

}  // namespace orv
