// Behaviours that size and place rectangles where a plain layout will not do.
#pragma once

#include <vector>

#include "engine/Binder.h"

namespace orv {

/// Lays out the nodes named m_tfSet on request, so that their sizes can be read at once.
class LayoutItem : public Behaviour {
public:
    void ResetLayout();

    BIND_MEMBERS(Behaviour, m_tfSet)

private:
    std::vector<Node*> m_tfSet;
};

/// Keeps the node as large as its parent, whatever its anchors.
class AutoFillUISize : public Behaviour {
    void OnFrame() override { GetNode().SetSize(GetNode().Parent()->Size()); }
};

/// Starts as many times as wide as it has children.
class AutoFillSize : public Behaviour {
    void OnStart() override;
};

/// Starts with its children side by side as pages, each as large as the node.
class AutoHorizontalLayOut : public Behaviour {
    void OnStart() override;
};

/// Scales the node to its parent's height.
class AutoScale : public Behaviour {
    void OnStart() override { OnFrame(); }
    void OnFrame() override;
};

/// Hangs its node from a point, and may stretch it down to another. Without all of its points it does nothing.
class AutoVerticalLayout : public Behaviour {
public:
    void ResetSize();

    BIND_MEMBERS(Behaviour, m_rtfFollowPoint, m_rtfChildBottomPoint, m_offsetValue, m_enableHeight)

private:
    /// Paths from the parent, and from this node.
    std::string m_rtfFollowPoint, m_rtfChildBottomPoint;
    float m_offsetValue = 10;
    bool m_enableHeight = false;
};

/// Resets the AutoVerticalLayouts below it, top down, each time its owner calls.
class AutoVerticalLayoutController : public Behaviour {
public:
    void OnUpdate();
};

/// When shown, fits the camera to a map's width and puts the top of the view at the map's top.
class CameraAdapter : public Behaviour {
public:
    BIND_MEMBERS(Behaviour, m_resolution, m_mapSize)

private:
    void OnEnabled() override;

    Vec2 m_resolution{640, 1280}, m_mapSize;
};

}  // namespace orv
