// The least a game window of this size can cost, as a yardstick for the game's own figures.
//
//   orvanthe-bare         a window of the game's size with its font, which redraws the whole screen with one blended
//                         copy 60 times a second, straight into the window's own pixels, until it is closed or
//                         terminated
//   orvanthe-bare copy    prints the cost of one unscaled, blended, full-screen copy in software, in milliseconds
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "engine/BuildSettings.h"

namespace {

constexpr int ScreenWidth = 640, ScreenHeight = 1280, FramesPerSecond = 60;

volatile std::sig_atomic_t s_stopped = 0;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<SDL_Surface> Veil() {
    Owned<SDL_Surface> veil(SDL_CreateRGBSurfaceWithFormat(0, ScreenWidth, ScreenHeight, 32, SDL_PIXELFORMAT_ARGB8888),
                            SDL_FreeSurface);
    for (int y = 0; y < ScreenHeight; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<char*>(veil->pixels) + y * veil->pitch);
        for (int x = 0; x < ScreenWidth; ++x)
            row[x] = 0x80000000u | (x * 255 / ScreenWidth) << 16 | (y & 255) << 8 | 96;
    }
    return veil;
}

int TimeCopy() {
    constexpr int Copies = 200;
    const Owned<SDL_Surface> screen(
        SDL_CreateRGBSurfaceWithFormat(0, ScreenWidth, ScreenHeight, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface);
    const Owned<SDL_Surface> veil = Veil();
    std::vector<double> milliseconds;
    for (int i = 0; i < Copies; ++i) {
        const auto begun = std::chrono::steady_clock::now();
        SDL_BlitSurface(veil.get(), nullptr, screen.get(), nullptr);
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count());
    }
    std::nth_element(milliseconds.begin(), milliseconds.begin() + Copies / 2, milliseconds.end());
    std::printf("%.3f\n", milliseconds[Copies / 2]);
    return 0;
}

int ShowWindow() {
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { s_stopped = 1; });
    // Presented through the system's own drawing, not through GL, which on a machine without a graphics card is a
    // software rasteriser with a thread for each core.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return 1;
    }
    // The same size as the game's window: the screen's shape, at most 92% of the desktop's height.
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const float scale =
        std::min(desktop.w / float(ScreenWidth), std::min<float>(ScreenHeight, desktop.h * 0.92f) / ScreenHeight);
    SDL_Window* window = SDL_CreateWindow("orvanthe-bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          int(ScreenWidth * scale + 0.5f), int(ScreenHeight * scale + 0.5f),
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    TTF_Font* font = TTF_OpenFont(orv::BuildSettings::RegularFont, 28);
    SDL_Surface* shown = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!shown || !font) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return 1;
    }
    const Owned<SDL_Surface> veil = Veil();
    const Owned<SDL_Surface> line(TTF_RenderUTF8_Blended(font, "\u4e00\u4e2a\u7a97\u53e3", {255, 255, 255, 255}),
                                  SDL_FreeSurface);
    SDL_Rect textArea{40, 40, line->w, line->h};

    for (auto next = std::chrono::steady_clock::now(); !s_stopped;) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) s_stopped = 1;
        }
        SDL_FillRect(shown, nullptr, SDL_MapRGB(shown->format, 40, 30, 60));
        SDL_BlitSurface(veil.get(), nullptr, shown, nullptr);
        SDL_BlitSurface(line.get(), nullptr, shown, &textArea);
        SDL_UpdateWindowSurface(window);
        next += std::chrono::microseconds(1'000'000 / FramesPerSecond);
        std::this_thread::sleep_until(next);
    }
    TTF_CloseFont(font);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "copy") == 0) return TimeCopy();
    return ShowWindow();
}
