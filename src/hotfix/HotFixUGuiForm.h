#pragma once

#include "hotfix/HotFixUITools.h"
#include "hotfix/ScriptProxy.h"
#include "ui/UGuiForm.h"

namespace orv {

/// For native code that opens a script form: the script gets the member in place of the record.
struct HotFixUIFormData {
    orv::UserData UserData;
};

/// A form whose behaviour is a script type's: after the base's step, each step goes to the method of the same name on
/// the type's shared instance. The template names the type, or else OnHotfixInit does.
class HotFixUGuiForm : public UGuiForm {
public:
    /// Gives an open form that has no type yet its type, whose "OnInit" and "OnOpen" run at once.
    void OnHotfixInit(const std::string& hotfixUGuiFormName, const UserData& userData);

    void Bind(Binder& binder) override;

    HotFixUITools m_hotFixUITools;

protected:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    void OnPause() override { m_script.Forward("OnPause"); }
    void OnResume() override;
    void OnCover() override { m_script.Forward("OnCover"); }
    void OnReveal() override { m_script.Forward("OnReveal"); }
    void OnRefocus(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void AttachScript(const UserData& userData);

    std::string m_hotFixTypeName;
    ScriptProxy m_script;
};

}  // namespace orv
