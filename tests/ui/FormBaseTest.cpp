/*
 * Checks how forms open, stack, fade and close, how a common button answers the pointer, and how
 * music and volumes behave. The fixture's Boot writes small layouts and two data tables as
 * content, so a test starts with three forms that can be opened and one tune. Tests act through
 * the extension helpers, let time pass with Step or Wait, then read nodes, recorded events and the
 * log. A table's text is written before it is loaded, and a form is looked up only after a step
 * has followed its opening.
 */
#include "common/SoundExtension.h"
#include "common/UIExtension.h"
#include "data/DataTableExtension.h"
#include "data/UIFormId.h"
#include "engine/Binder.h"
#include "engine/Stage.h"
#include "engine/Template.h"
#include "events/FlowEvents.h"
#include "framework/BaseComponent.h"
#include "framework/SettingComponent.h"
#include "framework/SoundComponent.h"
#include "framework/UIComponent.h"
#include "shell/UIAutoFillAdaptationComponent.h"
#include "support/FrameworkTest.h"
#include "ui/UGuiForm.h"

namespace orv {
namespace {

class BareForm : public UGuiForm {};
REGISTER_BEHAVIOUR(BareForm);

class FormBaseTest : public FrameworkTest {
protected:
    void Boot(Node& entry) override {
        entry.Add<UIAutoFillAdaptationComponent>();
        UIComponent::Instance().AddUIGroup("Middle", 1);
        SoundComponent::Instance().AddSoundGroup("Music", {.Voices = 2});
        m_content.Write("Assets/GameMain/UI/UIForms/Town/SmithyUIForm.xml", R"(<Form class="BareForm"/>)");
        m_content.Write("Assets/GameMain/UI/UIForms/TipUIForm.xml", R"(<Form class="BareForm"/>)");
        m_content.Write("Assets/GameMain/UI/UIForms/Town/GroceriesUIForm.xml", R"(
            <Form class="BareForm" order="5">
              <Node name="Inner" order="7"/>
              <Node name="Hidden" active="false" order="30"><Node name="Deep" order="2"/></Node>
            </Form>)");
        m_content.Write("Assets/GameMain/Music/Tune.mp3", "");
        // The first flag decides whether a form may be open twice: Smithy has False and its second
        // opening is refused, while Tip has True and stacks upon itself.
        Load("UIForm",
             "\t13\t\tTown/SmithyUIForm\tMiddle\tFalse\tFalse\n\t3\t\tTipUIForm\tMiddle\tTrue\tFalse\n"
             "\t12\t\tTown/GroceriesUIForm\tMiddle\tFalse\tFalse\n");
        Load("Music", "\t1\t\tTune\n");
    }

    void Load(const std::string& table, std::string_view rows) {
        m_content.Write(table, rows);
        DataTableExtension::LoadDataTable(table, table, {});
    }

