/*
 * Opens, covers, pauses, closes and reuses forms, then loads and unloads scenes, checking the
 * order of the hooks through one shared trace. The component creates forms from the class named in
 * their XML, so TracedForm writes each hook to a static string under its node's name, and a test
 * empties that string when it reads it. A form's first opening needs a Step to load, while a
 * pooled one opens at once. What a test wants done inside an opening travels as a Script in the
 * user data.
 */
#include "framework/UIComponent.h"

#include "engine/Binder.h"
#include "framework/SceneComponent.h"
#include "support/FrameworkTest.h"

namespace orv {
namespace {

struct PokeEventArgs : Event<PokeEventArgs> {};
using Script = std::function<void(UIFormLogic&)>;

std::string s_trace;

/// Notes every hook under its node's name, and runs the Script that it is opened with.
class TracedForm : public UIFormLogic {
    void Note(std::string_view hook) { s_trace += Format("{0}.{1} ", GetNode().Name(), hook); }

    void OnInit(const UserData&) override { Note("init"); }
    void OnOpen(const UserData& data) override {
        Note("open");
        if (const Script* script = data.As<Script>()) (*script)(*this);
        // Comes after the script, so a form that has closed itself there still reaches this line.
        // It must hear nothing all the same.
        Subscribe<PokeEventArgs>([this] { Note("poked"); });
    }
    void OnClose(bool isShutdown, const UserData&) override { Note(isShutdown ? "shutdown" : "close"); }
    void OnPause() override { Note("pause"); }
    void OnResume() override { Note("resume"); }
    void OnCover() override { Note("cover"); }
    void OnReveal() override { Note("reveal"); }
};
REGISTER_BEHAVIOUR(TracedForm);

class UIComponentTest : public FrameworkTest {
protected:
    void Boot(Node&) override {
        // The node has no name of its own in the XML, yet the traces show it as A or B, after its
        // asset.
        for (const char* name : {"A.xml", "B.xml"}) m_content.Write(name, R"(<Node class="TracedForm"/>)");
        Forms().AddUIGroup("Main", 0);
        s_trace.clear();
    }

