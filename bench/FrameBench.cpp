// What a frame costs: unseen, drawn in a window, and while the window is minimised.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <thread>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include "battle/HeroBaseEntity.h"
#include "driver/CarelessHands.h"
#include "driver/StartGame.h"
#include "driver/player/Player.h"
#include "engine/Stage.h"
#include "engine/draw/Pixels.h"
#include "framework/Subscribing.h"
#include "framework/WindowLoop.h"
#include "state/Access.h"
#include "support/TemporaryFolder.h"

namespace {

std::int64_t s_allocations = 0;

}  // namespace

// Not inlined, or the compiler pairs the malloc in one with a delete elsewhere and warns.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++s_allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace orv {
namespace {

constexpr int FramesPerSecond = 60;

/// The quick form, for CI, measures for a few seconds where the full one takes minutes.
bool IsQuick() { return std::getenv("ORVANTHE_BENCH_QUICK") != nullptr; }

double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

double ResidentMegabytes() {
    std::int64_t size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

[[gnu::noinline]] void StepFrame() { Application::Instance().Step(1.f / FramesPerSecond); }

void DrawFrame() { Display::Current()->Draw(Stage::Current()); }

/// A soldier in the game world.
struct World {
    World() { StartGame(game); }

    /// Lets the reference player see to things, and then waits for an enemy.
    void ReachAFight(float playSeconds) {
        do Play(game, playSeconds);
        while (!game.WaitFor([] { return State().Hero()->GetEnemy() != nullptr; }));
    }

    TemporaryFolder data;
    Driver game{{.Launch = {.DataFolder = data.Path()}, .Seed = 1}};
};

/// The data folder that ten minutes of seeded play by the reference player leave behind, from `Begun` on.
struct LateSave {
    static inline const auto Begun = WallClock::FromLocal({2031, 3, 10, 12, 0, 0});
    /// A moment after that play, from which the save is played on as a player would relaunch it: from the machine's
    /// clock the save's last game time would lie years ahead, and the launch would have to repair it.
    static inline const auto Resumed = WallClock::FromLocal({2031, 3, 10, 12, 15, 0});

    LateSave() {
        Driver game({.Launch = {.DataFolder = data.Path()}, .Seed = 1, .Now = Begun});
        StartGame(game);
        Play(game, 10 * 60);
        game.Quit();
    }

    TemporaryFolder data;
};

/// The share of frames at or below the figure: `share` 0.5 is the median.
double Percentile(std::vector<double> sorted, double share) {
    std::sort(sorted.begin(), sorted.end());
    return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(share * static_cast<double>(sorted.size())))];
}

/// The late save continued with the bag open and auto battle on, each frame stepped, drawn and shown, in a real window
/// when there is a display. Ten minutes of frames after the first second in the world: 99% within 17 ms, none above
/// 33 ms, and no picture decoded by the thread that draws.
void DrawnFight(benchmark::State& state) {
    const LateSave save;
    const bool inWindow = std::getenv("DISPLAY") != nullptr;
    Driver game({.Launch = {.DataFolder = save.data.Path()}, .Seed = 1, .Now = LateSave::Resumed, .Window = inWindow});
    StartGame(game);
    game.Tap("MainUIForm/m_btnBag");
    game.Tap("HeroInfoWindow/m_btnAuto");
    const auto frame = [] {
        Display::Current()->PumpEvents(Stage::Current());
        StepFrame();
        DrawFrame();
    };
    for (int i = 0; i < FramesPerSecond; ++i) frame();

    const int frames = (IsQuick() ? 10 : 10 * 60) * FramesPerSecond;
    std::vector<double> milliseconds;
    milliseconds.reserve(frames);
    const std::uint64_t decodedBefore = Pixels::DecodeCount(), decodedHereBefore = Pixels::DecodeCountHere();
    for (auto _ : state) {
        // Under an instruction counter started with its collection off, only these frames are counted.
        CALLGRIND_TOGGLE_COLLECT;
        for (int i = 0; i < frames; ++i) {
            const auto begun = std::chrono::steady_clock::now();
            frame();
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - begun;
            milliseconds.push_back(took.count());
        }
        CALLGRIND_TOGGLE_COLLECT;
    }
    state.counters["frames"] = static_cast<double>(milliseconds.size());
    state.counters["p50 ms"] = Percentile(milliseconds, 0.5);
    state.counters["p99 ms"] = Percentile(milliseconds, 0.99);
    state.counters["max ms"] = Percentile(milliseconds, 1);
    state.counters["decoded"] = static_cast<double>(Pixels::DecodeCountHere() - decodedHereBefore);
    state.counters["read aside"] =
        static_cast<double>(Pixels::DecodeCount() - decodedBefore - (Pixels::DecodeCountHere() - decodedHereBefore));
    state.counters["resident MB"] = ResidentMegabytes();
    state.counters["in a window"] = inWindow ? 1 : 0;
}
BENCHMARK(DrawnFight)->Unit(benchmark::kSecond)->Iterations(1);

