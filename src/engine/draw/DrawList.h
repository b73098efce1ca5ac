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
        int order, index;
        /// The node's size, as the walk found it.
        Vec2 size;
    };

    void CollectGraphics(const Stage& stage);
    void CollectHitTargets(const Stage& stage, Vec2 position);

    const std::vector<Item>& Items() const { return m_items; }

private:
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

        void Clear();
    };
    /// What a node hands down to those below it.
    struct Inherited {
        Paint paint;
        int order;
        Vec2 size;
        int end;
    };

    /// Which nodes a walk goes into, told by their `Node::WalkFlags`: those whose flags under `mask` are `flags`, and
    /// of those with nothing below them, only those that have all of `leaves` as well.
    struct Enters {
        std::uint8_t mask, flags, leaves;
    };

    void Collect(const Stage& stage, Enters enters, auto takes);
    /// Returns whether the items that it added came in the order of drawing, as most do.
    bool Walk(Flat& flat, Node& root, const Paint& paint, Enters enters, auto& takes);
    /// Puts `node` and all below it into `flat`; `was` is where the node lay in `last`, or -1.
    void Flatten(Flat& flat, const Flat& last, Node& node, int was);

    std::vector<Item> m_items;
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
