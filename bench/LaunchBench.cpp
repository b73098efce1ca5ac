#include <benchmark/benchmark.h>

#include "driver/StartGame.h"
#include "support/TemporaryFolder.h"

namespace orv {
namespace {

/// From nothing to a login screen that takes taps, for a new player. It should take under half a second.
void LaunchToLogin(benchmark::State& state) {
    for (auto _ : state) {
        const TemporaryFolder data;
        Driver game({.Launch = {.DataFolder = data.Path()}});
        GoToLogin(game);
    }
}
BENCHMARK(LaunchToLogin)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace orv
