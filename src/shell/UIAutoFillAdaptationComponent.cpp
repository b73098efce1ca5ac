/*
 * Works out how the interface's units map onto a screen and its safe area, and uses that to place
 * panels and choose resolutions. The constructor of ScreenFit does the measuring once;
 * SetResolution and ResetPanelSize only read the result. Resolution requests arrive as events.
 */
#include "shell/UIAutoFillAdaptationComponent.h"

#include "common/MyGameEntry.h"
#include "engine/Containers.h"
#include "engine/Log.h"
#include "events/FlowEvents.h"
#include "framework/SettingComponent.h"

namespace orv {

ScreenFit::ScreenFit(Vec2 screenSize, Rect safeArea)
    : OriginHeightWidthRatio(screenSize.y / screenSize.x), TopPercent((screenSize.y - safeArea.max.y) / screenSize.y) {
    const Vec2 design = OriginUIResolution, safe = safeArea.Size();
    // A safe area squatter than the design is made exactly 1280 units tall, so a fully safe 1000 x
    // 1000 screen becomes 1280 x 1280. Otherwise the whole screen is 640 wide, and 1080 x 2400
    // becomes 640 x 1422.
    if (safe.y / safe.x < design.y / design.x) {
        const float height = design.y / (safe.y / screenSize.y);
        NewUIResolution = {screenSize.x / screenSize.y * height, height};
    } else {
        NewUIResolution = {design.x, std::trunc(OriginHeightWidthRatio * design.x)};
    }
    LeftEmptySize = NewUIResolution.x * (safeArea.min.x / screenSize.x);
    TopEmptySize = TopPercent * NewUIResolution.y;
    BottomEmptySize = safeArea.min.y / screenSize.y * NewUIResolution.y;
    VerticalSize = NewUIResolution.y - TopEmptySize - BottomEmptySize;
    HorizontalSize = VerticalSize / (safe.y / safe.x);
}

Vec2 ScreenFit::ResolutionFor(Vec2 wanted) const {
    const float width = std::nearbyint(wanted.x), height = std::nearbyint(wanted.y);
    // The side that would fall short grows: 640 x 1280 wanted at a ratio of 1.5 gives 853 x 1280.
    if (OriginHeightWidthRatio < height / width) return {std::nearbyint(height / OriginHeightWidthRatio), height};
    return {width, std::nearbyint(OriginHeightWidthRatio * width)};
}

REGISTER_BEHAVIOUR(UIAutoFillAdaptationComponent);

void UIAutoFillAdaptationComponent::OnStart() {
    Subscribe(&UIAutoFillAdaptationComponent::OnRequestSetScreenResolutionEvent);
    const Vec2 testSize{TestWidth, TestHeight};
    if (Test) Fit = ScreenFit(testSize, {{}, testSize});
}

void UIAutoFillAdaptationComponent::OnRequestSetScreenResolutionEvent(const RequestSetScreenResolutionEventArgs& e) {
    if (ScreenResolutionSet.empty()) return;
    // The clamp needs at least one entry, hence the return above.
    const int index = Clamp(e.ResolutionIndex, 0, Count(ScreenResolutionSet) - 1);
    MyGameEntry::Setting->SetInt("GameSreenResolutionIndex", index);
    SetResolution(ScreenResolutionSet[index]);
}

void UIAutoFillAdaptationComponent::SetResolution(Vec2 resolution) {
    CachedResetResolution = Fit.ResolutionFor(resolution);
    EngineLog::Info("设置分辨率：{0}x{1}", CachedResetResolution.x, CachedResetResolution.y);
    Fire<SetScreenResolutionSuccessEventArgs>();
}

void UIAutoFillAdaptationComponent::ResetPanelSize(Node& panel) const {
    const Vec2 size{Fit.HorizontalSize, Fit.VerticalSize};
    panel.SetAnchors({}, {});
    panel.SetSize(size);
    // With both anchors at the parent's corner, the position places the pivot, so its share of the
    // size is added to the insets.
    panel.SetPosition(Vec2{Fit.LeftEmptySize, Fit.BottomEmptySize} + size * panel.Pivot());
}

}  // namespace orv
