// Careless hands: taps, holds, drags and typing at random on whatever can be touched, with game time between them.
// None of it may log an error, miss a word, end the game or hold up a frame.
#include <gmock/gmock.h>

#include <chrono>
#include <random>

#include "driver/StartGame.h"
#include "engine/Containers.h"
#include "engine/Input.h"
#include "engine/Stage.h"
#include "engine/Time.h"
#include "engine/controls/InputField.h"
#include "support/GameTest.h"

namespace orv {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr float Slowness = 20;
#else
constexpr float Slowness = 1;
#endif
using Seconds = std::chrono::duration<float>;
/// Far more than any frame needs.
constexpr Seconds LongestFrame(Slowness / 2);

constexpr int Actions = 1000;

/// What the privacy terms offer first; refusing them ends the game, as it should.
constexpr std::string_view Refusal = "m_btnDisagree";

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

class RandomHands : public GameTest, public testing::WithParamInterface<bool> {
protected:
    std::string Act() {
        const std::vector<Node*> nodes = Touchable(Game());
        const int roll = Pick(100);
        if (roll < 3) {
            const auto key = static_cast<Key>(Pick(static_cast<float>(Key::Count)));
            Press(key);
            // J writes a picture of the screen, which holds its frame up as it may.
            m_isTimed = key != Key::J;
            return Format("press key {0}", static_cast<int>(key));
        }
        if (nodes.empty() || roll < 8) {
            const Vec2 point{static_cast<float>(Pick(ScreenSize.x)), static_cast<float>(Pick(ScreenSize.y))};
            Input& input = Stage::Current().GetInput();
            input.MovePointer(point);
            input.PressPointer();
            Game().Step();
            input.ReleasePointer();
            Game().Step();
            return Format("tap at {0} {1}", point.x, ScreenSize.y - point.y);
        }
        // The fields are few among the buttons, so they are sought out.
        std::vector<Node*> fields = nodes;
        std::erase_if(fields, [](const Node* node) { return !node->Get<InputField>(); });
        const std::vector<Node*>& among = roll < 20 && !fields.empty() ? fields : nodes;
        const Node& node = *among[Pick(Count(among))];
        const std::string path = node.Path();
        if (node.Get<InputField>()) {
            Game().Tap(node);
            const std::string_view text = Typed[Pick(Count(Typed))];
            Game().Type(text);
            Press(Key::Enter);
            return Format("type \"{0}\" into {1}", text, path);
        }
        if (roll < 28) {
            const float seconds = Pick(20) / 10.f;
            Game().Hold(node, seconds);
            return Format("hold {0} {1}", path, seconds);
        }
        if (roll < 40) {
            const float dx = Pick(600) - 300.f, dy = Pick(600) - 300.f;
            Game().Drag(node, dx, dy);
            return Format("drag {0} {1} {2}", path, dx, dy);
        }
        Game().Tap(node);
        return Format("tap {0}", path);
    }

    void Press(Key key) {
        for (const bool held : {true, false}) {
            Stage::Current().GetInput().SetKey(key, held);
            Game().Step();
        }
    }

    int Pick(float below) { return std::uniform_int_distribution(0, ToInt(below) - 1)(m_random); }

    std::mt19937 m_random{12};
    bool m_isTimed = true;
};

TEST_P(RandomHands, MayTouchAnythingWithoutAFault) {
    m_options.Launch.Editor = GetParam();
    StartGame(Game());

    std::vector<std::string> done;
    const auto recent = [&] { return Join(std::span(done).last(std::min<std::size_t>(done.size(), 15)), "\n"); };
    // A frame of the action is the time that it took over the frames that it ran.
    Seconds longestFrame{};
    const auto timed = [&](const auto& run) {
        const double before = Time::UnscaledNow();
        const auto start = std::chrono::steady_clock::now();
        m_isTimed = true;
        run();
        const double frames = std::max(1.0, (Time::UnscaledNow() - before) / Driver::FrameSeconds);
        const Seconds taken = std::chrono::steady_clock::now() - start;
        if (m_isTimed) longestFrame = std::max(longestFrame, taken / static_cast<float>(frames));
    };
    for (int action = 0; action < Actions; ++action) {
        timed([&] { done.push_back(Act()); });
        // Mostly a moment, now and then long enough for a fight. A game master's speed brings the end nearer.
        const float wait = Pick(10) == 0 ? 20.f : Pick(10) / 10.f;
        for (double waited = 0, played = 0; waited < wait && played < wait && Game().IsRunning();
             waited += Driver::FrameSeconds) {
            const double before = Time::Now();
            timed([&] { Game().Step(); });
            // A restart sets the game clock back.
            played += std::max(0.0, Time::Now() - before);
        }

        ASSERT_TRUE(Game().IsRunning()) << "The game ended after:\n" << recent();
        // A developer is told of each fall of the hero as of an error.
        if (GetParam()) Game().Logged().TakeErrors("英雄死亡");
        ASSERT_THAT(Game().Problems(), testing::IsEmpty()) << "after:\n" << recent();
    }
    EXPECT_LT(longestFrame, LongestFrame);
}

INSTANTIATE_TEST_SUITE_P(, RandomHands, testing::Bool(),
                         [](const auto& editor) { return editor.param ? "InTheEditor" : "AsAPlayer"; });

}  // namespace
}  // namespace orv
