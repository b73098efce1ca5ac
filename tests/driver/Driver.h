#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Display.h"
#include "engine/Node.h"
#include "engine/Stage.h"
#include "engine/Time.h"
#include "framework/Application.h"
#include "support/LogRecorder.h"

namespace orv {

struct DriverOptions {
    LaunchOptions Launch{};
    /// None for a different run each time.
    std::optional<std::uint64_t> Seed{};
    /// The wall clock at launch, which then advances with the run. None for the present.
    std::optional<Instant> Now{};
    /// What to run in place of the game.
    Application::Boot Boot{};
    /// Draws into a real window, which needs a display, in place of a picture in memory.
    bool Window = false;
};

/// Calls `visit(node, depth)` for the node and all below it that are shown and not faded out.
void VisitVisible(Node& node, const auto& visit, int depth = 0) {
    if (!node.IsActive() || node.Alpha() == 0) return;
    visit(node, depth);
    for (Node* child : node.Children()) VisitVisible(*child, visit, depth + 1);
}

/// The same for the whole stage: the screen's nodes before the world's.
void VisitStage(const auto& visit) {
    VisitVisible(Stage::Current().Screen(), visit);
    VisitVisible(Stage::Current().World(), visit);
}

/// Plays the whole real game with no window, on a virtual clock, as fast as the processor allows.
///
/// A node is named by its name or by the end of its path, such as "LoginUIForm/m_btnEnter". Steps of the path may be
/// left out, and "Name[2]" is the third visible match. An action that cannot be done throws.
class Driver {
public:
    static constexpr float FrameSeconds = 0.02f;
    static constexpr float PatienceSeconds = 30;

    /// Launches the game and runs its first frame.
    explicit Driver(DriverOptions options);
    ~Driver();

    void Step() { Step(FrameSeconds); }
    /// A frame of another length, as on a screen of another rate. The wall clock still counts it as one of
    /// FrameSeconds.
    void Step(float seconds);
    /// Calls `look` whenever so much game time has passed, and before each press of the pointer. An empty `look` ends
    /// it. It must leave the game as it is.
    void Watch(float seconds, std::function<void()> look);
    void Wait(float seconds);
    /// Answers whether the condition came true in time.
    bool WaitFor(const std::function<bool()>& condition, float seconds = PatienceSeconds);
    Node& Until(std::string_view node, float seconds = PatienceSeconds);

    /// Every visible match, in tree order, the screen's before the world's.
    std::vector<Node*> FindAll(std::string_view node) const;
    /// The first of them, or null.
    Node* Find(std::string_view node) const;
    Node& Require(std::string_view node) const;
    /// The visible texts of the node and all below it, one a line.
    std::string TextOf(std::string_view node) const;
    /// Whether the pointer at the node's centre would reach it.
    bool CanTap(const Node& node) const;

    /// Real pointer input at the node's centre. Of several matches, the first that the pointer reaches is taken.
    void Tap(std::string_view node) { Hold(Reachable(node), 0); }
    void Tap(const Node& node) { Hold(node, 0); }
    void Hold(std::string_view node, float seconds) { Hold(Reachable(node), seconds); }
    void Hold(const Node& node, float seconds);
    /// In screen units, x to the right and y down, as in Tree and Shot.
    void Drag(std::string_view node, float dx, float dy) { Drag(Reachable(node), dx, dy); }
    void Drag(const Node& node, float dx, float dy);
    /// Turns the wheel over the list that the node lies in, if any, until the node's centre is in view.
    void ScrollTo(const Node& node);
    void Type(std::string_view text);
    void Focus(bool focused);

    /// The visible nodes, with their texts and rectangles.
    std::string Tree() const;
    /// Saves, and answers that entry of the settings store as one line of JSON.
    std::string Dump(std::string_view key);
    void Shot(const std::filesystem::path& file);

    bool IsRunning() const { return m_application->IsRunning(); }
    /// As closing the window does.
    void Quit();

    LogRecorder& Logged() { return m_log; }
    /// Error lines, missing dictionary keys and the reason of an abort: empty after a clean run.
    std::vector<std::string> Problems() const;

private:
    void RequireRunning() const;
    Node& Reachable(std::string_view node) const;
    Vec2 Press(const Node& node);
    void Release();

    LogRecorder m_log;
    Instant m_launchTime;
    std::int64_t m_frames = 0;
    std::function<void()> m_look;
    int m_lookFrames = 1;
    std::unique_ptr<Display> m_display;
    std::optional<Application> m_application;
};

}  // namespace orv
