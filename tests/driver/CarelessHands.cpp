/*
 * Plays like a careless user: Act rolls once, picks a key, a point or a node, and steps the game
 * through the gesture. Pause then lets time pass through the caller's `step`. Each choice draws
 * from the one seeded generator, so adding or reordering a draw changes the whole run that follows
 * for a given seed.
 */
#include "driver/CarelessHands.h"

#include "engine/Containers.h"
#include "engine/Input.h"
#include "engine/Stage.h"
#include "engine/Time.h"
#include "engine/controls/InputField.h"

namespace orv {
namespace {

/// What the privacy terms offer first; refusing them ends the game, as it should.
constexpr std::string_view Refusal = "m_btnDisagree";

// Input that is awkward to parse or draw: nothing at all, a negative, a fraction, an integer too
// large for 64 bits, format patterns, markup and an emoji.
const std::string_view Typed[] = {"",           "0",
                                  "-1",         "1e9",
                                  "3.5",        "99999999999999999999",
                                  "abc",        "  ",
                                  "{0}%s",      "'; --",
                                  "勇者",       "<color=#FF0000>红</color>",
                                  "\U0001F600", "很长的名字很长的名字"};

/// Shown, not faded out, and able to take the pointer at its centre.
std::vector<Node*> Touchable(const Driver& game) {
    std::vector<Node*> found;
    VisitStage([&](Node& node, int) {
        const bool handles = std::ranges::any_of(
            node.Behaviours(), [](const auto& behaviour) { return dynamic_cast<PointerHandler*>(behaviour.get()); });
        const Vec2 size = node.ScreenRect().Size();
        if (handles && node.Name() != Refusal && size.x > 0 && size.y > 0 && game.CanTap(node)) found.push_back(&node);
    });
    return found;
}

}  // namespace

std::string CarelessHands::Act() {
    m_mayHoldUp = false;
    const std::vector<Node*> nodes = Touchable(m_game);
    // One roll out of 100 decides. Below 3 it is a key and below 8 a bare point; below 20 input
    // fields are preferred, below 28 a node is held, below 40 it is dragged, and otherwise it is
    // tapped. Any input field that gets picked is typed into, whatever the roll.
    const int roll = Pick(100);
    if (roll < 3) {
        const auto key = static_cast<Key>(Pick(static_cast<float>(Key::Count)));
        Press(key);
        // J writes a picture of the screen.
        m_mayHoldUp = key == Key::J;
        return Format("press key {0}", static_cast<int>(key));
    }
    if (nodes.empty() || roll < 8) {
        const Vec2 point{static_cast<float>(Pick(ScreenSize.x)), static_cast<float>(Pick(ScreenSize.y))};
        Input& input = Stage::Current().GetInput();
        input.MovePointer(point);
        input.PressPointer();
        // Press and release need a frame each, or the game would never see the pointer down.
        m_game.Step();
        input.ReleasePointer();
        m_game.Step();
        // The report counts y from the opposite edge: at a height of 1000, a point at 300 is told
        // as 700.
        return Format("tap at {0} {1}", point.x, ScreenSize.y - point.y);
    }
    // The fields are few among the buttons, so they are sought out.
    std::vector<Node*> fields = nodes;
    std::erase_if(fields, [](const Node* node) { return !node->Get<InputField>(); });
    const std::vector<Node*>& among = roll < 20 && !fields.empty() ? fields : nodes;
    const Node& node = *among[Pick(Count(among))];
    // Taken before the gesture, which may destroy the node.
    const std::string path = node.Path();
    if (node.Get<InputField>()) {
        m_game.Tap(node);
        const std::string_view text = Typed[Pick(Count(Typed))];
        m_game.Type(text);
        Press(Key::Enter);
        return Format("type \"{0}\" into {1}", text, path);
    }
    if (roll < 28) {
        const float seconds = Pick(20) / 10.f;
        m_game.Hold(node, seconds);
        return Format("hold {0} {1}", path, seconds);
    }
    if (roll < 40) {
        // Each direction ranges from -300 to 299.
        const float dx = Pick(600) - 300.f, dy = Pick(600) - 300.f;
        m_game.Drag(node, dx, dy);
        return Format("drag {0} {1} {2}", path, dx, dy);
    }
    m_game.Tap(node);
    return Format("tap {0}", path);
}

void CarelessHands::Pause(const std::function<void()>& step) {
    // A game master's speed brings the end nearer.
    const float wait = Pick(10) == 0 ? 20.f : Pick(10) / 10.f;
    // Whichever clock reaches the limit first ends the pause. At double speed a wait of 20 is over
    // after 10 seconds of frames; with the game clock stopped, the frames alone end it. A wait of
    // 0 takes no step.
    for (double waited = 0, played = 0; waited < wait && played < wait && m_game.IsRunning();
         waited += Driver::FrameSeconds) {
        const double before = Time::Now();
        step();
        // A restart sets the game clock back.
        played += std::max(0.0, Time::Now() - before);
    }
}

void CarelessHands::Press(Key key) {
    for (const bool held : {true, false}) {
        Stage::Current().GetInput().SetKey(key, held);
        m_game.Step();
    }
}

}  // namespace orv
