#pragma once

// Included last, as Xlib's names would stand for numbers in what comes before.
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

/// An SDL window as its display server knows it.
struct X11Window {
    ::Display* connection = nullptr;
    ::Window window = 0;
    /// The connection, where this one opened it.
    std::shared_ptr<::Display> own;

    /// Of a window on X11; with a failure and nothing elsewhere.
    static X11Window Of(SDL_Window* window) {
        SDL_SysWMinfo info{};
        SDL_VERSION(&info.version);
        if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
            ADD_FAILURE() << "not a window on X11";
            return {};
        }
        return {info.info.x11.display, info.info.x11.window};
    }

    /// The same window through a connection of the test's own, which waits for nothing that the game's is made to.
    X11Window Apart() const {
        void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
        EXPECT_NE(library, nullptr);
        if (!library) return {};
        const auto open = reinterpret_cast<decltype(&XOpenDisplay)>(dlsym(library, "XOpenDisplay"));
        const auto close = reinterpret_cast<decltype(&XCloseDisplay)>(dlsym(library, "XCloseDisplay"));
        const auto name = reinterpret_cast<decltype(&XDisplayString)>(dlsym(library, "XDisplayString"));
        dlclose(library);
        ::Display* opened = open(name(connection));
        EXPECT_NE(opened, nullptr);
        if (!opened) return {};
        return {opened, window, std::shared_ptr<::Display>(opened, close)};
    }

    /// What the server shows of the window in that area, as 0xRRGGBB, row after row; nothing where it cannot be read.
    std::vector<std::uint32_t> Shown(int x, int y, int width, int height) const {
        // The game loads Xlib for itself rather than linking it, and so does the test.
        void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
        EXPECT_NE(library, nullptr);
        if (!library) return {};
        const auto get = reinterpret_cast<decltype(&XGetImage)>(dlsym(library, "XGetImage"));
        dlclose(library);
        XImage* image = get(connection, window, x, y, width, height, ~0ul, ZPixmap);
        std::vector<std::uint32_t> pixels;
        if (!image) return pixels;
        for (int row = 0; row < height; ++row) {
            const auto* from =
                reinterpret_cast<const std::uint32_t*>(image->data + std::size_t(row) * image->bytes_per_line);
            for (int column = 0; column < width; ++column) pixels.push_back(from[column] & 0xFFFFFF);
        }
        image->f.destroy_image(image);
        return pixels;
    }
};

}  // namespace orv
