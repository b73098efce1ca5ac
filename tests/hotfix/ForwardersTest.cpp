/*
 * Checks that what happens to entities, forms, buttons, sliders, switches and colliders arrives as
 * method calls on Lua types. A test usually defines its types with Spy, which notes the calls made
 * on them, then shows a template whose m_hotFixTypeName names such a type, and drives it by
 * pointer, tap, drag or movement. The notes are compared in order, so an extra, lost or misplaced
 * call fails the test.
 */
#include "engine/Stage.h"
#include "engine/Template.h"
#include "engine/controls/Slider.h"
#include "framework/UIComponent.h"
#include "hotfix/HotFixUGuiForm.h"
#include "hotfix/InputForwarders.h"
#include "hotfix/ScriptTest.h"

namespace orv {
namespace {

class Forwarders : public ScriptTest {
protected:
    /// On top of the login screen.
    Node& Put(std::string_view xml) {
        const std::string asset = Format("Test{0}.xml", ++m_templates);
        m_scratch.Write(asset, xml);
        Node& node = Instantiate(asset, Stage::Current().Screen());
        node.SetOrder(9000);
        return node;
    }

    static Input& Pointer() { return Stage::Current().GetInput(); }

private:
    // Static, so the numbers run on from test to test and no two templates share a name:
    // Test1.xml, then Test2.xml.
    static inline int m_templates = 0;
};

TEST_F(Forwarders, EntitiesOfOneTypeShareAnInstanceAndEachShowBringsItsOwnData) {
    m_scratch.Write("Wisp.xml", "<Node/>");
    // count is kept in self, so reaching 2 with the second entity shows that both work on one
    // instance. Lived is a global through which a later script can see that OnUpdate ran with a
    // time above zero.
    RunScript(R"(
        local Wisp = Spy("Wisp", "OnShow", "OnHide", "OnAttached", "OnDetachFrom")
        function Wisp:OnInit(_, entity) self.count = (self.count or 0) + 1 Note("OnInit", self.count) end
        function Wisp:OnUpdate(seconds, realSeconds) Lived = seconds end
        function Show(data) return MyGameEntry.Entity.ShowHotFixEntity("Wisp", "Wisp.xml", "Effect", {x = 1}, data) end
        First, Second = Show("a"), Show("b"))");
    Game().Wait(0.1f);
    EXPECT_THAT(TakeNotes(), ElementsAre("OnInit 1", "OnShow a", "OnInit 2", "OnShow b"));

    RunScript(R"(
        assert(Lived > 0)
        MyGameEntry.Entity.AttachEntity(Second, First, "tied")
        MyGameEntry.Entity.DetachEntity(Second, "freed")
        MyGameEntry.Entity.HideEntity(First, "bye"))");
    // Lets the hiding finish before the next Show, which then brings "OnShow c" without a third
    // OnInit.
    Game().Wait(0.1f);
    RunScript("Show('c')");
    // Note strips a node's name down to its letters, so both entities read as Entity.
    EXPECT_THAT(TakeNotes(),
                ElementsAre("OnAttached Entity Entity tied", "OnDetachFrom Entity freed", "OnHide bye", "OnShow c"));
}

TEST_F(Forwarders, AScriptFormFindsItsControlsAndWorksAgainWhenReopened) {
    // Two buttons share the name "ok", and the first entry wins: the click handler lands on Done.
    // The text list is searched apart from the buttons, so it can use "ok" again. Case counts,
    // which is why GetButton finds nothing for "OK".
    m_scratch.Write("Greeter.xml", R"(
        <Form class="HotFixUGuiForm" m_hotFixTypeName="Greeter">
          <Data member="m_buttonList" m_name="ok" Target="Done"/>
          <Data member="m_buttonList" m_name="ok" Target="Other"/>
          <Data member="m_textList" m_name="ok" Target="Words"/>
          <Data member="m_textureList" m_name="coin" Target="Common/IconGold"/>
          <TextButton name="Done" label="Words"/>
          <TextButton name="Other" pos="0 100"/>
        </Form>)");
    RunScript(R"(
        local Greeter = Spy("Greeter", "OnClose", "OnReveal", "InternalSetVisible")
        function Greeter:OnInit(_, form)
          self.form = form
          HotFixUITools.GetButton(form, "ok").Target:OnClick(function() form:Close(true) end)
          Note("OnInit", HotFixUITools.GetButton(form, "OK"), HotFixUITools.GetTexture(form, "coin").Target)
        end
        function Greeter:OnOpen(name) HotFixUITools.GetText(self.form, "ok").Target:SetText("Hello, " .. name) end)");
    for (const std::string name : {"Ada", "Bob"}) {
        RunScript("MyGameEntry.UI.OpenUIForm('Greeter.xml', 'Popup', false, '" + name + "')");
        Game().Until("Greeter");
        EXPECT_THAT(Game().TextOf("Words"), HasSubstr("Hello, " + name));
        Game().Tap("Done");
        Game().Wait(0.1f);
    }
    // OnInit appears once for two openings: the second reuses the form, and self.form from the
    // first is still there for OnOpen. Hiding comes before OnClose both times.
    EXPECT_THAT(TakeNotes(), ElementsAre("OnInit nil native", "InternalSetVisible true", "OnReveal",
                                         "InternalSetVisible false", "OnClose nil", "InternalSetVisible true",
                                         "OnReveal", "InternalSetVisible false", "OnClose nil"));
}

TEST_F(Forwarders, ABareFormGetsItsTypeOnce) {
    m_scratch.Write("Bare.xml", R"(<Form class="HotFixUGuiForm"/>)");
    RunScript(R"(Spy("Late", "OnInit", "OnOpen", "OnRefocus"))");
    MyGameEntry::UI->OpenUIForm("Bare.xml", "Popup");
    auto& form = Game().Until("Bare").Require<HotFixUGuiForm>();
    // The second call brings neither another OnInit nor another OnOpen.
    for (int i = 0; i < 2; ++i) form.OnHotfixInit("Late", HotFixUIFormData{5});
    EXPECT_THAT(TakeNotes(), ElementsAre("OnInit 5 Bare", "OnOpen 5", "OnRefocus nil"));
}

TEST_F(Forwarders, TheCommonButtonDimsAndTakesAClickOfAnyButton) {
    RunScript(R"(Spy("Knob", "OnEnterButton", "OnExitButton", "OnClickedButton"))");
    Node& button = Put(R"(<HotFixCommonButton name="Knob" m_hotFixTypeName="Knob" size="100"/>)");
    Pointer().MovePointer(button.WorldPosition());
    // Long enough for the fade on hovering to have reached 0.7.
    Game().Wait(0.4f);
    EXPECT_FLOAT_EQ(button.Alpha(), 0.7f);
    // A secondary press leaves the alpha at its hover value, and a primary one dims it further to
    // 0.6; both count as clicks for the script.
    for (const auto& [pressed, alpha] : {std::pair{PointerButton::Secondary, 0.7f}, {PointerButton::Primary, 0.6f}}) {
        Pointer().PressPointer(pressed);
        EXPECT_FLOAT_EQ(button.Alpha(), alpha);
        Pointer().ReleasePointer(pressed);
    }
    Pointer().MovePointer({});
    Game().Wait(0.1f);
    // Switching the node off has to restore full alpha immediately, as no Wait comes before the
    // check.
    button.SetActive(false);
    EXPECT_EQ(button.Alpha(), 1);
    EXPECT_THAT(TakeNotes(),
                ElementsAre("OnEnterButton Knob", "OnClickedButton Knob", "OnClickedButton Knob", "OnExitButton Knob"));
}

TEST_F(Forwarders, OnlyTheButtonToleratesATypeThatIsNotLoaded) {
    // The button merely logs the missing type, and its native click handlers still run. The event
    // tools below report an error that names the type in full.
    Node& button = Put(R"(<HotFixCommonButton name="Lost" m_hotFixTypeName="Nobody" size="100"/>)");
    int clicks = 0;
    button.Require<HotFixCommonButton>().m_OnClickButton.Add([&] { ++clicks; });
    Game().Tap(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Game().Logged().Has("NNN    Lost  m_hotFixTypeName:Nobody"));

    Game().Tap(Put(R"(<HotFixUIEventTools m_hotFixTypeName="Nobody" size="100"/>)"));
    EXPECT_EQ(Game().Logged().TakeErrors("HotFix_Project.Nobody"), 1u);
}

TEST_F(Forwarders, ValuesAndGesturesArriveUnlessTheirFlagIsOff) {
    RunScript(R"(
        Spy("Values", "OnSliderValueChanged", "OnToggleValueChanged")
        Spy("Gestures", "OnPointerDown", "OnBeginDrag", "OnEndDrag", "OnMouseDown", "OnMouseUp", "OnMouseUpAsButton"))");
    // Pad switches its down event off for the script, yet the native m_OnDown still fires; its
    // drag events need no flag. Rock works the other way round: OnMouseDown and OnMouseUp are
    // spied on but stay silent, since only m_enableMouseUpAsButton is set.
    Node& panel = Put(R"(
        <Node stretch="0">
          <Slider name="Volume" class="HotFixSliderEvent" m_hotFixTypeName="Values" size="200 44"/>
          <Switch name="Lamp" control="Toggle HotFixToggleEvent" m_hotFixTypeName="Values" pos="0 100"/>
          <HotFixUIEventTools name="Pad" m_hotFixTypeName="Gestures" m_enableHotFixOnDown="false" size="80" pos="0 200"/>
          <HotFixEntityMouseEvent name="Rock" m_hotFixTypeName="Gestures" m_enableMouseUpAsButton="true" size="80" pos="0 300"/>
        </Node>)");
    int presses = 0;
    panel.Child("Pad").Require<HotFixUIEventTools>().m_OnDown.Add([&] { ++presses; });
    panel.Child("Volume").Require<Slider>().SetValue(0.5f);
    Game().Tap("Lamp");
    Game().Drag("Pad", 30, 0);
    Game().Tap("Rock");
    EXPECT_EQ(presses, 1);
    EXPECT_THAT(TakeNotes(), ElementsAre("OnSliderValueChanged 0.5 Volume", "OnToggleValueChanged true Lamp",
                                         "OnBeginDrag Pad table", "OnEndDrag Pad table", "OnMouseUpAsButton Rock"));
}

TEST_F(Forwarders, OverlapsArriveAsTriggersWhileTheyLast) {
    RunScript(R"(Spy("Trap", "OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D", "OnTriggerEnter"))");
    // Both colliders start at the same place and so overlap at once. Mouse names the same type but
    // sets no flags, so no note has it as the receiver.
    Node& field = Put(R"(
        <Node>
          <Collider name="Trap" class="HotFixUIPhysic" m_hotFixTypeName="Trap" box="10" probe="true"
                    m_enableTriggerEnter2D="true" m_enableTriggerStay2D="true" m_enableTriggerExit2D="true"/>
          <Collider name="Mouse" class="HotFixEntityPhysic" m_hotFixTypeName="Trap" box="10"/>
        </Node>)");
    Game().Wait(0.1f);
    field.Child("Mouse").SetPosition({100, 0});
    Game().Wait(0.1f);
    std::vector<std::string> notes = TakeNotes();
    // OnTriggerStay2D repeats while the overlap lasts, a number of times that depends on the
    // frames; dropping adjacent repeats leaves one note per phase.
    notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
    EXPECT_THAT(notes,
                ElementsAre("OnTriggerEnter2D Trap Mouse", "OnTriggerStay2D Trap Mouse", "OnTriggerExit2D Trap Mouse"));
}

}  // namespace
}  // namespace orv
