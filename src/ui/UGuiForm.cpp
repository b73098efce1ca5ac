#include "ui/UGuiForm.h"

#include <filesystem>

#include "common/MyGameEntry.h"
#include "common/UIExtension.h"
#include "data/UIFormId.h"
#include "engine/Log.h"
#include "events/FlowEvents.h"
#include "framework/BaseComponent.h"
#include "shell/UIAutoFillAdaptationComponent.h"

namespace orv {

void UGuiForm::Close(bool ignoreFade) {
    if (!IsOpen()) return;
    StopAllRoutines();
    // A paused form is hidden, so it could run no fade.
    if (ignoreFade || !IsActive()) return UIExtension::CloseUIForm(*this);
    if (MyGameEntry::Base->GameSpeed() <= 0) MyGameEntry::Base->ResetNormalGameSpeed();
    StartRoutine(FadeOutAndClose());
}

void UGuiForm::OnInit(const UserData&) {
    Node& root = GetNode();
    OriginalDepth = root.Order();
    m_goBottomMask = root.Find("m_goBottomMask");
    root.Stretch();
    if (!ResetPanelSize) return;
    Node* panel = root.Find("MainPanel");
    if (!panel) return EngineLog::Error("{0}：找不到MainPanel", root.Name());
    MyGameEntry::MyUIFill->ResetPanelSize(*panel);
}

void UGuiForm::OnOpen(const UserData&) {
    FadeIn();
    const std::string name = std::filesystem::path(UIFormAssetName()).stem();
    MyUIFormId = ParseEnum<UIFormId>(name).value_or(UIFormId::Null);
    Fire(OpenMyUIFormSuccessEventArgs::Create(this, this));
}

void UGuiForm::OnClose(bool isShutdown, const UserData&) {
    if (!isShutdown) Fire(CloseMyUIFormSuccessEventArgs::Create(this, this));
}

void UGuiForm::OnResume() {
    StopAllRoutines();
    FadeIn();
}

void UGuiForm::OnDepthChanged(int, int depthInUIGroup) {
    GetNode().SetOrder(depthInUIGroup * DepthFactor + OriginalDepth);
    if (m_goBottomMask) m_goBottomMask->SetActive(false);
}

void UGuiForm::FadeIn() {
    GetNode().Stretch();
    GetNode().SetAlpha(0);
    StartRoutine(UIExtension::FadeToAlpha(GetNode(), 1, OpenFadeTime));
}

Routine UGuiForm::FadeOutAndClose() {
    if (m_goBottomMask) m_goBottomMask->SetActive(true);
    co_await UIExtension::FadeToAlpha(GetNode(), 0, CloseFadeTime);
    UIExtension::CloseUIForm(*this);
}

}  // namespace orv
