#include "engine/draw/DrawList.h"

#include <fmt/format.h>

#include <functional>
#include <random>
#include <string>
#include <tuple>

#include "engine/Containers.h"
#include "engine/StageTest.h"
#include "engine/controls/Image.h"
#include "engine/controls/Text.h"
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

    /// What a walk down the trees themselves finds, reading each node as it goes: the graphics, or the hit targets
    /// under `position`, by their summed orders and then in tree order.
    std::vector<std::pair<Node*, int>> WalkedDown(bool hits, Vec2 position) {
        std::vector<std::pair<Node*, int>> found;
        const auto visit = [&](const auto& visit, Node& node, int order, Rect clip) -> void {
            if (!node.IsActiveSelf() || (hits ? node.IgnoresPointer() : !(node.Alpha() > 0))) return;
            order += node.Order();
            const bool hit = node.IsHitTarget() && clip.Contains(position) && node.ScreenRect().Contains(position);
            if (hits ? hit : node.GetGraphic() != nullptr) found.emplace_back(&node, order);
            if (node.Clips()) clip = clip.Intersection(node.ScreenRect());
            if (clip.IsEmpty()) return;
            for (Node* child : node.Children()) visit(visit, *child, order, clip);
        };
        for (Node* root : {&stage.World(), &stage.Screen()}) {
            const std::size_t first = found.size();
            visit(visit, *root, 0, {{}, ScreenSize});
            std::stable_sort(found.begin() + static_cast<std::ptrdiff_t>(first), found.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; });
        }
        return found;
    }

    /// Each item whole, its paint and size bit for bit.
    static std::vector<std::string> Whole(const DrawList& list) {
        std::vector<std::string> whole;
        for (const DrawList::Item& item : list.Items()) {
            std::string bytes(reinterpret_cast<const char*>(&item.paint), sizeof item.paint);
            bytes.append(reinterpret_cast<const char*>(&item.size), sizeof item.size);
            bytes.append(reinterpret_cast<const char*>(&item.rect), sizeof item.rect);
            whole.push_back(fmt::format("{} {} {} {} ", static_cast<const void*>(item.node),
                                        static_cast<const void*>(item.graphic), item.order, int{item.index}) +
                            bytes);
        }
        return whole;
    }

    /// A node under `parent` that draws, at `order`.
    static Node& AddMarked(Node& parent, const char* name, int order = 0) {
        Node& node = parent.CreateChild(name);
        node.Add<Mark>();
        node.SetOrder(order);
        return node;
    }

    using Changes = std::vector<std::pair<const char*, std::function<void()>>>;

    /// After each change in turn, what a list kept across them collects, against a list made now and the trees
    /// themselves.
    void ExpectEachChangeSeenAsFresh(const Changes& changes) {
        DrawList kept;
        kept.CollectGraphics(stage);
        for (const auto& [what, change] : changes) {
            SCOPED_TRACE(what);
            change();
            kept.CollectGraphics(stage);
            DrawList fresh;
            fresh.CollectGraphics(stage);
            ASSERT_EQ(Whole(kept), Whole(fresh));
            ASSERT_EQ(Drawn(kept), WalkedDown(false, {}));
        }
    }

    /// What lists kept across the changes collect, against what lists made now and the trees themselves give.
    void ExpectSameAsFresh(DrawList& kept, DrawList& keptHits, Vec2 position) {
        kept.CollectGraphics(stage);
        DrawList fresh;
        fresh.CollectGraphics(stage);
        ASSERT_EQ(Whole(kept), Whole(fresh));
        ASSERT_EQ(Drawn(kept), Drawn(fresh));
        ASSERT_EQ(Drawn(kept), WalkedDown(false, position));
        keptHits.CollectHitTargets(stage, position);
        fresh.CollectHitTargets(stage, position);
        ASSERT_EQ(Drawn(keptHits), Drawn(fresh));
        ASSERT_EQ(Drawn(keptHits), WalkedDown(true, position));
        if (!fresh.Items().empty()) ++hitsFound;
    }

    int hitsFound = 0;
};

