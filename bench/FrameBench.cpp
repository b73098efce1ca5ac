// What a frame costs: unseen, drawn, and while the window is minimised.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <thread>

#include "battle/HeroBaseEntity.h"
#include "driver/StartGame.h"
#include "driver/player/Player.h"
#include "engine/Stage.h"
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

double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

double ResidentMegabytes() {
    std::int64_t size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void StepFrame() { Application::Instance().Step(1.f / FramesPerSecond); }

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

/// The yardstick of drawing: one unscaled, blended copy over the whole screen, in software.
double FullScreenCopySeconds() {
    constexpr int Copies = 200;
    const int width = ToInt(ScreenSize.x), height = ToInt(ScreenSize.y);
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Surface* veil = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(veil, nullptr, 0x80406080);
    const double start = ProcessorSeconds();
    for (int i = 0; i < Copies; ++i) SDL_BlitSurface(veil, nullptr, screen, nullptr);
    const double seconds = (ProcessorSeconds() - start) / Copies;
    SDL_FreeSurface(veil);
    SDL_FreeSurface(screen);
    return seconds;
}

/// At most 10 full-screen copies, in under 200 MB. It comes first, so that the memory is its own.
void DrawnFightFrame(benchmark::State& state) {
    World world;
    for (int minute = 0; minute < 30; ++minute) {
        world.ReachAFight(60);
        DrawFrame();
    }
    for (int piece = 0; State().HasBagEmptyGrid(); ++piece)
        State().AddEquipmentToBag(100000001 + piece % 90, piece % 7, piece % 15, 3, 1);
    world.game.Tap("MainUIForm/m_btnBag");
    DrawFrame();

    const double start = ProcessorSeconds();
    for (auto _ : state) {
        StepFrame();
        DrawFrame();
    }
    const double frameSeconds = (ProcessorSeconds() - start) / static_cast<double>(state.iterations());
    state.counters["resident MB"] = ResidentMegabytes();
    state.counters["full-screen copies"] = frameSeconds / FullScreenCopySeconds();
}
BENCHMARK(DrawnFightFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

/// At least 500 game seconds for each second of processor time.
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
BENCHMARK(PlayWithoutDrawing)->Unit(benchmark::kMillisecond)->Iterations(50);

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
BENCHMARK(Minimised)->Unit(benchmark::kMillisecond)->Iterations(40);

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
