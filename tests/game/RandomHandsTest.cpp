// None of what careless hands do may log an error, miss a word or end the game. How long its frames take is measured
// by the bench.
#include <gmock/gmock.h>

#include "driver/CarelessHands.h"
#include "driver/StartGame.h"
#include "engine/Containers.h"
#include "support/GameTest.h"

namespace orv {
namespace {

constexpr int Actions = 1000;

class RandomHands : public GameTest, public testing::WithParamInterface<bool> {};

TEST_P(RandomHands, MayTouchAnythingWithoutAFault) {
    m_options.Launch.Editor = GetParam();
    StartGame(Game());
    CarelessHands hands(Game());

    std::vector<std::string> done;
    const auto recent = [&] { return Join(std::span(done).last(std::min<std::size_t>(done.size(), 15)), "\n"); };
    for (int action = 0; action < Actions; ++action) {
        done.push_back(hands.Act());
        hands.Pause([&] { Game().Step(); });

        ASSERT_TRUE(Game().IsRunning()) << "The game ended after:\n" << recent();
        // A developer is told of each fall of the hero as of an error.
        if (GetParam()) Game().Logged().TakeErrors("英雄死亡");
        ASSERT_THAT(Game().Problems(), testing::IsEmpty()) << "after:\n" << recent();
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomHands, testing::Bool(),
                         [](const auto& editor) { return editor.param ? "InTheEditor" : "AsAPlayer"; });

}  // namespace
}  // namespace orv
