/*
 * Builds small XML trees on a stage and checks what comes of them: members filled from nodes,
 * attributes and data, errors that name their place, rectangles given by layout, and text fitted
 * to its box. Two behaviours registered here serve as the targets for binding. The rectangles are
 * measured from the bottom of the screen, so a node further down has smaller y values.
 */
#include "engine/Controls.h"
#include "engine/StageTest.h"

namespace orv {
namespace {

using testing::HasSubstr;
using TemplateTest = StageTest;

struct Ware {
    int Id = 0;
    std::vector<float> Prices;
};
// The field names in the XML's Data element are matched through this description; a field added to
// the struct has to be listed here too.
BOOST_DESCRIBE_STRUCT(Ware, (), (Id, Prices))

struct TestCell : Behaviour {
    BIND_MEMBERS(Behaviour, m_label)
    Text* m_label{};
};
REGISTER_BEHAVIOUR(TestCell);

struct TestShelf : Behaviour {
    BIND_MEMBERS(Behaviour, m_cells, m_label, m_delay, m_wares)
    std::vector<TestCell*> m_cells;
    Text* m_label{};
    float m_delay = 1;
    std::vector<Ware> m_wares;
};
REGISTER_BEHAVIOUR(TestShelf);

TEST_F(TemplateTest, BindsMembersByName) {
    const TestShelf& shelf = Build(R"(
        <TestShelf m_delay="0.25">
          <Data member="m_wares" Id="7" Prices="1 2.5"/>
          <TestCell name="m_cells" each="a:x b:y"><Text name="m_label" text="${n}${item}${item1}"/></TestCell>
          <Text name="m_label" text="own" color="@gold"/>
        </TestShelf>)")
                                 .Require<TestShelf>();
    ASSERT_EQ(shelf.m_cells.size(), 2);
    // The second entry, "b:y", is split at its colon: ${n} counts from one and gives 2, ${item}
    // gives b and ${item1} gives y.
    EXPECT_EQ(shelf.m_cells[1]->m_label->GetText(), "2by");
    EXPECT_EQ(shelf.m_label->GetText(), "own");
    EXPECT_EQ(shelf.m_label->GetColor(), ThemeColor("gold"));
    EXPECT_EQ(shelf.m_delay, 0.25f);
    EXPECT_THAT(At(shelf.m_wares, 0).Prices, testing::ElementsAre(1, 2.5));
}

TEST_F(TemplateTest, FaultsNameTheirPlaceAndLeaveNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Node>\n<TestCell/></Node>", ".xml:2: <TestCell>: no node is named 'm_label'"},
        {"<TestCell><Node name='m_label'/></TestCell>", "'m_label' is no Text"},
        {"<Text colour='#ffffff'/>", "unknown attribute 'colour'"},
        {"<Image sprite='Common/Nothing'/>", "no sprite 'Common/Nothing'"},
        {"<Image sprite='../../x/y'/>", "missing"},
        {"<Gadget/>", "'Gadget' is no widget or behaviour"},
        {"<IconButton/>", "'icon' is missing"},
        {"<Node size='wide'/>", "size: 'wide' is not a number"},
        {"<Node>\n\n<Node></Nod>", ".xml:3"},
    };
    for (const auto& [xml, message] : cases) {
        EXPECT_THAT([&] { Build(xml); }, testing::ThrowsMessage<Error>(HasSubstr(message)));
        // A tree that fails halfway must not stay on the screen, and the next case relies on
        // starting with none.
        EXPECT_TRUE(stage.Screen().Children().empty());
    }
}

TEST_F(TemplateTest, LayoutSkipsHiddenChildrenAndFitsTheRest) {
    Node& column = Build(R"(
        <Node rect="10 20 300 0" layout="column" padding="10" gap="5">
          <Node name="Row" layout="row" gap="10"><Node size="100 40"/><Node name="Rest" size="0 20" grow="1"/></Node>
          <Text name="Words" font="20" lineHeight="1.5"/>
          <Node name="Grid" layout="grid" cell="80" gap="10"><Node name="Cell${n}" repeat="4"/></Node>
        </Node>)");
    column.Child("Words").Require<Text>().SetText("一二三四五六七八九十<color=#FF0000>一二三四</color>，五");
    // The column's top is at 1260, so its row spans 1210 to 1250 inside the padding, and Rest, 20
    // high, sits in the middle of that. It starts at 10 + 10 + 100 + 10 = 130 and grows to the
    // right padding at 300.
    EXPECT_EQ(RectOf(column.Child("Row/Rest")), (Rect{{130, 1220}, {300, 1240}}));
    EXPECT_EQ(RectOf(column.Child("Words")).Size(), (Vec2{280, 60}));
    // Two text lines of 20 * 1.5 make 60; three cells of 80 fit in 280, so four cells take two
    // rows, 80 + 10 + 80 = 170.
    EXPECT_EQ(RectOf(column).Size().y, 10 + 40 + 5 + 60 + 5 + 170 + 10);

    column.Child("Words").SetActive(false);
    column.Child("Grid/Cell2").SetActive(false);
    // The hidden text takes its gap with it and three cells fill one row: 10 + 40 + 5 + 80 + 10 =
    // 145. The top edge stays where it was.
    EXPECT_EQ(RectOf(column), (Rect{{10, 1260 - 145}, {310, 1260}}));
}

TEST_F(TemplateTest, TextShrinksToItsBoxAndOwnsUpWhenItCannot) {
    Text& text = Build(R"(<Text size="120 24" font="22"/>)").Require<Text>();
    text.SetText("9,223,372,036,854");
    EXPECT_FALSE(text.Overflows());
    EXPECT_FALSE(text.HasMissingGlyph());
    text.SetText("很长很长很长很长很长很长很长很长很长很长很长很长\U0001F600");
    EXPECT_TRUE(text.Overflows());
    EXPECT_TRUE(text.HasMissingGlyph());
}

}  // namespace
}  // namespace orv
