#include "engine/draw/DrawList.h"

#include <algorithm>
#include <limits>

#include "engine/Containers.h"
#include "engine/Stage.h"

namespace orv {

void DrawList::Flat::Clear() {
    nodes.clear();
    ends.clear();
    shapes.clear();
    slots.clear();
}

void DrawList::Flatten(Flat& flat, const Flat& last, Node& node, int was) {
    const int at = Count(flat.nodes);
    flat.nodes.push_back(&node);
    flat.ends.push_back(0);
    flat.shapes.push_back(node.Shape());
    flat.slots.push_back(node.WalkSlot());
    // The node's children in the last list begin after it, each one's subtree after it, up to where its own ends.
    // Most children keep their order, so each is looked for where the last one was found and a few places on;
    // one that came or moved further, among all of them by address.
    constexpr int LookAhead = 4;
    const int lastEnd = was < 0 ? 0 : last.ends[was];
    int next = was + 1;
    std::size_t byNode = m_byNode.size();
    bool sorted = false;
    for (Node* child : node.Children()) {
        int found = -1;
        if (was >= 0) {
            for (int i = next, seen = 0; i < lastEnd && seen < LookAhead; i = last.ends[i], ++seen) {
                if (last.nodes[i] == child) {
                    found = i;
                    break;
                }
            }
            if (found < 0) {
                if (!sorted) {
                    for (int i = was + 1; i < lastEnd; i = last.ends[i]) m_byNode.emplace_back(last.nodes[i], i);
                    std::sort(m_byNode.begin() + static_cast<std::ptrdiff_t>(byNode), m_byNode.end());
                    sorted = true;
                }
                const auto begin = m_byNode.begin() + static_cast<std::ptrdiff_t>(byNode);
                const auto place = std::lower_bound(begin, m_byNode.end(), std::pair<const Node*, int>(child, -1));
                if (place != m_byNode.end() && place->first == child) found = place->second;
            }
        }
        if (found < 0) {
            Flatten(flat, last, *child, -1);
            continue;
        }
        next = last.ends[found];
        if (last.shapes[found] != child->Shape()) {
            Flatten(flat, last, *child, found);
            continue;
        }
        // Nothing below the child has changed its shape: its subtree lies in the last list as it is now.
        const int offset = Count(flat.nodes) - found;
        flat.nodes.insert(flat.nodes.end(), last.nodes.begin() + found, last.nodes.begin() + next);
        flat.shapes.insert(flat.shapes.end(), last.shapes.begin() + found, last.shapes.begin() + next);
        flat.slots.insert(flat.slots.end(), last.slots.begin() + found, last.slots.begin() + next);
        for (int i = found; i < next; ++i) flat.ends.push_back(last.ends[i] + offset);
    }
    // What was looked up for this node's children is not needed by its parent's.
    if (sorted) m_byNode.resize(byNode);
    flat.ends[at] = Count(flat.nodes);
}

bool DrawList::Walk(Flat& flat, Node& root, const Paint& paint, Enters enters, auto& takes) {
    if (flat.root != &root || flat.shape != root.Shape()) {
        m_making.Clear();
        Flatten(m_making, flat, root, flat.root == &root && !flat.nodes.empty() ? 0 : -1);
        std::swap(flat, m_making);
        flat.root = &root;
        flat.shape = root.Shape();
    }
    // What a node's ancestors hand down, from the root to its parent; the root's parent hands down the screen.
    m_inherited.clear();
    m_inherited.push_back({paint, 0, {}, Count(flat.nodes)});
    const int count = Count(flat.nodes);
    // Whether the walk enters a node is told by its flags, without reading the node: the nodes that it will enter are
    // found first, passing over the subtrees of those it will not, and then walked, asked for a few ahead.
    const std::uint8_t* flags = Node::WalkFlags();
    if (Count(m_entered) < count) m_entered.resize(static_cast<std::size_t>(count));
    int* const entered = m_entered.data();
    int enteredCount = 0;
    for (int i = 0; i < count;) {
        const std::uint8_t has = flags[flat.slots[i]];
        const int end = flat.ends[i];
        const bool goesIn =
            (has & enters.mask) == enters.flags && ((has & enters.leaves) == enters.leaves || end > i + 1);
        entered[enteredCount] = i;
        enteredCount += goesIn;
        i = goesIn ? i + 1 : end;
    }
    constexpr int Ahead = 12;
    for (int k = 0; k < std::min(Ahead, enteredCount); ++k) flat.nodes[entered[k]]->PrefetchForWalk();
    // Where the subtree of a node whose clip came out empty ends; the nodes found in it are passed over.
    int passedUntil = 0;
    // Items are added in tree order, so they are in the order of drawing while their orders do not fall.
    bool inOrder = true;
    int lastOrder = std::numeric_limits<int>::min();
    for (int k = 0; k < enteredCount; ++k) {
        if (k + Ahead < enteredCount) flat.nodes[entered[k + Ahead]]->PrefetchForWalk();
        const int i = entered[k];
        if (i < passedUntil) continue;
        while (m_inherited.back().end <= i) m_inherited.pop_back();
        Node& node = *flat.nodes[i];
        // What the node hands down is made where it is kept, and let go again when nothing below it takes it.
        Inherited& down = m_inherited.emplace_back(m_inherited.back());
        // Each node's size is found once on the way down, rather than again from the root for each child.
        const Vec2 size = node.SizeWithin(down.size);
        down.paint.toScreen = down.paint.toScreen * node.ToParentWithin(down.size);
        down.paint.alpha *= node.Alpha();
        down.paint.shade *= node.Shade();
        down.order += node.Order();
        if (takes(node, down.paint)) {
            m_items.emplace_back(&node, node.GetGraphic(), down.paint, down.order, Count(m_items), size);
            inOrder &= down.order >= lastOrder;
            lastOrder = down.order;
        }
        // A node with nothing below it hands nothing down.
        const int end = flat.ends[i];
        if (end == i + 1) {
            m_inherited.pop_back();
            continue;
        }
        if (node.Clips()) down.paint.clip = down.paint.clip.Intersection(down.paint.toScreen(node.LocalRectOf(size)));
        if (down.paint.clip.IsEmpty()) {
            m_inherited.pop_back();
            passedUntil = end;
            continue;
        }
        down.size = size;
        down.end = end;
    }
    return inOrder;
}

void DrawList::Collect(const Stage& stage, Enters enters, auto takes) {
    m_items.clear();
    int which = 0;
    for (const auto& [root, toScreen] :
         {std::pair{&stage.World(), stage.GetCamera().ToScreen()}, {&stage.Screen(), {}}}) {
        const int first = Count(m_items);
        // Most nodes keep the order of the tree, so the walk has often put them in order already.
        if (!Walk(m_flats[which++], *root, {toScreen, {{}, ScreenSize}}, enters, takes)) {
            const auto byOrder = [](const Item& item) { return std::pair(item.order, item.index); };
            std::ranges::sort(m_items.begin() + first, m_items.end(), {}, byOrder);
        }
    }
}

void DrawList::CollectGraphics(const Stage& stage) {
    // A node with nothing below it and nothing to draw adds nothing.
    constexpr std::uint8_t Shown = Node::ActiveSelfFlag | Node::SeenFlag;
    Collect(stage, {Shown, Shown, Node::DrawsFlag}, [](const Node& node, const Paint&) { return node.GetGraphic(); });
}

void DrawList::CollectHitTargets(const Stage& stage, Vec2 position) {
    const auto isHit = [&](const Node& node, const Paint& paint) {
        return node.IsHitTarget() && paint.clip.Contains(position) &&
               paint.toScreen(node.LocalRect()).Contains(position);
    };
    Collect(stage, {Node::ActiveSelfFlag | Node::IgnoresPointerFlag, Node::ActiveSelfFlag, 0}, isHit);
}

}  // namespace orv