/// Careless hands at the game, unseen: taps, holds, drags, keys and typing at random, with game time between them. A
/// frame of an act is the time that it took over the frames that it ran. None above 0.5 s.
void CarelessHandsFrames(benchmark::State& state) {
    World world;
    CarelessHands hands(world.game);
    std::vector<double> milliseconds;
    const auto perFrame = [](const auto& run) {
        const double before = Time::UnscaledNow();
        const auto begun = std::chrono::steady_clock::now();
        run();
        const double frames = std::max(1.0, (Time::UnscaledNow() - before) / Driver::FrameSeconds);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - begun;
        return took.count() / frames;
    };
    for (auto _ : state) {
        for (int action = 0; action < (IsQuick() ? 200 : 1000) && world.game.IsRunning(); ++action) {
            const double act = perFrame([&] { hands.Act(); });
            if (!hands.MayHoldUpItsFrame()) milliseconds.push_back(act);
            hands.Pause([&] { milliseconds.push_back(perFrame([&] { world.game.Step(); })); });
        }
    }
    state.counters["frames"] = static_cast<double>(milliseconds.size());
    state.counters["p99 ms"] = Percentile(milliseconds, 0.99);
    state.counters["max ms"] = Percentile(milliseconds, 1);
}
BENCHMARK(CarelessHandsFrames)->Unit(benchmark::kSecond)->Iterations(1);

/// At least 5,000 game seconds for each second of processor time.
void PlayWithoutDrawing(benchmark::State& state) {
    constexpr int Seconds = 20;
    World world;
    world.ReachAFight(1800);
    for (auto _ : state) {
        for (int frame = 0; frame < Seconds * FramesPerSecond; ++frame) StepFrame();
        state.PauseTiming();
        world.ReachAFight(5);
        state.ResumeTiming();
    }
    state.counters["game seconds"] = {Seconds, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(PlayWithoutDrawing)->Unit(benchmark::kMillisecond)->Iterations(IsQuick() ? 5 : 50);

/// Under 2% of a core: the window's loop while it draws nothing.
void Minimised(benchmark::State& state) {
    World world;
    world.ReachAFight(600);
    const auto begun = std::chrono::steady_clock::now();
    const double start = ProcessorSeconds();
    for (auto _ : state) {
        Advance(Application::Instance(), std::chrono::duration<float>(UnseenWakeInterval).count());
        std::this_thread::sleep_for(UnseenWakeInterval);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begun;
    state.counters["% of a core"] = 100 * (ProcessorSeconds() - start) / elapsed.count();
}
BENCHMARK(Minimised)->Unit(benchmark::kMillisecond)->Iterations(IsQuick() ? 8 : 40);

/// The main screen with the game clock stopped, drawn. It should allocate nothing.
void UnchangedFrame(benchmark::State& state) {
    World world;
    world.game.Wait(10);
    Time::SetSpeed(0);
    StepFrame();
    DrawFrame();
    const std::int64_t before = s_allocations;
    for (auto _ : state) {
        StepFrame();
        DrawFrame();
    }
    const auto allocations = static_cast<double>(s_allocations - before);
    state.counters["allocations"] = allocations;
}
BENCHMARK(UnchangedFrame)->Unit(benchmark::kMillisecond)->Iterations(200);

struct PingEventArgs : Event<PingEventArgs> {
    int Number{};
};

/// One record at once and one through the queue. It should allocate nothing.
void FireEvents(benchmark::State& state) {
    EventBus bus;
    Listener listener;
    listener.Subscribe<PingEventArgs>([](const PingEventArgs& e) { benchmark::DoNotOptimize(e.Number); });
    const auto fire = [&] {
        Fire<PingEventArgs>(1);
        FireQueued<PingEventArgs>(2);
        bus.Drain();
    };
    fire();
    const std::int64_t before = s_allocations;
    for (auto _ : state) fire();
    const auto allocations = static_cast<double>(s_allocations - before);
    state.counters["allocations"] = allocations;
}
BENCHMARK(FireEvents);

}  // namespace
}  // namespace orv
