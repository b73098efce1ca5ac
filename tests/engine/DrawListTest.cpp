#include "engine/draw/DrawList.h"

#include <random>

#include "engine/Containers.h"
#include "engine/StageTest.h"
#include "engine/draw/Graphic.h"

namespace orv {
namespace {

struct Mark : Graphic {
    void Draw(Canvas&, const Paint&) override {}
};

struct DrawListTest : StageTest {
    /// The nodes that a list collected, with their orders, in its order.
    static std::vector<std::pair<Node*, int>> Drawn(const DrawList& list) {
        std::vector<std::pair<Node*, int>> drawn;
        for (const DrawList::Item& item : list.Items()) drawn.emplace_back(item.node, item.order);
        return drawn;
    }

    /// What lists kept across the changes collect, against what lists made now collect.
    void ExpectSameAsFresh(DrawList& kept, DrawList& keptHits, Vec2 position) {
        kept.CollectGraphics(stage);
        DrawList fresh;
        fresh.CollectGraphics(stage);
        ASSERT_EQ(Drawn(kept), Drawn(fresh));
        keptHits.CollectHitTargets(stage, position);
        fresh.CollectHitTargets(stage, position);
        ASSERT_EQ(Drawn(keptHits), Drawn(fresh));
        if (!fresh.Items().empty()) ++hitsFound;
    }

    int hitsFound = 0;
};

// A kept list is made again from its last one when a tree changes shape; whatever the changes, it must give what a
// list made from nothing gives. Nodes freed between frames let new ones take their addresses.
TEST_F(DrawListTest, AListKeptWhileTheTreesChangeDrawsWhatANewOneDraws) {
    std::mt19937 random(7);
    const auto below = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    std::vector<Node*> nodes{&stage.World(), &stage.Screen()};
    const auto any = [&] { return nodes[below(Count(nodes))]; };
    const auto anyButRoots = [&]() -> Node* { return nodes.size() > 2 ? nodes[2 + below(Count(nodes) - 2)] : nullptr; };
    DrawList kept, keptHits;
    const auto somewhere = [&] { return Vec2(below(640), below(1280)); };
    ExpectSameAsFresh(kept, keptHits, somewhere());
    for (int round = 0; round < 1500; ++round) {
        for (int change = 1 + below(3); change > 0; --change) {
            const int what = below(10);
            if (what < 4 || nodes.size() < 8) {
                Node& child = any()->CreateChild("Child", below(6) > 0);
                if (below(4) > 0) child.Add<Mark>();
                child.SetSize({200, 200});
                child.SetPosition(Vec2(below(100), below(100)));
                child.SetHitTarget(below(2) == 0);
                child.SetOrder(below(5) == 0 ? below(3) - 1 : 0);
                nodes.push_back(&child);
            } else if (Node* node = anyButRoots(); what < 6) {
                if (Node* parent = any(); !parent->IsInside(*node)) node->SetParent(*parent);
            } else if (what < 8) {
                node->SetSiblingIndex(below(4) == 0 ? 0 : below(8));
            } else if (what < 9 && nodes.size() > 40) {
                std::erase_if(nodes, [&](Node* kept) { return kept->IsInside(*node); });
                node->Destroy();
            } else if (what == 9) {
                node->SetActive(!node->IsActiveSelf());
            }
        }
        ExpectSameAsFresh(kept, keptHits, somewhere());
        if (below(4) == 0) Frames(1);
    }
    EXPECT_GT(nodes.size(), 50U);
    EXPECT_GT(hitsFound, 500);
}

}  // namespace
}  // namespace orv
