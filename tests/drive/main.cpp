/*
 * Runs the game from a script on standard input: main turns the flags into options, and Drive
 * feeds the lines one by one to a single Driver. Answers go to standard output and complaints to
 * standard error, so the two can be separated. The exit code is 0 only when the commands succeeded
 * and the driver reports no problem.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "driver/Commands.h"
#include "driver/Driver.h"

namespace orv {
namespace {

/// Answers whether every command succeeded and the game had no problem. It stops at the first failed command.
bool Drive(const DriverOptions& options) {
    Driver driver(options);
    bool succeeded = true;
    // `succeeded` is tested before getline, so nothing more is read after a failure.
    for (std::string line; succeeded && std::getline(std::cin, line);) {
        try {
            RunCommand(driver, line, std::cout);
        } catch (const std::exception& problem) {
            std::cerr << "'" << line << "' failed: " << problem.what() << '\n';
            succeeded = false;
        }
    }
    // Quitting comes first, so that problems raised while the game shuts down are counted too.
    driver.Quit();
    const std::vector<std::string> problems = driver.Problems();
    if (!problems.empty()) std::cerr << problems.size() << " problem(s); the first: " << problems.front() << '\n';
    return succeeded && problems.empty();
}

}  // namespace
}  // namespace orv

int main(int argc, char** argv) {
    orv::DriverOptions options;
    CLI::App commandLine("Plays Orvanthe without a window, by commands from standard input.", "orvanthe-drive");
    orv::AddLaunchFlags(commandLine, options.Launch);
    commandLine.add_option("--seed", options.Seed, "Seed of every random draw");
    const auto setNow = [&](const std::string& text) {
        options.Now = orv::WallClock::ParseIso(text);
        // CLI11 catches this within the parse and reports it like any other bad flag.
        if (!options.Now) throw CLI::ValidationError("--now", "expected a time such as 2031-03-10T12:00:00");
    };
    commandLine.add_option_function<std::string>("--now", setNow, "Local wall clock at launch");
    commandLine.add_flag_callback(
        "--verbose", [] { SetPrintedLogLevel(orv::LogLevel::Info); }, "Print every log line");
    CLI11_PARSE(commandLine, argc, argv);

    // Catches what lies outside the commands, such as a Driver that can't be built.
    try {
        return orv::Drive(options) ? 0 : 1;
    } catch (const std::exception& problem) {
        std::cerr << problem.what() << '\n';
        return 1;
    }
}
