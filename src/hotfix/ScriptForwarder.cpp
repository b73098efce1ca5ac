/*
 * Reads the script type's name and the switches of its notifications, then attaches the script
 * object with all the listed methods; Forward skips the disabled ones.
 */
#include "hotfix/ScriptForwarder.h"

#include "engine/Binder.h"

namespace orv {

void ScriptForwarder::Bind(Binder& binder) {
    binder.Read("m_lable", m_lable);
    binder.Read("m_hotFixTypeName", m_hotFixTypeName);
    for (const Notification& notification : m_notifications) {
        if (!notification.flag) continue;
        bool enabled = notification.enabledByDefault;
        binder.Read(notification.flag, enabled);
        // The set stores views, so the names in the notification table must outlive this object.
        if (!enabled) m_disabled.insert(notification.method.name);
    }
}

void ScriptForwarder::OnCreated() {
    std::vector<ScriptMethodSpec> methods;
    for (const Notification& notification : m_notifications) methods.push_back(notification.method);
    m_script.Attach(m_hotFixTypeName, m_instance, methods);
}

}  // namespace orv
