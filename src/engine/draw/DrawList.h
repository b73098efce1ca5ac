#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/Graphic.h"

namespace orv {

class Stage;

/// Shown nodes from back to front. Drawing and hit testing share it, so what is seen on top is what is hit.
class DrawList {
public:
    struct Item {
        Node* node;
        /// The node's graphic, as the walk found it, so that drawing need not look in the node again.
        Graphic* graphic;
        Paint paint;
        int order;
        int index : 31;
        /// Taken again from the last walk's list, with all that its node and those above it hand down as they were.
        bool again : 1;
        /// The node's size, as the walk found it, and its rectangle of that size, so that drawing need not read the
        /// node's pivot again: an item taken again from the last walk has its node left unread.
        Vec2 size;
        Rect rect;
    };

    void CollectGraphics(const Stage& stage);
    void CollectHitTargets(const Stage& stage, Vec2 position);

    const std::vector<Item>& Items() const { return m_items; }

private:
    /// What a node is handed by its parent: with all below it as they were, it adds what it added then.
    struct Handed {
        Paint paint;
        int order;
        Vec2 size, pivot;
    };
    /// The last walk at which a node with something below it added what it added, and those items in that walk's list;
    /// the last walk that went down it, and where its items began then. Those below it keep theirs from when the walk
    /// last went down their parent: a subtree taken again moves their items all alike, so where they lie follows
    /// from where the subtree's do, and nothing below is written.
    struct Added {
        std::int64_t walk = -1, down = -1;
        int first = 0, last = 0, downFirst = 0;
    };
    /// What the node was handed then, the `Node::TouchTime` of the walk that went down it, the first and last
    /// item's orders, and how often the orders fell among its items.
    struct Handing {
        Handed handed;
        std::uint64_t time = 0;
        int firstOrder = 0, lastOrder = 0, falls = 0;
    };
    /// A root's tree in the order of a walk down it, kept until its shape changes. The nodes lie apart in memory, and
    /// a walk over this list can ask for those a few places on before it reaches them, where a walk down the tree
    /// waits for each child list and each child in turn.
    ///
    /// When the shape changes, it is made again from the last one: a subtree whose node has the shape it had is
    /// copied from there, and only the nodes above the changes are read again. The last list's nodes are compared by
    /// address alone, as some of them may have gone.
    struct Flat {
        const Node* root = nullptr;
        std::uint64_t shape = 0;
        std::vector<Node*> nodes;
        /// Where the subtree of each node ends in `nodes`.
        std::vector<int> ends;
        /// Each node's shape when it was put in.
        std::vector<std::uint64_t> shapes;
        /// Where each node's flags are among `Node::WalkFlags`.
        std::vector<std::uint32_t> slots;
        /// What each node with something below it was handed and added at a walk: while neither changes, the same
        /// items are taken again from that walk's list without going down.
        std::vector<Added> added;
        std::vector<Handing> handings;
        /// The last walk whose items can be taken again, or -1.
        std::int64_t walk = -1;
        /// Where that walk had to sort them, its items in the order that it added them, the first of them at `first`
        /// in its list: `added` tells where they lay before the sort.
        bool sorted = false;
        int first = 0;
        std::vector<Item> walked;

        void Clear();
    };
    /// What a node hands down to those below it, and what it was handed.
    struct Inherited {
        Paint paint;
        int order;
        Vec2 size;
        int end;
        /// Where the node lies in the list, if its items are kept for the next walk, else -1.
        int at = -1;
        /// The walk's falls and last order as it came to the node.
        int falls = 0, lastOrder = 0;
        /// The last walk that went down the node before this one, if its items lay in the last walk's list, else -2;
        /// where they began there, and where they began in the list of the walk that went down it.
        std::int64_t wentDown = -2;
        int lastFirst = 0, downFirst = 0;
    };

    /// Which nodes a walk goes into, told by their `Node::WalkFlags`: those whose flags under `mask` are `flags`, and
    /// of those with nothing below them, only those that have all of `leaves` as well.
    struct Enters {
        std::uint8_t mask, flags, leaves;
    };

    /// With `again`, what a subtree added at the last walk is taken again while it and what it is handed are the same.
    void Collect(const Stage& stage, Enters enters, bool again, auto takes);
    /// Returns whether the items that it added came in the order of drawing, as most do.
    bool Walk(Flat& flat, Node& root, const Paint& paint, Enters enters, bool again, auto& takes);
    /// Puts `node` and all below it into `flat`; `was` is where the node lay in `last`, or -1.
    void Flatten(Flat& flat, const Flat& last, Node& node, int was);

    std::vector<Item> m_items, m_lastItems;
    /// A root's items in the order of the walk while they are sorted, kept for their room.
    std::vector<Item> m_walking;
    std::vector<std::uint64_t> m_keys;
    /// Walks so far, and the time of this one's beginning.
    std::int64_t m_walks = 0;
    std::uint64_t m_time = 0;
    Flat m_flats[2];
    /// The list being made again, kept for its room.
    Flat m_making;
    /// The last list's children of a node, by address, while one is looked for there.
    std::vector<std::pair<const Node*, int>> m_byNode;
    std::vector<Inherited> m_inherited;
    /// Where the nodes that a walk enters lie in its list, found before it goes down.
    std::vector<int> m_entered;
};

}  // namespace orv
