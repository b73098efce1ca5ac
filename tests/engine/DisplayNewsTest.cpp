#include "engine/DisplayNews.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/OwnDisplay.h"

// Last, as Xlib's names would stand for numbers in what comes before.
#include <SDL2/SDL_syswm.h>

// Under the leak checker: the bus library that SDL's video opens for input methods keeps what it allocates.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace orv {
namespace {

using namespace std::chrono_literals;

/// A window on a display server of its own.
class DisplayNewsTest : public OwnDisplay {
protected:
    void SetUp() override { OpenWindow("news", 64, 64); }

    /// Has the server tell the window that one of its properties changed.
    void Rename(const char* title, bool readBack) {
        SDL_SetWindowTitle(m_window, title);
        using Sync = int (*)(void*, int);
        void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
        ASSERT_NE(library, nullptr);
        const auto sync = reinterpret_cast<Sync>(dlsym(library, "XSync"));
        const auto flush = reinterpret_cast<int (*)(void*)>(dlsym(library, "XFlush"));
        dlclose(library);
        SDL_SysWMinfo info{};
        SDL_VERSION(&info.version);
        ASSERT_TRUE(SDL_GetWindowWMInfo(m_window, &info));
        // Waiting for the server's answer reads what it sent before, and Xlib keeps that in its queue.
        if (readBack)
            sync(info.info.x11.display, 0);
        else
            flush(info.info.x11.display);
    }
};

TEST_F(DisplayNewsTest, PumpsWhenTheServerSentSomethingAndOtherwiseOnlyNowAndThen) {
    DisplayNews news(m_window);
    const auto start = DisplayNews::Clock::now();
    EXPECT_TRUE(news.Worth(false, start)) << "the first frame";
    EXPECT_FALSE(news.Worth(false, start + 1ms)) << "nothing came";
    EXPECT_TRUE(news.Worth(true, start + 2ms)) << "while text can be typed";
    EXPECT_FALSE(news.Worth(false, start + 3ms));
    EXPECT_FALSE(news.Worth(false, start + 2ms + DisplayNews::LongestQuiet - 1ms));
    EXPECT_TRUE(news.Worth(false, start + 2ms + DisplayNews::LongestQuiet)) << "after a quiet spell";

    // Still on the socket.
    const auto later = start + 1s;
    ASSERT_TRUE(news.Worth(false, later));
    Rename("sent", false);
    bool came = false;
    for (int look = 0; look < 200 && !came; ++look) {
        came = news.Worth(false, later + 1ms);
        if (!came) std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(came) << "what the server sent";
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    EXPECT_FALSE(news.Worth(false, later + 2ms)) << "all of it was pumped";

    // Already read, and queued by Xlib.
    Rename("queued", true);
    EXPECT_TRUE(news.Worth(false, later + 3ms)) << "what Xlib queued";
    SDL_PumpEvents();
    EXPECT_FALSE(news.Worth(false, later + 4ms));
}

TEST(DisplayNewsWithoutX11Test, PumpsAtEveryFrame) {
    DisplayNews news(nullptr);
    const auto start = DisplayNews::Clock::now();
    for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(news.Worth(false, start + frame * 1ms));
}

}  // namespace
}  // namespace orv
