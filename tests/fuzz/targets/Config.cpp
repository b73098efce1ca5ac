// The file given with --config: the launch reads it whole, and each component its own section as it starts.
#include "driver/Driver.h"
#include "fuzz/FuzzTarget.h"
#include "support/TemporaryFolder.h"

FUZZ_ENTRY(Config) {
    using namespace orv;
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Write("config.json", bytes);
    Refusable([&] {
        Driver game({.Launch = {.DataFolder = folder.Path() / "data", .ConfigFile = file},
                     .Seed = 1,
                     .Now = WallClock::FromLocal({2031, 3, 10, 12, 0, 0})});
        // Long enough for the version check, the time server and the remote lists to be asked for and answered.
        game.Wait(2);
    });
}
