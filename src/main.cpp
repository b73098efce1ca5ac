/*
 * Reads the launch flags, seeds the random numbers and runs the game in its window; an exception
 * that escapes is reported and gives exit code 1.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "common/MyGameEntry.h"
#include "engine/CodePages.h"
#include "engine/Error.h"
#include "engine/Random.h"
#include "framework/LastWords.h"
#include "framework/WindowLoop.h"

int main(int argc, char** argv) {
    orv::LaunchOptions options;
    CLI::App commandLine("Orvanthe, an idle role-playing game.", "orvanthe");
    orv::AddLaunchFlags(commandLine, options);
    // This macro returns from main itself, for a bad flag as well as for --help, before any window
    // opens.
    CLI11_PARSE(commandLine, argc, argv);
    orv::KeepCodeInLargePages();

    orv::Random::Seed(std::random_device()());
    try {
        orv::RunInWindow(options, orv::MyGameEntry::Boot);
    } catch (const orv::PlayerError& problem) {
        orv::SayLastWords(problem.what(), problem.Words());
        return 1;
    } catch (const std::exception& problem) {
        orv::SayLastWords(problem.what());
        return 1;
    }
}