    UGuiForm& Open(UIFormId id) {
        // value() needs an accepted opening, so tests that expect a refusal call OpenUIForm
        // directly.
        const int serialId = UIExtension::OpenUIForm(id).value();
        Step();
        return dynamic_cast<UGuiForm&>(*UIComponent::Instance().GetUIForm(serialId));
    }
};

TEST_F(FormBaseTest, OpeningIsAnnouncedEvenWhenRefusedAndFormsStackInOrder) {
    Heard<ReadyOpenUIFormEventArgs> ready;
    const UGuiForm& smithy = Open(UIFormId::SmithyUIForm);
    EXPECT_FALSE(UIExtension::OpenUIForm(UIFormId::SmithyUIForm));
    // No row was loaded for DialogForm, so this refusal comes from the table, the one before it
    // from the form already being open.
    EXPECT_FALSE(UIExtension::OpenUIForm(UIFormId::DialogForm));

    ASSERT_EQ(ready.Records.size(), 3u);
    EXPECT_EQ(ready.Records[0].UIFormSeralId, smithy.SerialId());
    EXPECT_FALSE(ready.Records[1].UIFormSeralId);
    EXPECT_TRUE(m_log.Has("Can not load UI form '1' from data table."));
    EXPECT_EQ(smithy.MyUIFormId, UIFormId::SmithyUIForm);
    EXPECT_EQ(smithy.GetNode().Alpha(), 1);
    // Smithy holds the first place, so the two tips take the second and third: 1000 + 2 × 100,
    // then 1000 + 3 × 100.
    EXPECT_EQ(Open(UIFormId::TipUIForm).Depth(), 1200);
    EXPECT_EQ(Open(UIFormId::TipUIForm).Depth(), 1300);
}

TEST_F(FormBaseTest, EveryNodeOfAFormMovesByTheDeltaOfEachDepthChange) {
    // A node's order is relative to its parent, so the orders up to the root must be summed.
    const auto drawnAt = [](const Node& node) {
        int order = 0;
        for (const Node* each = &node; each; each = each->Parent()) order += each->Order();
        return order;
    };
    UGuiForm& smithy = Open(UIFormId::SmithyUIForm);
    const UGuiForm& form = Open(UIFormId::GroceriesUIForm);
    const Node* inner = form.GetNode().FindDescendant("Inner");
    ASSERT_TRUE(inner);
    // Made at its group's 1000 plus its own 5, then raised to the second place: 1000 + 2 × 100 + 5.
    EXPECT_EQ(form.Depth(), 1205);
    EXPECT_EQ(drawnAt(*inner), 1000 + 5 + 7 + 200);
    // The cached depth is that of the highest node, inactive ones included: Hidden's 30 and Deep's
    // 2 make 1237.
    EXPECT_EQ(form.CachedDepth, 1205 + 30 + 2);

    UIExtension::CloseUIForm(smithy);
    Step();
    EXPECT_EQ(form.Depth(), 1105);
    EXPECT_EQ(drawnAt(*inner), 1000 + 5 + 7 + 200 - 100);
    EXPECT_EQ(form.CachedDepth, 1105 + 30 + 2);
}

TEST_F(FormBaseTest, AFadedCloseEndsEvenInAHeldGameAndAShutDownIsNotAnnounced) {
    UGuiForm& form = Open(UIFormId::SmithyUIForm);
    Heard<CloseMyUIFormSuccessEventArgs> closed;
    // Game time stands still from here, so the fade can end only if it does not depend on the
    // game's speed.
    BaseComponent::Instance().SetGameSpeed(0);
    form.Close();
    Step(2);
    EXPECT_TRUE(form.IsOpen() && form.GetNode().Child("m_goBottomMask").IsActive());
    Wait(0.2f);
    EXPECT_EQ(closed.Records.size(), 1u);

    // The closed form is used again as the same object, so its faded alpha and its active mask
    // must be reset on opening.
    EXPECT_EQ(&Open(UIFormId::SmithyUIForm), &form);
    EXPECT_EQ(form.GetNode().Alpha(), 1);
    EXPECT_FALSE(form.GetNode().Child("m_goBottomMask").IsActive());
    m_application.reset();
    EXPECT_EQ(closed.Records.size(), 1u);
}

TEST_F(FormBaseTest, ACommonButtonFadesUnderThePointerAndRecoversWhenHidden) {
    m_content.Write("Hover.xml", R"(<CommonButton size="100 100"/>)");
    Node& button = Instantiate("Hover.xml", Stage::Current().Screen());
    Input& input = Stage::Current().GetInput();
    input.MovePointer(ScreenSize / 2);
    Wait(0.4f);
    EXPECT_EQ(button.Alpha(), 0.7f);
    // Only the primary button counts as a press; the secondary one leaves the hover's 0.7.
    input.PressPointer(PointerButton::Secondary);
    EXPECT_EQ(button.Alpha(), 0.7f);
    input.ReleasePointer(PointerButton::Secondary);
    input.PressPointer();
    EXPECT_EQ(button.Alpha(), 0.6f);
    button.SetActive(false);
    EXPECT_EQ(button.Alpha(), 1);
}

TEST_F(FormBaseTest, MusicCrossFadesAndVolumesAreStored) {
    SoundExtension::SetVolume("Music", 0.5f);
    EXPECT_EQ(SettingComponent::Instance().GetFloat("Setting.MusicVolume"), 0.5f);
    const int old = SoundExtension::PlayMusic(1).value();
    Wait(1);
    const int next = SoundExtension::PlayMusic(1).value();
    // A fifth of a one-second fade has passed: the old tune is at 0.5 × 0.8 = 0.4, the new one at
    // 0.5 × 0.2 = 0.1.
    Wait(0.2f);
    EXPECT_NEAR(SoundComponent::Instance().CurrentVolume(old).value(), 0.4f, 0.01f);
    EXPECT_NEAR(SoundComponent::Instance().CurrentVolume(next).value(), 0.1f, 0.01f);

    EXPECT_FALSE(SoundExtension::PlayUISound(UISoundID::Null));
    EXPECT_TRUE(m_log.Has("Can not load UI sound 'Null' from data table."));
    EXPECT_EQ(SoundExtension::GetVolume(""), 0);
    EXPECT_TRUE(m_log.Has("Sound group is invalid."));
}

}  // namespace
}  // namespace orv
