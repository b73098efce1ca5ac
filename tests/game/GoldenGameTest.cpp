// Ten minutes of seeded play by the reference player, for each profession, must end in the save stored beside this
// file. A change of what the game does shows here as a changed save. When the change is meant, write the new saves with
// ORVANTHE_PIN_GOLDEN=1 and commit them together with the change, saying why they changed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "driver/StartGame.h"
#include "driver/player/Player.h"
#include "support/TemporaryFolder.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

/// The save as it stands on disk after a player closes the game, one member a line.
std::string GoldenSave(HeroProfessionType profession) {
    const TemporaryFolder data;
    {
        Driver game(
            {.Launch = {.DataFolder = data.Path()}, .Seed = 1, .Now = WallClock::FromLocal({2031, 3, 10, 12, 0, 0})});
        StartGame(game, profession);
        Play(game, 10 * 60);
        game.Quit();
        EXPECT_EQ(game.Problems(), std::vector<std::string>{});
    }
    return nlohmann::json::parse(ReadFile(data.Path() / "Orvanthe.dat")).dump(1) + '\n';
}

/// The first line at which the two differ, with a little of what stands around it.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream a(expected), b(actual);
    std::string left, right;
    for (int line = 1;; ++line) {
        const bool more = static_cast<bool>(std::getline(a, left));
        const bool moreActual = static_cast<bool>(std::getline(b, right));
        if (!more && !moreActual) return "none";
        if (left != right || more != moreActual)
            return "line " + std::to_string(line) + ":\n  stored: " + left + "\n  now:    " + right;
    }
}

class GoldenGame : public testing::TestWithParam<HeroProfessionType> {};

TEST_P(GoldenGame, EndsInTheStoredSave) {
    const fs::path stored = fs::path(GOLDEN_FOLDER) / (ToText(GetParam()) + ".json");
    const std::string save = GoldenSave(GetParam());
    if (std::getenv("ORVANTHE_PIN_GOLDEN")) {
        std::ofstream(stored, std::ios::binary) << save;
        GTEST_SKIP() << "Wrote " << stored;
    }
    ASSERT_TRUE(fs::exists(stored)) << "No stored save at " << stored << "; write one with ORVANTHE_PIN_GOLDEN=1.";
    const std::string expected = ReadFile(stored);
    if (save == expected) return;
    const fs::path now = fs::temp_directory_path() / ("orvanthe-golden-" + ToText(GetParam()) + ".json");
    std::ofstream(now, std::ios::binary) << save;
    ADD_FAILURE() << "The game no longer ends in the stored save " << stored << ".\nFirst difference at "
                  << FirstDifference(expected, save) << "\nThe save now is in " << now
                  << ". If the change is meant, run again with ORVANTHE_PIN_GOLDEN=1 and commit the new save.";
}

INSTANTIATE_TEST_SUITE_P(, GoldenGame,
                         testing::Values(HeroProfessionType::Soldier, HeroProfessionType::Master,
                                         HeroProfessionType::Assassin),
                         [](const auto& profession) { return ToText(profession.param); });

}  // namespace
}  // namespace orv
