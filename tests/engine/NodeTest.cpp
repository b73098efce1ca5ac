/*
 * Compares the world and screen transforms that nodes report with ones multiplied afresh up the
 * parent chain, after moves, resizes, changes of parent and a layout. The fixture grows two
 * branches under the screen root, and the tests move nodes between them and the world. A
 * remembered transform that outlives a change shows up as a difference in bits.
 */
#include <cstring>

#include "engine/StageTest.h"

namespace orv {
namespace {

/// The world transform worked out afresh through the parent chain, with nothing remembered.
Affine Fresh(const Node& node) { return node.Parent() ? Fresh(*node.Parent()) * node.ToParent() : Affine{}; }

// Comparing bytes tells -0.f from 0.f, which == calls equal, and leaves no tolerance for rounding.
// Any padding in Affine would be compared too.
bool SameBits(const Affine& a, const Affine& b) { return std::memcmp(&a, &b, sizeof(Affine)) == 0; }

struct NodeTest : StageTest {
    // Root > Panel > {Fill (stretched) > Label, Corner}, and a second branch Other > Holder.
    Node& panel = stage.Screen().CreateChild("Panel");
    // Members are initialised in the order they are declared, so a parent must stand above its
    // children here.
    Node& fill = panel.CreateChild("Fill");
    Node& label = fill.CreateChild("Label");
    Node& corner = panel.CreateChild("Corner");
    Node& other = stage.Screen().CreateChild("Other");
    Node& holder = other.CreateChild("Holder");

    NodeTest() {
        panel.SetSize({200, 100});
        panel.SetPosition({50, 60});
        fill.Stretch({10, 10, 10, 10});
        label.SetAnchors({1, 1}, {1, 1});
        label.SetPosition({-5, -5});
        corner.SetAnchors({0, 0}, {0, 0});
        corner.SetPivot({0, 0});
        corner.SetPosition({3, 4});
        other.SetPosition({-30, 20});
        // The turn here and the mirrored, uneven scale of holder give this branch transforms that
        // merely adding up offsets would not match.
        other.SetRotation(30);
        holder.SetScale({2, -1});
        holder.SetPosition({7, 9});
    }

    // A node added to the fixture is checked only if it is listed here as well.
    std::vector<Node*> All() { return {&panel, &fill, &label, &corner, &other, &holder}; }
};

TEST_F(NodeTest, AWorldPlaceIsForgottenWheneverWhatItHangsOnChanges) {
    // The changes run in this order on one tree and pile up, so a later entry starts from what the
    // earlier ones left.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"panel moved",
         [&] {
             panel.SetPosition({51, 60});
         }},
        {"panel scaled", [&] { panel.SetScale(1.5f); }},
        {"panel turned", [&] { panel.SetRotation(-12); }},
        {"panel's pivot",
         [&] {
             panel.SetPivot({0.25f, 1});
         }},
        {"panel resized",
         [&] {
             panel.SetSizeDelta({180, 140});
         }},
        {"panel's anchors",
         [&] {
             panel.SetAnchors({0, 0}, {0.5f, 0.5f});
         }},
        {"fill's margins",
         [&] {
             fill.Stretch({0, 20, 5, 0});
         }},
        {"corner placed from the top left",
         [&] {
             corner.PlaceTopLeft({12, 8});
         }},
        {"label put at a world place",
         [&] {
             label.SetWorldPosition({100, 100});
         }},
        {"label's size",
         [&] {
             label.SetSize({40, 20});
         }},
        {"fill moved to the other branch", [&] { fill.SetParent(holder); }},
        {"corner moved keeping its place", [&] { corner.SetParent(holder, true); }},
        {"other scaled",
         [&] {
             // By now fill and corner hang under holder, so this change has to reach label three
             // levels down, through holder and fill.
             other.SetScale({-1, 1});
         }},
        {"holder at minus zero",
         [&] {
             // -0.f and 0.f compare equal though their bits differ. This step and the next check
             // that a change which == cannot see still leaves the remembered and the fresh
             // transform alike.
             holder.SetPosition({-0.f, 9});
         }},
        {"holder back at zero",
         [&] {
             holder.SetPosition({0.f, 9});
         }},
    };
    for (const auto& [change, make] : changes) {
        for (Node* node : All()) node->ToWorld();  // every place known before the change
        make();
        for (Node* node : All()) {
            const Affine known = node->ToWorld(), fresh = Fresh(*node);
            EXPECT_TRUE(SameBits(known, fresh))
                << change << ": " << node->Path() << " at (" << known.origin.x << ", " << known.origin.y
                << "), afresh (" << fresh.origin.x << ", " << fresh.origin.y << ")";
        }
    }
}

TEST_F(NodeTest, AScreenPlaceFollowsTheRootThatANodeIsMovedUnder) {
    const Affine camera = stage.GetCamera().ToScreen();
    EXPECT_TRUE(SameBits(label.ToScreen(), Fresh(label)));
    // Only panel changes its parent, yet label, two levels below, must now find the world as its
    // root and have the camera applied on the left.
    panel.SetParent(stage.World());
    EXPECT_TRUE(SameBits(label.ToScreen(), camera * Fresh(label))) << "in the world, through the camera";
    panel.SetParent(stage.Screen());
    EXPECT_TRUE(SameBits(label.ToScreen(), Fresh(label)));
}

TEST_F(NodeTest, ALayoutThatGrowsOneChildMovesTheNextAndWhatHangsOnIt) {
    Node& row = Build(R"(
        <Node rect="10 20 300 40" layout="row" gap="10">
          <Node name="A" size="100 40"/><Node name="B" size="50 20"><Node name="Dot" size="4 4"/></Node>
        </Node>)");
    Node& dot = row.Child("B/Dot");
    const float before = RectOf(dot).min.x;
    row.Child("A").SetWidth(130);
    // A grows from 100 to 130, so B and the Dot inside it shift by 30. No frame is run in between:
    // the new layout must show as soon as the rect is asked for.
    EXPECT_EQ(RectOf(dot).min.x, before + 30);
    EXPECT_TRUE(SameBits(dot.ToWorld(), Fresh(dot)));
}

}  // namespace
}  // namespace orv
