#pragma once

#include <vector>

#include "engine/Binder.h"
#include "engine/Stage.h"
#include "framework/Component.h"

namespace orv {

struct RequestSetScreenResolutionEventArgs;

/// How the interface's 640 x 1280 design is laid on a screen so that it fills the safe area.
struct ScreenFit {
    static constexpr Vec2 OriginUIResolution{640, 1280};

    /// Both in pixels, with y from the bottom.
    ScreenFit(Vec2 screenSize, Rect safeArea);

    /// The whole-numbered resolution of the screen's shape that just holds `wanted`.
    Vec2 ResolutionFor(Vec2 wanted) const;

    float OriginHeightWidthRatio;
    /// The share of the screen's height that lies above the safe area.
    float TopPercent;
    /// The whole screen in interface units. The sizes below are in those units too.
    Vec2 NewUIResolution;
    float LeftEmptySize, TopEmptySize, BottomEmptySize;
    /// The safe area.
    float HorizontalSize, VerticalSize;
};

/// Measures the screen once, and fits panels into its safe area. On a desktop the game always sees the engine's
/// portrait screen, all of it safe, and the window scales that.
class UIAutoFillAdaptationComponent : public Component<UIAutoFillAdaptationComponent> {
public:
    ScreenFit Fit{ScreenSize, {{}, ScreenSize}};
    std::vector<Vec2> ScreenResolutionSet{ScreenFit::OriginUIResolution};
    /// The resolution that was set last.
    Vec2 CachedResetResolution = ScreenSize;
    /// The player's stored choices. The desktop draws the same whatever they are; orientation 1 is portrait.
    int QualityLevel = 5, ScreenOrientation = 1;

    void SetResolution(Vec2 resolution);
    /// Makes a panel, whose parent fills the screen, fill the safe area.
    void ResetPanelSize(Node& panel) const;

protected:
    void OnStart() override;

private:
    BIND_MEMBERS(Behaviour, Test, TestWidth, TestHeight)

    void OnRequestSetScreenResolutionEvent(const RequestSetScreenResolutionEventArgs& e);

    /// Lays the interface out as on a screen of the test size.
    bool Test = false;
    float TestWidth = 0, TestHeight = 0;
};

}  // namespace orv
