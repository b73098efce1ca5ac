/*
 * Computes sizes, places and scales directly from parents, children and named points. Some
 * behaviours do so once at start or on enabling, AutoScale goes on each frame, and the rest wait
 * for an owner's call.
 */
#include "presentation/behaviours/Fitters.h"

#include "engine/Stage.h"

namespace orv {

REGISTER_BEHAVIOUR(LayoutItem);
REGISTER_BEHAVIOUR(AutoFillUISize);
REGISTER_BEHAVIOUR(AutoFillSize);
REGISTER_BEHAVIOUR(AutoHorizontalLayOut);
REGISTER_BEHAVIOUR(AutoScale);
REGISTER_BEHAVIOUR(AutoVerticalLayout);
REGISTER_BEHAVIOUR(AutoVerticalLayoutController);
REGISTER_BEHAVIOUR(CameraAdapter);

void LayoutItem::ResetLayout() {
    for (Node* node : m_tfSet) node->RebuildLayout();
}

void AutoFillSize::OnStart() { GetNode().SetWidth(Count(GetNode().Children()) * std::trunc(GetNode().Size().x)); }

void AutoHorizontalLayOut::OnStart() {
    constexpr float Gap = 20;
    float left = 0;
    for (Node* page : GetNode().Children()) {
        page->SetPivot({0, 1});
        // Opposite offsets shift a page without changing its width. In a node 600 wide, the pages
        // begin at 0, 620 and 1240.
        page->Stretch({left, 0, -left, 0});
        page->SetScale(1);
        left += std::trunc(GetNode().Size().x) + Gap;
    }
}

void AutoScale::OnFrame() {
    Node& node = GetNode();
    // A node without height is left alone, as it would mean dividing by zero.
    if (node.Size().y > 0) node.SetScale(node.Parent()->Size().y / node.Size().y);
}

void AutoVerticalLayout::ResetSize() {
    Node& node = GetNode();
    const Node* followPoint = node.Parent()->Find(m_rtfFollowPoint);
    const Node* bottomPoint = node.Find(m_rtfChildBottomPoint);
    if (!followPoint || !bottomPoint) return;

    // The node moves first because the bottom point lies below it and moves along; a span measured
    // earlier would be wrong.
    node.SetWorldPosition(followPoint->WorldPosition());
    if (!m_enableHeight) return;
    const Vec2 span =
        node.Parent()->ToWorld().Inverse().Direction(bottomPoint->WorldPosition() - followPoint->WorldPosition());
    // The span is in the parent's units by now: 300 with an m_offsetValue of 10 gives a height of
    // 310.
    node.SetSizeDelta({node.Size().x, span.Length() + m_offsetValue});
}

void AutoVerticalLayoutController::OnUpdate() {
    for (AutoVerticalLayout* layout : GetNode().GetAllInChildren<AutoVerticalLayout>()) layout->ResetSize();
}

void CameraAdapter::OnEnabled() {
    constexpr float UsualHalfHeight = 16;
    const float ratio = m_resolution.y / m_resolution.x;
    Camera& camera = Stage::Current().GetCamera();
    // At 640 by 1280 the ratio is 2, so a map 20 wide needs a half height of 20, while one 12 wide
    // needs only 12 and gets the usual 16.
    camera.HalfHeight = std::max(UsualHalfHeight, ratio * m_mapSize.x * 0.5f);
    camera.Position.y = m_mapSize.y * 0.5f - camera.HalfHeight;
}

}  // namespace orv
