#include "engine/draw/DrawList.h"

#include <algorithm>

#include "engine/Containers.h"
#include "engine/Stage.h"

namespace orv {

void DrawList::Walk(Node& node, Paint paint, int order, Vec2 parentSize, auto& enters, auto& takes) {
    if (!node.IsActiveSelf() || !enters(node)) return;
    for (const Node* child : node.Children()) child->PrefetchForWalk();
    // Each node's size is found once on the way down, rather than again from the root for each child.
    const Vec2 size = node.SizeWithin(parentSize);
    paint.toScreen = paint.toScreen * node.ToParentWithin(parentSize);
    paint.alpha *= node.Alpha();
    paint.shade *= node.Shade();
    order += node.Order();
    if (takes(node, paint)) m_items.push_back({&node, paint, order, Count(m_items), size});
    if (node.Clips()) paint.clip = paint.clip.Intersection(paint.toScreen(node.LocalRectOf(size)));
    if (paint.clip.IsEmpty()) return;
    for (Node* child : node.Children()) Walk(*child, paint, order, size, enters, takes);
}

void DrawList::Collect(const Stage& stage, auto enters, auto takes) {
    m_items.clear();
    for (const auto& [root, toScreen] :
         {std::pair{&stage.World(), stage.GetCamera().ToScreen()}, {&stage.Screen(), {}}}) {
        const int first = Count(m_items);
        Walk(*root, {toScreen, {{}, ScreenSize}}, 0, {}, enters, takes);
        // Most nodes keep the order of the tree, so the walk has often put them in order already.
        const auto byOrder = [](const Item& item) { return std::pair(item.order, item.index); };
        if (!std::ranges::is_sorted(m_items.begin() + first, m_items.end(), {}, byOrder))
            std::ranges::sort(m_items.begin() + first, m_items.end(), {}, byOrder);
    }
}

void DrawList::CollectGraphics(const Stage& stage) {
    Collect(
        stage, [](const Node& node) { return node.Alpha() > 0; },
        [](const Node& node, const Paint&) { return node.GetGraphic(); });
}

void DrawList::CollectHitTargets(const Stage& stage, Vec2 position) {
    const auto isHit = [&](const Node& node, const Paint& paint) {
        return node.IsHitTarget() && paint.clip.Contains(position) &&
               paint.toScreen(node.LocalRect()).Contains(position);
    };
    Collect(
        stage, [](const Node& node) { return !node.IgnoresPointer(); }, isHit);
}

}  // namespace orv
