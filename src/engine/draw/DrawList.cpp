#include "engine/draw/DrawList.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/Containers.h"
#include "engine/Stage.h"

namespace orv {

static_assert(sizeof(DrawList::Item) == 96, "an item is copied at each walk that takes it again");

void DrawList::Flat::Clear() {
    nodes.clear();
    ends.clear();
    shapes.clear();
    slots.clear();
    added.clear();
    handings.clear();
}

void DrawList::Flatten(Flat& flat, const Flat& last, Node& node, int was) {
    const int at = Count(flat.nodes);
    flat.nodes.push_back(&node);
    flat.ends.push_back(0);
    flat.shapes.push_back(node.Shape());
    flat.slots.push_back(node.WalkSlot());
    // Its shape changed, or it is new: what it added is found again by going down. One that was there keeps where its
    // items lay, for those below it that kept their shape to be found from.
    flat.added.push_back(was < 0 ? Added{} : last.added[was]);
    flat.handings.emplace_back();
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
        flat.added.insert(flat.added.end(), last.added.begin() + found, last.added.begin() + next);
        flat.handings.insert(flat.handings.end(), last.handings.begin() + found, last.handings.begin() + next);
        for (int i = found; i < next; ++i) flat.ends.push_back(last.ends[i] + offset);
    }
    // What was looked up for this node's children is not needed by its parent's.
    if (sorted) m_byNode.resize(byNode);
    flat.ends[at] = Count(flat.nodes);
}

bool DrawList::Walk(Flat& flat, Node& root, const Paint& paint, Enters enters, bool again, auto& takes) {
    if (flat.root != &root || flat.shape != root.Shape()) {
        m_making.Clear();
        const bool same = flat.root == &root && !flat.nodes.empty();
        Flatten(m_making, flat, root, same ? 0 : -1);
        // The subtrees copied keep what they added, which lies in the last walk's items as before.
        m_making.walk = same ? flat.walk : -1;
        m_making.sorted = flat.sorted, m_making.first = flat.first;
        std::swap(m_making.walked, flat.walked);
        std::swap(flat, m_making);
        flat.root = &root;
        flat.shape = root.Shape();
    }
    const bool takesAgain = again && flat.walk == m_walks - 1;
    // What the last walk added lies in its list where it was not sorted, else in the order that it was added.
    const std::vector<Item>& taken = flat.sorted ? flat.walked : m_lastItems;
    const int takenFirst = flat.sorted ? flat.first : 0;
    // What a node's ancestors hand down, from the root to its parent; the root's parent hands down the screen.
    m_inherited.clear();
    // The root's items lay where it says, if the last walk had them.
    m_inherited.push_back({paint, 0, {}, Count(flat.nodes)});
    m_inherited.back().wentDown = takesAgain ? m_walks - 1 : -2;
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
    int falls = 0;
    int lastOrder = std::numeric_limits<int>::min();
    // What a node and those below it added, once the walk has left them.
    const auto leave = [&](const Inherited& left) {
        if (left.at < 0) return;
        Added& added = flat.added[left.at];
        added.last = Count(m_items);
        if (added.last == added.first) return;
        Handing& handing = flat.handings[left.at];
        handing.firstOrder = m_items[added.first].order, handing.lastOrder = m_items[added.last - 1].order;
        handing.falls = falls - left.falls - (handing.firstOrder < left.lastOrder ? 1 : 0);
    };
    for (int k = 0; k < enteredCount; ++k) {
        if (k + Ahead < enteredCount) {
            const int ahead = entered[k + Ahead];
            flat.nodes[ahead]->PrefetchForWalk();
            if (takesAgain) __builtin_prefetch(&flat.handings[ahead]), __builtin_prefetch(&flat.added[ahead]);
        }
        const int i = entered[k];
        if (i < passedUntil) continue;
        while (m_inherited.back().end <= i) {
            leave(m_inherited.back());
            m_inherited.pop_back();
        }
        Node& node = *flat.nodes[i];
        const int end = flat.ends[i];
        int at = -1;
        // Where the node's items lay in the last walk's list, for those below it to be found from.
        struct {
            std::int64_t wentDown = -2;
            int lastFirst = 0, downFirst = 0;
        } went;
        if (again && end > i + 1) {
            const Inherited& up = m_inherited.back();
            Handed handed{up.paint, up.order, up.size, node.Parent() ? node.Parent()->Pivot() : Vec2{}};
            Added& added = flat.added[i];
            Handing& handing = flat.handings[i];
            // Its items were in the last walk's list if it added them when the walk last went down its parent, and
            // the parent's were there too; they lay as far from the parent's as they did then.
            const bool wasThere = added.walk == up.wentDown;
            const int lastFirst = up.lastFirst + (added.first - up.downFirst);
            if (takesAgain && wasThere && node.LastTouched() < handing.time &&
                std::memcmp(&handed, &handing.handed, sizeof handed) == 0) {
                // Nothing here changed since that walk, nor what it is handed: it adds what it added then. Nothing
                // below has changed since the time of its own walk down, which was before the last walk, so that
                // time still tells.
                const int first = Count(m_items), count = added.last - added.first;
                if (count > 0) {
                    falls += (handing.firstOrder < lastOrder ? 1 : 0) + handing.falls;
                    lastOrder = handing.lastOrder;
                    m_items.insert(m_items.end(), taken.begin() + (lastFirst - takenFirst),
                                   taken.begin() + (lastFirst + count - takenFirst));
                    for (int j = first; j < Count(m_items); ++j) m_items[j].index = j, m_items[j].again = true;
                }
                added.walk = m_walks, added.first = first, added.last = first + count;
                while (k + 1 < enteredCount && entered[k + 1] < end) ++k;
                continue;
            }
            went = {wasThere ? added.down : -2, lastFirst, added.downFirst};
            added = {m_walks, m_walks, Count(m_items), Count(m_items), Count(m_items)};
            handing = {handed, m_time};
            at = i;
        }
        // What the node hands down is made where it is kept, and let go again when nothing below it takes it.
        Inherited& down = m_inherited.emplace_back(m_inherited.back());
        down.at = at;
        down.falls = falls, down.lastOrder = lastOrder;
        down.wentDown = went.wentDown, down.lastFirst = went.lastFirst, down.downFirst = went.downFirst;
        // Each node's size is found once on the way down, rather than again from the root for each child.
        const Vec2 size = node.SizeWithin(down.size);
        down.paint.toScreen = down.paint.toScreen * node.ToParentWithin(down.size);
        down.paint.alpha *= node.Alpha();
        down.paint.shade *= node.Shade();
        down.order += node.Order();
        if (takes(node, down.paint)) {
            m_items.emplace_back(&node, node.GetGraphic(), down.paint, down.order, Count(m_items), false, size,
                                 node.LocalRectOf(size));
            falls += down.order < lastOrder ? 1 : 0;
            lastOrder = down.order;
        }
        // A node with nothing below it hands nothing down.
        if (end == i + 1) {
            m_inherited.pop_back();
            continue;
        }
        if (node.Clips()) down.paint.clip = down.paint.clip.Intersection(down.paint.toScreen(node.LocalRectOf(size)));
        if (down.paint.clip.IsEmpty()) {
            leave(down);
            m_inherited.pop_back();
            passedUntil = end;
            continue;
        }
        down.size = size;
        down.end = end;
    }
    for (; m_inherited.size() > 1; m_inherited.pop_back()) leave(m_inherited.back());
    return falls == 0;
}