// A kept list is made again from its last one when a tree changes shape; whatever the changes, it must give what a
// list made from nothing gives, and what the trees give when walked down. Nodes freed between frames let new ones
// take their addresses. Switching a node on or off, fading it or letting the pointer through it keeps the shape; a
// node that clips to nothing has the walk pass over what it found ahead below it. A subtree in which nothing changed
// adds what it added at the last walk, so each change that a walk reads, to any node at any depth, must reach the
// items: its place, turn, scale, pivot (which places its children), anchors, size, fade, shade, order and clipping.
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
            const int what = below(20);
            if (what < 4 || nodes.size() < 8) {
                Node& child = any()->CreateChild("Child", below(6) > 0);
                if (below(4) > 0) child.Add<Mark>();
                // Some clip what lies below them, down to nothing where they have no size.
                child.SetSize(below(8) > 0 ? Vec2{200, 200} : Vec2{});
                child.SetClips(below(6) == 0);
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
            } else if (what == 10) {
                node->SetAlpha(node->Alpha() > 0 ? 0 : 0.5f);
            } else if (what == 11) {
                node->SetIgnoresPointer(!node->IgnoresPointer());
            } else if (what == 12) {
                node->SetPosition(Vec2(below(100), below(100)));
            } else if (what == 13) {
                node->SetRotation(below(2) == 0 ? 0.f : static_cast<float>(below(360)));
            } else if (what == 14) {
                node->SetPivot({below(3) * 0.5f, below(3) * 0.5f});
            } else if (what == 15) {
                node->SetScale(below(2) == 0 ? Vec2{1, 1} : Vec2{0.5f, -1});
            } else if (what == 16) {
                if (below(2) == 0) node->SetAnchors({0, 0}, below(2) == 0 ? Vec2{1, 1} : Vec2{0, 0});
                node->SetSize(Vec2(below(300), below(300)));
            } else if (what == 17) {
                node->SetShade(below(2) == 0 ? 1.f : 0.5f), node->SetAlpha(0.25f * static_cast<float>(below(5)));
            } else if (what == 18) {
                node->SetOrder(below(3) - 1);
            } else if (what == 19) {
                node->SetClips(!node->Clips());
            }
        }
        ASSERT_NO_FATAL_FAILURE(ExpectSameAsFresh(kept, keptHits, somewhere()));
        if (below(4) == 0) Frames(1);
    }
    EXPECT_GT(nodes.size(), 50U);
    EXPECT_GT(hitsFound, 500);
}

// Whether the walk enters a node is kept apart from the node; it must follow each way the node is switched on or off,
// faded out and in, or made to let the pointer through, between walks of lists kept while the tree keeps its shape.
// Drawing passes over a node with nothing below it and nothing to draw, which the pointer must still find.
TEST_F(DrawListTest, TheWalkFollowsNodesSwitchedFadedAndPassedThroughWithinAKeptShape) {
    const auto add = [](Node& parent, const char* name, bool active = true) -> Node& {
        Node& node = parent.CreateChild(name, active);
        node.Add<Mark>();
        node.Stretch();
        node.SetHitTarget(true);
        return node;
    };
    Node& panel = add(stage.Screen(), "Panel");
    Node& button = add(panel, "Button");
    add(button, "Label");
    Node& hidden = add(panel, "Hidden", false);
    // Nothing below it and nothing to draw: not drawn, but still hit.
    Node& catcher = stage.Screen().CreateChild("Catcher");
    catcher.Stretch();
    catcher.SetHitTarget(true);
    DrawList list, hits;
    const auto names = [](const DrawList& list) {
        std::string names;
        for (const DrawList::Item& item : list.Items()) names += item.node->Name() + " ";
        return names;
    };
    const std::function<void()> none = [] {};
    const std::vector<std::tuple<const char*, std::function<void()>, std::string, std::string>> steps{
        {"as made", none, "Panel Button Label ", "Panel Button Label "},
        {"switched off", [&] { button.SetActive(false); }, "Panel ", "Panel "},
        {"switched on", [&] { button.SetActive(true); }, "Panel Button Label ", "Panel Button Label "},
        {"faded out", [&] { button.SetAlpha(0); }, "Panel ", "Panel Button Label "},
        {"faded below nothing", [&] { button.SetAlpha(-1); }, "Panel ", "Panel Button Label "},
        {"faded in", [&] { button.SetAlpha(0.01f); }, "Panel Button Label ", "Panel Button Label "},
        {"passed through", [&] { button.SetIgnoresPointer(true); }, "Panel Button Label ", "Panel "},
        {"caught again", [&] { button.SetIgnoresPointer(false); }, "Panel Button Label ", "Panel Button Label "},
        {"made inactive, switched on", [&] { hidden.SetActive(true); }, "Panel Button Label Hidden ",
         "Panel Button Label Hidden "},
        {"its parent switched off and on", [&] { panel.SetActive(false), panel.SetActive(true); },
         "Panel Button Label Hidden ", "Panel Button Label Hidden "},
        {"destroyed", [&] { button.Child("Label").Destroy(); }, "Panel Button Hidden ", "Panel Button Hidden "},
        // A node made after one is freed takes its place among the flags, and must not take its state too.
        {"another made after one faded is freed",
         [&] {
             hidden.SetAlpha(0), hidden.SetIgnoresPointer(true), hidden.SetActive(false);
             hidden.Destroy();
             Frames(1);
             add(button, "New");
         },
         "Panel Button New ", "Panel Button New "},
    };
    for (const auto& [what, change, drawn, hit] : steps) {
        SCOPED_TRACE(what);
        change();
        list.CollectGraphics(stage);
        EXPECT_EQ(names(list), drawn);
        hits.CollectHitTargets(stage, ScreenSize / 2);
        EXPECT_EQ(names(hits), hit + "Catcher ");
    }
}

