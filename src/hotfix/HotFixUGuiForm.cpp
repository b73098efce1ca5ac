#include "hotfix/HotFixUGuiForm.h"

#include "common/MyGameEntry.h"
#include "framework/UIComponent.h"
#include "hotfix/ScriptCall.h"

namespace orv {
namespace {

constexpr ScriptMethodSpec Methods[] = {
    {"OnInit", 2},  {"OnOpen", 1},   {"OnUpdate", 2},  {"OnClose", 1},        {"OnPause", 0},           {"OnResume", 0},
    {"OnCover", 0}, {"OnReveal", 0}, {"OnRefocus", 1}, {"OnDepthChanged", 2}, {"InternalSetVisible", 1}};

const UserData& Unwrap(const UserData& userData) {
    const auto* data = userData.As<HotFixUIFormData>();
    return data ? data->UserData : userData;
}

}  // namespace

REGISTER_BEHAVIOUR(HotFixUGuiForm);

void HotFixUGuiForm::Bind(Binder& binder) {
    UGuiForm::Bind(binder);
    binder.Read("m_hotFixTypeName", m_hotFixTypeName);
    m_hotFixUITools.Bind(binder);
}

void HotFixUGuiForm::OnHotfixInit(const std::string& hotfixUGuiFormName, const UserData& userData) {
    if (!m_hotFixTypeName.empty()) return;
    m_hotFixTypeName = hotfixUGuiFormName;
    AttachScript(userData);
    m_script.Forward("OnOpen", Unwrap(userData));
    MyGameEntry::UI->RefocusUIForm(*this);
}

void HotFixUGuiForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    if (m_hotFixTypeName.empty()) return;
    AttachScript(userData);
    // A new form's node is shown before there is a script to tell.
    if (IsActive()) OnEnabled();
}

void HotFixUGuiForm::AttachScript(const UserData& userData) {
    m_script.Attach(m_hotFixTypeName, ScriptProxy::Instance::Shared, Methods);
    m_script.Forward("OnInit", Unwrap(userData), *this);
}

void HotFixUGuiForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    m_script.Forward("OnOpen", Unwrap(userData));
}

void HotFixUGuiForm::OnClose(bool isShutdown, const UserData& userData) {
    UGuiForm::OnClose(isShutdown, userData);
    m_script.Forward("OnClose", userData);
}

void HotFixUGuiForm::OnResume() {
    UGuiForm::OnResume();
    m_script.Forward("OnResume");
}

void HotFixUGuiForm::OnRefocus(const UserData& userData) { m_script.Forward("OnRefocus", userData); }

void HotFixUGuiForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    m_script.Forward("OnUpdate", elapseSeconds, realElapseSeconds);
}

void HotFixUGuiForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    UGuiForm::OnDepthChanged(uiGroupDepth, depthInUIGroup);
    m_script.Forward("OnDepthChanged", uiGroupDepth, depthInUIGroup);
}

void HotFixUGuiForm::OnEnabled() { m_script.Forward("InternalSetVisible", true); }

void HotFixUGuiForm::OnDisabled() { m_script.Forward("InternalSetVisible", false); }

}  // namespace orv