    static UIComponent& Forms() { return UIComponent::Instance(); }
    static std::string TakeTrace() { return std::exchange(s_trace, {}); }
};

TEST_F(UIComponentTest, AFormIsInitialisedOnceAndHearsNothingWhileClosed) {
    const int first = Forms().OpenUIForm("A.xml", "Main");
    EXPECT_TRUE(Forms().IsLoadingUIForm("A.xml"));
    Step();
    const Handle<UIFormLogic> opening = Forms().GetUIForm(first);
    Forms().CloseUIForm(first);
    // The second close finds nothing to do, so the trace holds a single "A.close".
    Forms().CloseUIForm(first);
    Fire<PokeEventArgs>();
    EXPECT_EQ(TakeTrace(), "A.init A.open A.resume A.reveal A.close ");

    // The step makes the closed form reusable. The next opening then needs no step of its own and
    // runs no init.
    Step();
    const int second = Forms().OpenUIForm("A.xml", "Main");
    EXPECT_TRUE(Forms().HasUIForm(second) && !Forms().HasUIForm(first));
    // The pooled form now answers to another id, and the handle from its first opening is empty.
    EXPECT_FALSE(opening);
    Fire<PokeEventArgs>();
    m_application.reset();
    EXPECT_EQ(TakeTrace(), "A.open A.resume A.reveal A.poked A.shutdown ");
}

TEST_F(UIComponentTest, AFormAboveCoversOrPausesThoseBelow) {
    const int below = Forms().OpenUIForm("A.xml", "Main");
    Step();
    TakeTrace();
    const int covering = Forms().OpenUIForm("B.xml", "Main");
    Step();
    Forms().CloseUIForm(covering);
    // The upper form is fully open before the lower one is covered, and closed before the lower
    // one is revealed.
    EXPECT_EQ(TakeTrace(), "B.init B.open B.resume B.reveal A.cover B.close A.reveal ");

    Step();
    // The last argument makes the form pause those below it as well as cover them. Pause comes
    // before cover, and resume before reveal.
    const int pausing = Forms().OpenUIForm("B.xml", "Main", true);
    EXPECT_FALSE(Forms().GetUIForm(below)->IsActive());
    Forms().CloseUIForm(pausing);
    EXPECT_EQ(TakeTrace(), "B.open B.resume B.reveal A.pause A.cover B.close A.resume A.reveal ");
    EXPECT_TRUE(Forms().GetUIForm(below)->IsActive());
}

TEST_F(UIComponentTest, AFormMayCloseInsideItsOwnOpeningAndIsNotReusedInThatFrame) {
    Forms().OpenUIForm("A.xml", "Main", false, Script([](UIFormLogic& form) {
                           Forms().CloseUIForm(form);
                           // The form that has just closed cannot be reused within this frame, so
                           // the same asset has to load again. That is why the trace shows a
                           // second "A.init".
                           EXPECT_TRUE(Forms().IsLoadingUIForm(Forms().OpenUIForm("A.xml", "Main")));
                       }));
    // The first step opens the form that closes itself, and the second opens the one requested
    // from inside it.
    Step(2);
    Fire<PokeEventArgs>();
    EXPECT_EQ(TakeTrace(), "A.init A.open A.close A.init A.open A.resume A.reveal A.poked ");
}

TEST_F(UIComponentTest, AnOpeningThatComesToNothingIsAnnounced) {
    m_content.Write("NoLogic.xml", "<Node/>");
    Heard<OpenUIFormFailureEventArgs> failed;
    Forms().OpenUIForm("A.xml", "Main");
    Forms().CloseAllLoadingUIForms();
    Forms().OpenUIForm("Absent.xml", "Main");
    Forms().OpenUIForm("NoLogic.xml", "Main");
    Step();

    // The cancelled load, the absent file and the form without logic are each announced, but the
    // cancelled one is not logged as an error.
    EXPECT_EQ(failed.Records.size(), 3u);
    EXPECT_EQ(m_log.TakeErrors("Absent.xml") + m_log.TakeErrors("NoLogic.xml"), 2u);
    EXPECT_FALSE(Forms().IsLoadingUIForm("Absent.xml"));
    EXPECT_EQ(TakeTrace(), "");
}

class SceneObject : public GameBehaviour {
    void OnStart() override {
        // Subscribes as late as OnStart, so "loaded" appears only if the scene reports its success
        // after its objects have started.
        Subscribe<LoadSceneSuccessEventArgs>([] { s_trace += "loaded"; });
    }
};
REGISTER_BEHAVIOUR(SceneObject);

TEST_F(UIComponentTest, ASceneReportsOnceItsObjectsListenUnlessItWasUnloaded) {
    for (const char* name : {"Kept.xml", "Dropped.xml"}) m_content.Write(name, "<SceneObject/>");
    Heard<LoadSceneFailureEventArgs> failed;
    SceneComponent& scenes = SceneComponent::Instance();
    for (const char* name : {"Kept.xml", "Dropped.xml", "Absent.xml"}) scenes.LoadScene(name);
    // Unloads a scene whose load has been requested but not finished. It neither loads nor counts
    // as a failure, which leaves the absent scene as the single one.
    scenes.UnloadScene("Dropped.xml");
    Step(3);

    EXPECT_EQ(TakeTrace(), "loaded");
    EXPECT_EQ(failed.Records.size(), 1u);
    EXPECT_EQ(scenes.GetLoadedSceneAssetNames(), std::vector<std::string>{"Kept.xml"});
    const Handle<Node> root = scenes.FindScene("Kept.xml");
    scenes.UnloadScene("Kept.xml");
    // The scene's root is gone as soon as UnloadScene returns, without a step.
    EXPECT_FALSE(root);
}

}  // namespace
}  // namespace orv
