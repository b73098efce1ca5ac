#pragma once

#include <filesystem>

namespace CLI {
class App;
}

namespace orv {

/// How the application was started. It stays the same through restarts.
struct LaunchOptions {
    /// Holds the save and everything else the game writes.
    std::filesystem::path DataFolder{};
    /// Empty for none.
    std::filesystem::path ConfigFile{};
    /// The folder that holds "Assets"; empty for the program's own folder.
    std::filesystem::path PackageFolder{};
    /// Running in the editor: a developer's run, which the game trusts.
    bool Editor = false;
    /// No window, no sound and a virtual clock.
    bool Headless = false;
};

/// Adds the flags that the game and its driver share.
void AddLaunchFlags(CLI::App& commandLine, LaunchOptions& options);

}  // namespace orv
