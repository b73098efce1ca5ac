#include "engine/draw/DrawList.h"

#include <random>
#include <string>
#include <tuple>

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

// What a node hands down reaches its own subtree and no further: not a sibling after a node that clips, fades or
// moves with nothing below it, nor the nodes after a subtree that ends a few levels down.
TEST_F(DrawListTest, WhatANodeHandsDownEndsWithItsSubtree) {
    const auto place = [](Node& parent, const char* name, Rect rect, bool clips = false) -> Node& {
        Node& node = parent.CreateChild(name);
        node.Add<Mark>();
        node.SetAnchors({0, 0}, {0, 0});
        node.SetPivot({0, 0});
        node.SetPosition(rect.min);
        node.SetSize(rect.Size());
        node.SetClips(clips);
        return node;
    };
    Node& panel = place(stage.Screen(), "Panel", {{100, 100}, {300, 300}}, true);
    panel.SetAlpha(0.5f);
    place(panel, "ClipsAlone", {{10, 10}, {20, 20}}, true).SetAlpha(0.25f);
    Node& deep = place(panel, "Deep", {{50, 0}, {150, 100}}, true);
    place(place(deep, "Middle", {{5, 5}, {15, 15}}, true), "Bottom", {{1, 1}, {2, 2}});
    place(panel, "After", {{0, 150}, {100, 200}});
    place(stage.Screen(), "Outside", {{400, 400}, {500, 500}});

    DrawList list;
    list.CollectGraphics(stage);
    // Each node's screen origin, the clip it is drawn within, and its opacity.
    const std::vector<std::tuple<std::string, Vec2, Rect, float>> expected{
        {"Panel", {100, 100}, {{0, 0}, ScreenSize}, 0.5f},
        {"ClipsAlone", {110, 110}, {{100, 100}, {300, 300}}, 0.125f},
        {"Deep", {150, 100}, {{100, 100}, {300, 300}}, 0.5f},
        {"Middle", {155, 105}, {{150, 100}, {250, 200}}, 0.5f},
        {"Bottom", {156, 106}, {{155, 105}, {165, 115}}, 0.5f},
        {"After", {100, 250}, {{100, 100}, {300, 300}}, 0.5f},
        {"Outside", {400, 400}, {{0, 0}, ScreenSize}, 1.f},
    };
    ASSERT_EQ(list.Items().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const DrawList::Item& item = list.Items()[i];
        const auto& [name, origin, clip, alpha] = expected[i];
        SCOPED_TRACE(name);
        EXPECT_EQ(item.node->Name(), name);
        EXPECT_EQ(item.paint.toScreen(item.node->LocalRect().min), origin);
        EXPECT_EQ(item.paint.clip.min, clip.min);
        EXPECT_EQ(item.paint.clip.max, clip.max);
        EXPECT_EQ(item.paint.alpha, alpha);
    }
}

// Items are drawn by the orders summed down the tree, and in tree order where those are equal; the world is drawn
// before the screen whatever the orders.
TEST_F(DrawListTest, ItemsComeByTheirSummedOrderAndThenInTreeOrder) {
    const auto add = [](Node& parent, const char* name, int order) -> Node& {
        Node& node = parent.CreateChild(name);
        node.Add<Mark>();
        node.SetOrder(order);
        return node;
    };
    const auto names = [](const DrawList& list) {
        std::vector<std::string> names;
        for (const DrawList::Item& item : list.Items()) names.push_back(item.node->Name());
        return names;
    };
    DrawList list;
    add(stage.World(), "World", 5);
    add(stage.Screen(), "First", 0);
    add(stage.Screen(), "Second", 0);
    list.CollectGraphics(stage);
    EXPECT_EQ(names(list), (std::vector<std::string>{"World", "First", "Second"}));

    Node& raised = add(stage.Screen(), "Raised", 2);
    add(raised, "Lowered", -2);
    add(raised, "Kept", 0);
    add(stage.Screen(), "Last", 0);
    add(stage.Screen(), "Below", -1);
    list.CollectGraphics(stage);
    EXPECT_EQ(names(list),
              (std::vector<std::string>{"World", "Below", "First", "Second", "Lowered", "Last", "Raised", "Kept"}));
}

}  // namespace
}  // namespace orv
