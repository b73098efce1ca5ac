#include "engine/draw/DrawList.h"

#include <algorithm>

#include "engine/Containers.h"
#include "engine/Stage.h"

namespace orv {

void DrawList::Flatten(Flat& flat, Node& node) {
    const std::size_t at = flat.nodes.size();
    flat.nodes.push_back(&node);
    flat.ends.push_back(0);
    for (Node* child : node.Children()) Flatten(flat, *child);
    flat.ends[at] = Count(flat.nodes);
}

void DrawList::Walk(Flat& flat, Node& root, const Paint& paint, auto& enters, auto& takes) {
    if (flat.root != &root || flat.shape != root.Shape()) {
        flat.root = &root;
        flat.shape = root.Shape();
        flat.nodes.clear();
        flat.ends.clear();
        Flatten(flat, root);
    }
    // What a node's ancestors hand down, from the root to its parent; the root's parent hands down the screen.
    m_inherited.clear();
    m_inherited.push_back({paint, 0, {}, Count(flat.nodes)});
    constexpr int Ahead = 12;
    const int count = Count(flat.nodes);
    for (int i = 0; i < count;) {
        if (i + Ahead < count) flat.nodes[i + Ahead]->PrefetchForWalk();
        while (m_inherited.back().end <= i) m_inherited.pop_back();
        Node& node = *flat.nodes[i];
        if (!node.IsActiveSelf() || !enters(node)) {
            i = flat.ends[i];
            continue;
        }
        Inherited down = m_inherited.back();
        // Each node's size is found once on the way down, rather than again from the root for each child.
        const Vec2 size = node.SizeWithin(down.size);
        down.paint.toScreen = down.paint.toScreen * node.ToParentWithin(down.size);
        down.paint.alpha *= node.Alpha();
        down.paint.shade *= node.Shade();
        down.order += node.Order();
        if (takes(node, down.paint))
            m_items.push_back({&node, node.GetGraphic(), down.paint, down.order, Count(m_items), size});
        if (node.Clips()) down.paint.clip = down.paint.clip.Intersection(down.paint.toScreen(node.LocalRectOf(size)));
        if (down.paint.clip.IsEmpty()) {
            i = flat.ends[i];
            continue;
        }
        down.size = size;
        down.end = flat.ends[i];
        m_inherited.push_back(down);
        ++i;
    }
}

void DrawList::Collect(const Stage& stage, auto enters, auto takes) {
    m_items.clear();
    int which = 0;
    for (const auto& [root, toScreen] :
         {std::pair{&stage.World(), stage.GetCamera().ToScreen()}, {&stage.Screen(), {}}}) {
        const int first = Count(m_items);
        Walk(m_flats[which++], *root, {toScreen, {{}, ScreenSize}}, enters, takes);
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
