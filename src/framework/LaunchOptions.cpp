/*
 * Registers the shared command-line options with CLI11, which writes parsed values straight into
 * the given options, so these must outlive the parse.
 */
#include "framework/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include "engine/BuildSettings.h"
#include "engine/Device.h"

namespace orv {

void AddLaunchFlags(CLI::App& commandLine, LaunchOptions& options) {
    // Set first: the help shows it as the default, and a run without --data-dir keeps it.
    options.DataFolder = Device::DefaultDataFolder();
    commandLine.add_option("--data-dir", options.DataFolder, "Folder of the save")
        ->type_name("DIR")
        ->default_str(options.DataFolder.string());
    commandLine.add_option("--config", options.ConfigFile, "JSON file of addresses, keys and providers")
        ->type_name("FILE");
    commandLine.add_flag("--editor", options.Editor, "Run as a developer: loose resources and game-master rights");
    commandLine.set_version_flag("--version", std::string("Orvanthe ") + BuildSettings::Version);
}

}  // namespace orv
