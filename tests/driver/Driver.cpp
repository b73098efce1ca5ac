/*
 * Runs the game frame by frame for a test and plays it through its own input. The wall clock is
 * overridden and computed from the number of frames that Step has counted, so game time does not
 * depend on how fast the machine is. Names are turned into nodes by Matches, which sees only what
 * is shown at that moment. Taps, holds and drags start with Press, which refuses a covered node,
 * and end with Release; each of the two runs a frame so that the game can react. The clock's
 * override outlives a call, so it has to be removed when the driver goes.
 */
#include "driver/Driver.h"

#include <random>

#include "common/MyGameEntry.h"
#include "engine/Containers.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Stage.h"
#include "engine/controls/ScrollView.h"
#include "engine/controls/Text.h"
#include "events/FlowEvents.h"
#include "framework/LocalizationComponent.h"
#include "framework/SettingComponent.h"

namespace orv {
namespace {

// Half a millisecond is added so that the float product rounds to the nearest whole one: 0.02 s
// gives 20 ms.
constexpr std::chrono::milliseconds FrameTime(ToInt(Driver::FrameSeconds * 1000 + 0.5f));
constexpr int DragFrames = 10;

Input& Finger() { return Stage::Current().GetInput(); }

// Rounded to the nearest frame: 1 s is 50 frames, and 0.005 s is none.
int FramesIn(float seconds) { return ToInt(static_cast<double>(seconds) / Driver::FrameSeconds + 0.5); }

// Climbs from the parent and strikes off the names from last to first, passing over nodes that do
// not match. For "A/B/C" the names are A and B: B may be any number of levels above C, and A any
// number above B. With no names every node passes.
bool HasAncestors(const Node& node, std::span<const std::string_view> names) {
    for (const Node* above = node.Parent(); above && !names.empty(); above = above->Parent()) {
        if (above->Name() == names.back()) names = names.first(names.size() - 1);
    }
    return names.empty();
}

// Resolves the last index first and the part before it by recursion. "List/Item[2]/m_btn" finds
// all of "List/Item", takes the third, then keeps those matches of "m_btn" that lie inside it. An
// index past the end gives no match and does not throw, so a wait can go on asking until the item
// appears.
std::vector<Node*> Matches(std::string_view path) {
    std::vector<Node*> found;
    if (const std::size_t close = path.rfind(']'); close != path.npos) {
        const std::size_t open = path.rfind('[', close);
        const auto index = open == path.npos ? std::nullopt : ParseInt(path.substr(open + 1, close - open - 1));
        if (!index) Fail("'{0}' has no number between its brackets.", path);
        const std::vector<Node*> all = Matches(path.substr(0, open));
        if (!HasIndex(all, *index)) return {};
        if (close + 1 == path.size()) return {all[*index]};
        // Skips the bracket and the slash after it.
        found = Matches(path.substr(close + 2));
        std::erase_if(found, [&](const Node* node) { return !node->IsInside(*all[*index]); });
        return found;
    }
    std::vector<std::string_view> steps = Split(path, '/');
    const std::string_view name = steps.back();
    steps.pop_back();
    VisitStage([&](Node& node, int) {
        if (node.Name() == name && HasAncestors(node, steps)) found.push_back(&node);
    });
    return found;
}

// The layout is brought up to date first, as a node may have moved since the last frame.
Vec2 CentreOf(const Node& node) {
    Stage::Current().UpdateLayout();
    return node.ScreenRect().Center();
}

}  // namespace

Driver::Driver(DriverOptions options) {
    // Drops any override still in force, so that Now below reads the real clock.
    WallClock::Override(nullptr);
    m_launchTime = options.Now.value_or(WallClock::Now());
    Random::Seed(options.Seed.value_or(std::random_device()()));
    LocalizationComponent::MissingKeys().clear();
    options.Launch.Headless = true;
    m_display = options.Window ? Display::OpenWindow("Orvanthe") : Display::Offscreen();

    // Set before the application is made, so that the boot already sees the virtual time. 50
    // frames after the launch it stands one second later.
    WallClock::Override([this] { return m_launchTime + m_frames * FrameTime; });
    try {
        m_application.emplace(options.Launch, options.Boot ? options.Boot : MyGameEntry::Boot);
        Step();
    } catch (...) {
        // A constructor that throws runs no destructor, and the clock would keep a function that
        // points to a dead driver.
        WallClock::Override(nullptr);
        throw;
    }
}

Driver::~Driver() {
    // The application goes first, while the clock that it may read still works.
    m_application.reset();
    WallClock::Override(nullptr);
}

void Driver::RequireRunning() const {
    if (!IsRunning()) Fail("The game has quit. {0}", m_application->Failure());
}

void Driver::Step(float seconds) {
    RequireRunning();
    // Counted before the application steps, so the frame already sees its own time.
    ++m_frames;
    m_application->Step(seconds);
    // A window lays out every frame in order to draw, and the game may read the sizes.
    if (!IsRunning()) return;
    Stage::Current().UpdateLayout();
    // Counted from the launch and not from the call of Watch: with a look every 50 frames, set at
    // frame 30, the first comes at frame 50.
    if (m_look && m_frames % m_lookFrames == 0) m_look();
}

void Driver::Watch(float seconds, std::function<void()> look) {
    m_look = std::move(look);
    // At least 1, since Step divides by it.
    m_lookFrames = std::max(1, FramesIn(seconds));
}

void Driver::Wait(float seconds) {
    for (int frames = FramesIn(seconds); frames > 0 && IsRunning(); --frames) Step();
}

// The condition is tested before the first frame and after the last, so 0 seconds tests it once
// and runs nothing. If the game quits meanwhile, the next Step throws.
bool Driver::WaitFor(const std::function<bool()>& condition, float seconds) {
    for (int frames = FramesIn(seconds); !condition(); --frames) {
        if (frames == 0) return false;
        Step();
    }
    return true;
}

Node& Driver::Until(std::string_view node, float seconds) {
    if (!WaitFor([&] { return Find(node); }, seconds)) Fail("'{0}' did not appear within {1} s.", node, seconds);
    return Require(node);
}

std::vector<Node*> Driver::FindAll(std::string_view node) const {
    RequireRunning();
    return Matches(node);
}

Node* Driver::Find(std::string_view node) const {
    const std::vector<Node*> all = FindAll(node);
    return all.empty() ? nullptr : all.front();
}

Node& Driver::Require(std::string_view node) const {
    Node* found = Find(node);
    if (!found) Fail("'{0}' is not visible.", node);
    return *found;
}

std::string Driver::TextOf(std::string_view node) const {
    std::vector<std::string> texts;
    VisitVisible(Require(node), [&](const Node& each, int) {
        if (const Text* text = each.Get<Text>(); text && !text->GetText().empty()) texts.push_back(text->PlainText());
    });
    return Join(texts, "\n");
}

// The hit counts if it lies within the node, or if it is the nearest hit target at or above the
// node. A panel drawn over the node is neither, so it makes the answer false.
bool Driver::CanTap(const Node& node) const {
    const Node* hit = Finger().HitTest(CentreOf(node));
    // A label or an icon is tapped through the control that it lies on.
    const Node* catcher = &node;
    while (catcher && !catcher->IsHitTarget()) catcher = catcher->Parent();
    return hit && (hit->IsInside(node) || hit == catcher);
}

Node& Driver::Reachable(std::string_view node) const {
    for (Node* match : FindAll(node)) {
        if (CanTap(*match)) return *match;
    }
    // No match can be reached. The first visible one is returned all the same, so that Press can
    // name what covers it; with no match at all Require throws.
    return Require(node);
}

// Leaves the pointer down, so each call needs a Release after it. The node is not used once the
// frame has run, as the press may have changed the stage.
Vec2 Driver::Press(const Node& node) {
    const Vec2 centre = CentreOf(node);
    if (!CanTap(node)) {
        const Node* hit = Finger().HitTest(centre);
        Fail("The pointer on '{0}' hits {1}.", node.Path(), hit ? Format("'{0}'", hit->Path()) : "nothing");
    }
    if (m_look) m_look();
    Finger().MovePointer(centre);
    Finger().PressPointer();
    Step();
    return centre;
}

void Driver::Release() {
    // The press or a frame after it may have ended the game, which is no error here.
    if (!IsRunning()) return;
    Finger().ReleasePointer();
    Step();
}

void Driver::Hold(const Node& node, float seconds) {
    Press(node);
    Wait(seconds);
    Release();
}

void Driver::Drag(const Node& node, float dx, float dy) {
    const Vec2 start = Press(node);
    for (int frame = 1; frame <= DragFrames && IsRunning(); ++frame) {
        // Each position is reckoned from the start, so no error adds up. The y is negated because
        // the stage's y points up: a drag by 100, 50 stands at +50, -25 after 5 of the 10 frames.
        Finger().MovePointer(start + Vec2{dx, -dy} * (static_cast<float>(frame) / DragFrames));
        Step();
    }
    Release();
}

void Driver::ScrollTo(const Node& node) {
    const ScrollView* list = node.GetInParents<ScrollView>();
    if (!list) return;
    const Rect view = list->GetNode().ScreenRect();
    for (Vec2 centre = CentreOf(node); !view.Contains(centre);) {
        // Behind means to the left in a horizontal list, and above in a vertical one, where y
        // grows upwards.
        const bool isBehind = list->IsHorizontal() ? centre.x < view.Center().x : centre.y > view.Center().y;
        Finger().MovePointer(view.Center());
        Finger().TurnWheel({0, isBehind ? 1.f : -1.f});
        // The list is at its end, or covered.
        if (std::exchange(centre, CentreOf(node)) == CentreOf(node)) return;
    }
}

void Driver::Type(std::string_view text) {
    RequireRunning();
    if (!Finger().Focus()) Fail("No input field has the focus: tap one first.");
    Finger().TypeText(text);
    Step();
}

void Driver::Focus(bool focused) {
    m_application->SetFocus(focused);
    Step();
}

std::string Driver::Tree() const {
    RequireRunning();
    std::string tree;
    VisitStage([&](const Node& node, int depth) {
        const Rect rect = node.ScreenRect();
        // The top edge is measured down from the screen's top: on a screen 1000 high, a rectangle
        // from y 700 to 900 is printed with y 100 and height 200.
        tree += Format("{0}{1} [{2} {3} {4}x{5}]", std::string(2 * depth, ' '), node.Name(), std::lround(rect.min.x),
                       std::lround(ScreenSize.y - rect.max.y), std::lround(rect.Size().x), std::lround(rect.Size().y));
        if (const Text* text = node.Get<Text>()) tree += Format(" \"{0}\"", ReplaceAll(text->PlainText(), "\n", "\\n"));
        tree += '\n';
    });
    return tree;
}

std::string Driver::Dump(std::string_view key) {
    RequireRunning();
    Fire<RequestSaveGameDataFileEventArgs>(true, "dump");
    const std::string* json = MyGameEntry::Setting->GetJson(key);
    if (!json) Fail("The settings store has no entry '{0}'.", key);
    return *json;
}

void Driver::Shot(const std::filesystem::path& file) {
    RequireRunning();
    m_display->SavePng(Stage::Current(), file);
}

void Driver::Quit() {
    // The application is stepped directly, so no frame is counted and the wall clock stands still.
    m_application->Quit();
    m_application->Step(0);
}

std::vector<std::string> Driver::Problems() const {
    std::vector<std::string> problems = m_log.Errors();
    // The reason of an abort goes in front of the logged errors, as the first thing to read.
    if (!m_application->Failure().empty()) problems.insert(problems.begin(), m_application->Failure());
    for (const std::string& key : LocalizationComponent::MissingKeys()) {
        problems.push_back(Format("The dictionary has no key '{0}'.", key));
    }
    return problems;
}

}  // namespace orv
