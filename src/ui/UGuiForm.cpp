#include "ui/UGuiForm.h"

#include <algorithm>
#include <filesystem>

#include "common/MyGameEntry.h"
#include "common/UIExtension.h"
#include "data/UIFormId.h"
#include "engine/Log.h"
#include "events/FlowEvents.h"
#include "framework/BaseComponent.h"
#include "framework/UIGroup.h"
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

namespace {

/// The highest of the orders at and below the node, each added to those above it, starting from `above`.
int HighestOrder(const Node& node, int above) {
    const int order = above + node.Order();
    int highest = order;
    for (const Node* child : node.Children()) highest = std::max(highest, HighestOrder(*child, order));
    return highest;
}

}  // namespace

void UGuiForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    if (m_goBottomMask) m_goBottomMask->SetActive(true);
    const int delta = uiGroupDepth * UIGroup::DepthFactor + depthInUIGroup * DepthFactor - Depth() + OriginalDepth;
    // The orders below the root are added to its own, so this moves every node of the form, hidden ones too, by the
    // same delta, and each keeps its own order above the root.
    Node& root = GetNode();
    root.SetOrder(root.Order() + delta);
    CachedDepth = std::max(0, HighestOrder(root, root.Parent()->Order()));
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
