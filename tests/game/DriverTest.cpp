/*
 * Checks the driver's text commands and its direct calls against a small screen of known layout.
 * The fixture sets its own Boot in the options before the game is first used, so the game comes up
 * with the framework services and Sample.xml. Run passes one command line to the game and returns
 * what it printed. A button press is stored as a number under the setting Tapped, which the dump
 * command reads back, so a test can tell which button was really hit.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "common/MyGameEntry.h"
#include "driver/Commands.h"
#include "engine/Assets.h"
#include "engine/Controls.h"
#include "engine/Stage.h"
#include "engine/Template.h"
#include "framework/DebuggerComponent.h"
#include "framework/LocalizationComponent.h"
#include "framework/Services.h"
#include "framework/SettingComponent.h"
#include "support/GameTest.h"

namespace orv {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// The driver itself, on a small screen of its own in place of the game's.
class DriverTest : public GameTest {
protected:
    // Lid comes after Covered and takes hits, so a tap on Covered lands on Lid. Rows is 900 high
    // in a List of 200, which leaves 700 to scroll.
    DriverTest() {
        m_data.Write("Sample.xml", R"(<Node stretch="0">
            <Node name="Row" repeat="2" anchor="top" pos="0 -${n}00" size="400 60"><TextButton name="Buy"/></Node>
            <TextButton name="Covered" rect="0 400 160 52"/>
            <Image name="Lid" rect="0 380 200 100" hit="true"/>
            <InputField name="Name" rect="0 600 300 50"/>
            <VerticalScroll name="List" rect="0 800 300 200"><Node name="Rows" size="300 900"/></VerticalScroll>
          </Node>)");
        m_options.Boot = [this](Node& entry) {
            // The roots must be set before Instantiate, which looks up Sample.xml in them.
            Assets::SetRoots({m_data.Path(), Assets::PackageRoot()});
            AddFrameworkServices(entry);
            int index = 0;
            for (Button* button : Instantiate("Sample.xml", Stage::Current().Screen()).GetAllInChildren<Button>()) {
                // Buttons are numbered in the order found: Buy in the first row stores 0, in the
                // second 1.
                button->Clicked.Add([number = index++] { MyGameEntry::Setting->SetInt("Tapped", number); });
            }
        };
    }

    std::string Run(std::string_view line) {
        std::ostringstream answers;
        RunCommand(Game(), line, answers);
        return answers.str();
    }
};

TEST_F(DriverTest, InputIsRealAndTimeIsVirtual) {
    Run("tap Sample/Buy");
    EXPECT_EQ(Run("dump Tapped"), "0\n");
    Run("hold Row[1]/Buy 2");
    EXPECT_EQ(Run("dump Tapped"), "1\n");
    Run("tap Name");
    Run("type 勇者 one");
    EXPECT_THAT(Run("tree"), HasSubstr("\"勇者 one\""));

    const float top = Game().Require("Rows").ScreenRect().max.y;
    Run("drag List 0 -80");
    // Of the 80 units dragged, up to 10 may be lost before the list follows.
    EXPECT_GE(Game().Require("Rows").ScreenRect().max.y, top + 70);

    Run("wait 600");
    // 600 virtual seconds are 10 minutes; the earlier commands must together stay under one minute
    // for this to hold.
    EXPECT_EQ(WallClock::ToLocal(WallClock::Now()).Minute, 10);
    Run("shot " + (m_data.Path() / "shot.png").string());
    EXPECT_TRUE(ReadFile(m_data.Path() / "shot.png").value().starts_with("\x89PNG"));
}

TEST_F(DriverTest, ABadCommandSaysWhy) {
    // Each command is paired with a fragment that the message of its exception must contain.
    const std::pair<const char*, const char*> cases[] = {
        {"tap Covered", "hits 'Sample/Lid'"}, {"tap List/Buy", "not visible"},
        {"until Absent 1", "did not appear"}, {"type hello", "focus"},
        {"wait soon", "not a number"},        {"drag List 1", "Usage"},
        {"dump Absent", "no entry"},          {"dance", "no command"},
    };
    for (const auto& [line, reason] : cases) {
        EXPECT_THAT([&] { Run(line); }, ThrowsMessage<std::exception>(HasSubstr(reason))) << line;
    }
}

TEST_F(DriverTest, ErrorLinesAndMissingKeysAreProblems) {
    Game();
    Log::Error("sample error");
    Localize("SampleKey");
    EXPECT_THAT(Game().Problems(), testing::ElementsAre("sample error", HasSubstr("SampleKey")));
    Game().Logged().TakeErrors("sample error");
    // The missing keys are reached without an instance, so they would still be listed for a later
    // test in this process.
    LocalizationComponent::MissingKeys().clear();
}

TEST_F(DriverTest, TheDebuggerOpensIntoItsPages) {
    Game();
    Log::Info("a line to find");
    MyGameEntry::Debugger->SetActiveWindow(true);
    Game().Until("Debugger/Badge");
    Game().Tap("Badge");
    EXPECT_THAT(Game().TextOf("Page"), HasSubstr("a line to find"));
    Game().Tap("Tab1");
    EXPECT_THAT(Game().TextOf("Page"), HasSubstr("Package"));

    MyGameEntry::Debugger->SetActiveWindow(false);
    // The window goes away with the next frame, not within the call.
    Game().Step();
    EXPECT_FALSE(Game().Find("Debugger"));
    // Switched on again some frames later, it shows again.
    Game().Step();
    MyGameEntry::Debugger->SetActiveWindow(true);
    Game().Until("Debugger/Badge");
}

}  // namespace
}  // namespace orv
