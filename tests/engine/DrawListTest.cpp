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

    /// What a list kept across the changes collects, against what a list made now collects.
    void ExpectSameAsFresh(DrawList& kept) {
        kept.CollectGraphics(stage);
        DrawList fresh;
        fresh.CollectGraphics(stage);
        ASSERT_EQ(Drawn(kept), Drawn(fresh));
    }
};

// The kept list is made again from its last one when a tree changes shape; whatever the changes, it must give what a
// list made from nothing gives. Nodes freed between frames let new ones take their addresses.
TEST_F(DrawListTest, AListKeptWhileTheTreesChangeDrawsWhatANewOneDraws) {
    std::mt19937 random(7);
    const auto below = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    std::vector<Node*> nodes{&stage.World(), &stage.Screen()};
    const auto any = [&] { return nodes[below(Count(nodes))]; };
    const auto anyButRoots = [&]() -> Node* { return nodes.size() > 2 ? nodes[2 + below(Count(nodes) - 2)] : nullptr; };
    DrawList kept;
    ExpectSameAsFresh(kept);
    for (int round = 0; round < 1500; ++round) {
        for (int change = 1 + below(3); change > 0; --change) {
            const int what = below(10);
            if (what < 4 || nodes.size() < 8) {
                Node& child = any()->CreateChild("Child", below(6) > 0);
                if (below(4) > 0) child.Add<Mark>();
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
        ExpectSameAsFresh(kept);
        if (below(4) == 0) Frames(1);
    }
    EXPECT_GT(nodes.size(), 50U);
}

}  // namespace
}  // namespace orv
