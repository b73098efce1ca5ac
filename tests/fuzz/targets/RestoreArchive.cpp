// The archive that a restore downloads, checked by the running game before it is written over the save.
#include "common/MyGameEntry.h"
#include "driver/StartGame.h"
#include "framework/SettingComponent.h"
#include "fuzz/Resaver.h"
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
    using namespace orv;
    StartOnce();
    if (!MyGameEntry::Setting->CanLoad(bytes)) return;
    // The restart reads the archive, and its first save writes each document again: a restore takes that save too.
    Resaver saver(KeyValueStore::Parse(bytes).value());
    saver.Documents();
    saver.Check();
    const std::string saved = saver.Saved().Serialize();
    // The restore takes an archive only when its first save leaves room for play below the size that a launch reads.
    if (saved.size() > SettingComponent::MostRestoredBytes)
        throw std::logic_error("A restored archive is taken, but its first save passes the bound of a restore.");
    if (!MyGameEntry::Setting->CanLoad(saved))
        throw std::logic_error("The save that a restored archive becomes is refused by a restore.");
}
