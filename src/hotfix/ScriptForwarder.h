#pragma once

#include <set>

#include "engine/Behaviour.h"
#include "hotfix/ScriptCall.h"
#include "hotfix/ScriptProxy.h"

namespace orv {

/// The base of the behaviours that pass what happens to their node on to the script type `m_hotFixTypeName`.
/// A subclass is a table of notifications and the hooks that raise them. It needs the module to be loaded.
class ScriptForwarder : public Behaviour {
public:
    struct Notification {
        ScriptMethodSpec method;
        /// The attribute that switches it on or off; null for one that is always on.
        const char* flag = nullptr;
        bool enabledByDefault = false;
    };

    void Bind(Binder& binder) override;

protected:
    ScriptForwarder(ScriptProxy::Instance instance, std::span<const Notification> notifications)
        : m_instance(instance), m_notifications(notifications) {}

    void OnCreated() override;

    void Forward(std::string_view method, const auto&... arguments) const {
        if (!m_disabled.contains(method)) m_script.Forward(method, arguments...);
    }

    std::string m_hotFixTypeName;

private:
    ScriptProxy::Instance m_instance;
    std::span<const Notification> m_notifications;
    std::string m_lable;
    std::set<std::string_view> m_disabled;
    ScriptProxy m_script;
};

}  // namespace orv