void DrawList::Collect(const Stage& stage, Enters enters, bool again, auto takes) {
    std::swap(m_items, m_lastItems);
    m_items.clear();
    ++m_walks;
    m_time = Node::TouchTime();
    int which = 0;
    for (const auto& [root, toScreen] :
         {std::pair{&stage.World(), stage.GetCamera().ToScreen()}, {&stage.Screen(), {}}}) {
        const int first = Count(m_items);
        Flat& flat = m_flats[which++];
        // Most nodes keep the order of the tree, so the walk has often put them in order already.
        const bool inOrder = Walk(flat, *root, {toScreen, {{}, ScreenSize}}, enters, again, takes);
        flat.sorted = !inOrder, flat.first = first;
        flat.walk = again ? m_walks : -1;
        if (inOrder) continue;
        // Sorted by order and then by place in the walk, which each item's index is still; the walk's own order is
        // kept for the next walk to take from.
        const int count = Count(m_items) - first;
        m_walking.assign(m_items.begin() + first, m_items.end());
        m_keys.resize(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            const auto order = static_cast<std::uint32_t>(m_walking[i].order) ^ 0x80000000U;
            m_keys[i] = std::uint64_t{order} << 32 | static_cast<std::uint32_t>(i);
        }
        std::ranges::sort(m_keys);
        for (int i = 0; i < count; ++i) m_items[first + i] = m_walking[m_keys[i] & 0xffffffffU];
        std::swap(flat.walked, m_walking);
    }
}

void DrawList::CollectGraphics(const Stage& stage) {
    // A node with nothing below it and nothing to draw adds nothing.
    constexpr std::uint8_t Shown = Node::ActiveSelfFlag | Node::SeenFlag;
    Collect(stage, {Shown, Shown, Node::DrawsFlag}, true,
            [](const Node& node, const Paint&) { return node.GetGraphic(); });
}

void DrawList::CollectHitTargets(const Stage& stage, Vec2 position) {
    const auto isHit = [&](const Node& node, const Paint& paint) {
        return node.IsHitTarget() && paint.clip.Contains(position) &&
               paint.toScreen(node.LocalRect()).Contains(position);
    };
    Collect(stage, {Node::ActiveSelfFlag | Node::IgnoresPointerFlag, Node::ActiveSelfFlag, 0}, false, isHit);
}

}  // namespace orv