// A graphic that draws nothing whatever it is handed, as an empty text or an image with neither a sprite nor a colour,
// is passed over where nothing below it draws, and walked again as soon as it may draw.
TEST_F(DrawListTest, AGraphicThatDrawsNothingIsPassedOverUntilItMayDraw) {
    Text& text = stage.Screen().CreateChild("Label").Add<Text>();
    stage.Screen().CreateChild("Slot").Add<Image>();
    Node& frame = stage.Screen().CreateChild("Frame");
    frame.Add<Image>();
    frame.CreateChild("Mark").Add<Mark>();
    DrawList list;
    const auto names = [&] {
        list.CollectGraphics(stage);
        std::string names;
        for (const DrawList::Item& item : list.Items()) names += item.node->Name() + " ";
        return names;
    };
    EXPECT_EQ(names(), "Frame Mark ");
    text.SetText("12");
    EXPECT_EQ(names(), "Label Frame Mark ");
    text.SetText("");
    EXPECT_EQ(names(), "Frame Mark ");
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

// A subtree in which nothing changed adds at each walk what it added at the last, as long as what it is handed is the
// same: whatever changes above it, in the node that hands it down or the camera over the world, must reach its items.
// A parent's pivot places its children without moving the parent itself, where its anchors meet.
TEST_F(DrawListTest, ASubtreeTakenAgainFollowsWhatItIsHandedFromAbove) {
    for (Node* root : {&stage.Screen(), &stage.World()}) {
        Node& panel = root->CreateChild("Panel");
        panel.Add<Mark>();
        panel.SetSize({300, 300});
        Node& box = panel.CreateChild("Box");
        box.Add<Mark>();
        box.SetSize({100, 100});
        box.SetPosition({10, 20});
        Node& inner = box.CreateChild("Inner");
        inner.Add<Mark>();
        inner.SetSize({10, 10});
        // Put out of order once, so that the walk's items are sorted and then not.
        Node& raised = box.CreateChild("Raised");
        raised.Add<Mark>().SetColor({1, 0, 0, 1});
        raised.CreateChild("Under").Add<Mark>();
        const Changes changes{
            {"nothing", [] {}},
            {"the pivot of the parent",
             [&] {
                 panel.SetPivot({0, 0});
             }},
            {"the size of the parent",
             [&] {
                 panel.SetSize({200, 400});
             }},
            {"the box stretched, then the parent resized",
             [&] {
                 box.Stretch(), panel.SetSize({250, 250});
             }},
            {"the parent faded", [&] { panel.SetAlpha(0.5f); }},
            {"the parent shaded", [&] { panel.SetShade(0.5f); }},
            {"the parent's order", [&] { panel.SetOrder(3); }},
            {"the parent moved",
             [&] {
                 panel.SetPosition({5, 5});
             }},
            {"the parent turned", [&] { panel.SetRotation(30); }},
            {"the parent clips", [&] { panel.SetClips(true); }},
            {"a node below out of order", [&] { raised.SetOrder(-1); }},
            {"nothing, out of order", [] {}},
            {"back in order", [&] { raised.SetOrder(0); }},
            {"the camera moved",
             [&] {
                 stage.GetCamera().Position += Vec2{1, 2};
             }},
            {"nothing again", [] {}},
        };
        ExpectEachChangeSeenAsFresh(changes);
        if (HasFatalFailure()) return;
    }
}

// A subtree taken again over several walks keeps no record of where the items below it lie now: they are found from
// where its own lie, as they were when the walk last went down it. Items that come and go before it move them, and a
// change deep below has the walk go down it again and take its unchanged parts from there, at any depth.
TEST_F(DrawListTest, WhatLiesBelowASubtreeTakenAgainIsFoundWhereItMovedTo) {
    Node& screen = stage.Screen();
    Node& before = AddMarked(screen, "Before");
    Node& panel = AddMarked(screen, "Panel");
    Node& box = AddMarked(panel, "Box");
    Node& leaf = AddMarked(AddMarked(box, "Deep"), "Leaf");
    Node& other = AddMarked(box, "Other");
    AddMarked(other, "Under");
    Node& after = panel.CreateChild("After");
    AddMarked(after, "Last");
    Node* added = nullptr;
    const Changes changes{
        {"nothing", [] {}},
        {"one before it", [&] { added = &AddMarked(before, "Added"); }},
        {"nothing, moved", [] {}},
        {"nothing, moved still", [] {}},
        {"a leaf deep below",
         [&] {
             leaf.SetPosition({3, 4});
         }},
        {"the one before it gone", [&] { added->Destroy(); }},
        {"nothing, moved back", [] {}},
        {"the one before it hidden", [&] { before.SetActive(false); }},
        {"a node below switched off", [&] { other.SetActive(false); }},
        {"nothing, with it off", [] {}},
        {"shown again", [&] { before.SetActive(true), other.SetActive(true); }},
        {"nothing, shown", [] {}},
        {"the leaf again",
         [&] {
             leaf.SetPosition({5, 6});
         }},
        {"its last child gone", [&] { after.Destroy(); }},
        {"nothing at last", [] {}},
    };
    ExpectEachChangeSeenAsFresh(changes);
}

// A root whose items had to be sorted takes again what its unchanged subtrees added, in the order that its walk added
// them, and sorts the whole again: the items must come out as a fresh walk gives them while subtrees pass each other
// by order, the orders fall within a subtree taken again, and the items before a root's grow or shrink.
TEST_F(DrawListTest, ASortedRootTakesAgainWhatItsUnchangedSubtreesAdded) {
    const auto add = AddMarked;
    Node& ground = add(stage.World(), "Ground", 0);
    add(ground, "Stone", 0);
    const auto body = [&](const char* name) -> Node& {
        Node& node = add(stage.World(), name, 1);
        add(node, "Shadow", -2);
        add(node, "Sprite", 0);
        return node;
    };
    Node& hero = body("Hero");
    Node& foe = body("Foe");
    Node& effect = add(stage.World(), "Effect", 3);
    add(effect, "Spark", 0);
    Node& panel = add(stage.Screen(), "Panel", 0);
    add(panel, "Tip", -1);
    add(stage.Screen(), "Bar", 0);
    Node* added = nullptr;
    const Changes changes{
        {"nothing", [] {}},
        {"the foe moved",
         [&] {
             foe.SetPosition({5, 0});
         }},
        {"the effect below the bodies", [&] { effect.SetOrder(0); }},
        {"nothing, the effect below", [] {}},
        {"the hero above the effect", [&] { hero.SetOrder(4); }},
        {"the foe's shadow raised", [&] { foe.Child("Shadow").SetOrder(2); }},
        {"a body added", [&] { added = &body("Added"); }},
        {"nothing, with the body", [] {}},
        {"the ground raised", [&] { ground.SetOrder(2); }},
        {"the body taken away", [&] { added->Destroy(); }},
        {"the tip in order", [&] { panel.Child("Tip").SetOrder(0); }},
        {"all in order",
         [&] {
             hero.SetOrder(0), foe.SetOrder(0), ground.SetOrder(0), effect.SetOrder(0);
             hero.Child("Shadow").SetOrder(0), foe.Child("Shadow").SetOrder(0);
         }},
        {"nothing, in order", [] {}},
        {"out of order again", [&] { hero.Child("Shadow").SetOrder(-1); }},
        {"nothing, out of order", [] {}},
        {"the camera moved",
         [&] {
             stage.GetCamera().Position += Vec2{1, 2};
         }},
        {"nothing at last", [] {}},
    };
    ExpectEachChangeSeenAsFresh(changes);
}

// Items are drawn by the orders summed down the tree, and in tree order where those are equal; the world is drawn
// before the screen whatever the orders.
TEST_F(DrawListTest, ItemsComeByTheirSummedOrderAndThenInTreeOrder) {
    const auto add = AddMarked;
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
