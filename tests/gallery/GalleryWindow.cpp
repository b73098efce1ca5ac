// Shows the window with one of every control in a real window, so that a test can work it with a real pointer and
// keyboard. It prints where each named control lies, in screen units, whenever a new one comes into view, and then one
// line for each thing that a control reports. Closing the window ends it.
#include <cmath>
#include <iostream>
#include <set>
#include <string>
#include <thread>

#include "engine/Assets.h"
#include "engine/Controls.h"
#include "engine/Display.h"
#include "engine/Format.h"
#include "engine/Gallery.h"
#include "engine/Stage.h"
#include "engine/Template.h"
#include "engine/controls/Dropdown.h"
#include "engine/controls/InputField.h"
#include "engine/controls/ScrollView.h"
#include "engine/controls/Slider.h"
#include "support/TemporaryFolder.h"

namespace orv {
namespace {

void Say(const std::string& line) { std::cout << line << std::endl; }

void Listen(Node& form) {
    const auto named = [&](std::string_view name) -> Node& { return *form.FindDescendant(name); };
    for (const char* name : {"Button", "Off", "Row1", "Row10"})
        named(name).Require<Button>().Clicked.Add([name = std::string(name)] { Say("clicked " + name); });
    named("Toggle").Require<Toggle>().ValueChanged.Add([](bool on) { Say(Format("toggle {0}", on ? 1 : 0)); });
    named("Slider").Require<Slider>().ValueChanged.Add(
        [](float value) { Say(Format("slider {0}", std::lround(value))); });
    Dropdown& dropdown = named("Dropdown").Require<Dropdown>();
    dropdown.SetOptions({"甲", "乙", "丙"});
    dropdown.ValueChanged.Add([](int value) { Say(Format("dropdown {0}", value)); });
    named("Field").Require<InputField>().EndEdit.Add([](const std::string& text) { Say("field " + text); });
    named("Scroll").Require<ScrollView>().ValueChanged.Add(
        [](float value) { Say(Format("scroll {0}", std::lround(value * 100))); });
}

/// Names every named node that has come into view since the last call.
void ReportPlaces(const Node& node, std::set<std::string>& reported) {
    if (!node.IsActive()) return;
    if (!node.Name().empty() && reported.insert(node.Name()).second) {
        const Rect place = node.ScreenRect();
        Say(Format("place {0} {1} {2} {3} {4}", node.Name(), std::lround(place.min.x), std::lround(place.min.y),
                   std::lround(place.Size().x), std::lround(place.Size().y)));
    }
    for (const Node* child : node.Children()) ReportPlaces(*child, reported);
}

int Run() {
    const TemporaryFolder folder;
    Assets::SetRoots({folder.Path(), Assets::PackageRoot()});
    folder.Write("Gallery.xml", Gallery);
    const std::unique_ptr<Display> display = Display::OpenWindow("控件");
    Stage stage;
    Node& form = Instantiate("Gallery.xml", stage.Screen());
    Listen(form);
    std::set<std::string> reported;
    for (;;) {
        for (const Display::Notice notice : display->PumpEvents(stage))
            if (notice == Display::Notice::CloseRequested) return 0;
        stage.Step(1 / 60.f);
        stage.UpdateLayout();
        ReportPlaces(form, reported);
        display->Draw(stage);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
}

}  // namespace
}  // namespace orv

int main() {
    try {
        return orv::Run();
    } catch (const std::exception& problem) {
        std::cerr << problem.what() << '\n';
        return 1;
    }
}
