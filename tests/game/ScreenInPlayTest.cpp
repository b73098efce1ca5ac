// Hours of the reference player's play, looked at every second and before every tap: no text of one form, tip or
// world label may lie over the text of another, nor reach past the screen's edge, from the launch on, for each
// profession and into a later difficulty.
#include <fmt/format.h>

#include <map>

#include "driver/Covering.h"
#include "driver/StartGame.h"
#include "driver/player/Judgement.h"
#include "driver/player/Player.h"
#include "support/GameTest.h"

namespace orv {
namespace {

constexpr float LookSeconds = 1;
/// Findings of one kind are told once.
constexpr int ToldKinds = 40;

struct Course {
    HeroProfessionType Profession;
    float Minutes;
    /// The difficulty that the hero must have reached by the end.
    int Difficulty;
};

/// The soldier plays on into the second difficulty.
constexpr Course Courses[] = {
    {HeroProfessionType::Soldier, 150, 1},
    {HeroProfessionType::Master, 25, 0},
    {HeroProfessionType::Assassin, 25, 0},
};

std::string GameClock() {
    const auto seconds = static_cast<long>(Time::Now());
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

/// Texts and places change from one look to the next; the kind of a finding does not.
std::string KindOf(const SeenText& seen) { return seen.owner->Name() + "/" + seen.node->Name(); }

class ScreenInPlay : public GameTest, public testing::WithParamInterface<Course> {};

TEST_P(ScreenInPlay, NoTextLiesOverAnother) {
    const Course& course = GetParam();
    std::map<std::string, int> seen;
    std::vector<std::string> told;
    Game().Watch(LookSeconds, [&] {
        for (const Covering& covering : FindCoverings()) {
            const std::string kind =
                KindOf(covering.below) + (covering.isPanel ? " | " : " < ") + KindOf(covering.above);
            if (++seen[kind] == 1) told.push_back(GameClock() + " " + covering.Describe());
        }
        for (const SeenText& cut : TextsCutByTheScreen()) {
            const std::string kind = KindOf(cut) + " past the screen's edge";
            if (++seen[kind] == 1) told.push_back(GameClock() + " " + DescribeCut(cut));
        }
    });
    StartGame(Game(), course.Profession);
    Play(Game(), course.Minutes * 60);
    Game().Watch(0, {});

    EXPECT_GE(player::State().CurrentHeroMaxDifficultyLevel(), course.Difficulty);
    std::string report;
    for (std::size_t i = 0; i < std::min<std::size_t>(told.size(), ToldKinds); ++i) report += told[i] + "\n";
    EXPECT_TRUE(told.empty()) << told.size()
                              << " kinds of text lie over another's or past the screen's edge, first seen at:\n"
                              << report;
}

INSTANTIATE_TEST_SUITE_P(, ScreenInPlay, testing::ValuesIn(Courses),
                         [](const auto& course) { return ToText(course.param.Profession); });

}  // namespace
}  // namespace orv
