// The archive that a restore downloads, checked by the running game before it is written over the save.
#include "common/MyGameEntry.h"
#include "driver/StartGame.h"
#include "framework/SettingComponent.h"
#include "fuzz/FuzzTarget.h"
#include "support/TemporaryFolder.h"

namespace orv {
namespace {

/// A game in the world, which has asked for every document that a save holds. It lasts as long as the process.
void StartOnce() {
    static TemporaryFolder data;
    static Driver game(
        {.Launch = {.DataFolder = data.Path()}, .Seed = 1, .Now = WallClock::FromLocal({2031, 3, 10, 12, 0, 0})});
    static const bool started = (StartGame(game), true);
    (void)started;
}

}  // namespace
}  // namespace orv

FUZZ_ENTRY(RestoreArchive) {
    orv::StartOnce();
    orv::MyGameEntry::Setting->CanLoad(bytes);
}
