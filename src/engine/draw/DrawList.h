#pragma once

#include <vector>

#include "engine/draw/Graphic.h"

namespace orv {

class Stage;

/// Shown nodes from back to front. Drawing and hit testing share it, so what is seen on top is what is hit.
class DrawList {
public:
    struct Item {
        Node* node;
        Paint paint;
        int order, index;
        /// The node's size, as the walk found it.
        Vec2 size;
    };

    void CollectGraphics(const Stage& stage);
    void CollectHitTargets(const Stage& stage, Vec2 position);

    const std::vector<Item>& Items() const { return m_items; }

private:
    void Collect(const Stage& stage, auto enters, auto takes);
    void Walk(Node& node, Paint paint, int order, Vec2 parentSize, auto& enters, auto& takes);

    std::vector<Item> m_items;
};

}  // namespace orv
