#include "engine/SharedImage.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/DisplayNews.h"
#include "engine/OwnDisplay.h"

// Last, as Xlib's names would stand for numbers in what comes before.
#include "engine/X11Window.h"

#include <X11/extensions/XShm.h>

namespace orv {
namespace {

using namespace std::chrono_literals;

constexpr int Width = 64, Height = 48;

/// A window on a display server of its own.
class SharedImageTest : public OwnDisplay {
protected:
    void SetUp() override {
        OpenWindow("shared", Width, Height, OverNetwork());
        if (IsSkipped() || HasFatalFailure()) return;
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
        const X11Window known = X11Window::Of(m_window);
        m_connection = known.connection;
        m_xwindow = known.window;
    }

    void TearDown() override {
        m_image.reset();
        OwnDisplay::TearDown();
    }

    /// Whether the game reaches the server over the network, here to its port on this machine.
    virtual bool OverNetwork() const { return false; }

    SDL_Surface* Open() {
        m_image = SharedImage::For(m_window);
        return m_image ? m_image->Fit(Width, Height) : nullptr;
    }

    static void Paint(SDL_Surface* surface, PixelRect area, std::uint32_t seed) {
        for (int y = area.y; y < area.y + area.height; ++y) {
            auto* row = static_cast<std::uint32_t*>(surface->pixels) + std::size_t(y) * (surface->pitch / 4);
            for (int x = area.x; x < area.x + area.width; ++x)
                row[x] = 0xFF000000 | ((seed * 2654435761u + x * 7919u + y * 104729u) & 0xFFFFFF);
        }
    }

    /// What the server shows in the window, as 0xRRGGBB.
    std::vector<std::uint32_t> OnWindow() const {
        return X11Window{m_connection, m_xwindow}.Shown(0, 0, Width, Height);
    }

    static std::vector<std::uint32_t> Drawn(const SDL_Surface* surface) {
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < Height; ++y) {
            const auto* row =
                static_cast<const std::uint32_t*>(surface->pixels) + std::size_t(y) * (surface->pitch / 4);
            for (int x = 0; x < Width; ++x) pixels.push_back(row[x] & 0xFFFFFF);
        }
        return pixels;
    }

    ::Display* m_connection = nullptr;
    ::Window m_xwindow = 0;
    std::unique_ptr<SharedImage> m_image;
};

TEST_F(SharedImageTest, PutsOnlyTheGivenAreasOnTheWindow) {
    SDL_Surface* surface = Open();
    ASSERT_NE(surface, nullptr) << "the server on this machine shares memory";
    EXPECT_EQ(surface->w, Width);
    EXPECT_EQ(surface->h, Height);
    const PixelRect whole{0, 0, Width, Height};
    Paint(surface, whole, 1);
    m_image->Put(std::vector{whole});
    m_image->AwaitRead();
    const std::vector<std::uint32_t> first = Drawn(surface);
    EXPECT_EQ(OnWindow(), first);

    // Two places drawn again, one of them put, and one that reaches past the pixels.
    Paint(surface, {5, 6, 10, 7}, 2);
    Paint(surface, {40, 30, 8, 8}, 3);
    m_image->Put(std::vector<PixelRect>{{5, 6, 10, 7}, {60, 44, 20, 20}});
    m_image->AwaitRead();
    std::vector<std::uint32_t> expected = first;
    const std::vector<std::uint32_t> now = Drawn(surface);
    for (int y = 6; y < 13; ++y)
        for (int x = 5; x < 15; ++x) expected[y * Width + x] = now[y * Width + x];
    EXPECT_EQ(OnWindow(), expected);
}

TEST_F(SharedImageTest, TakesTheServersWordOutOfTheWindowsEvents) {
    ASSERT_NE(Open(), nullptr);
    DisplayNews news(m_window);
    const auto start = DisplayNews::Clock::now();
    ASSERT_TRUE(news.Worth(false, start));
    EXPECT_FALSE(m_image->TakeWord()) << "nothing was put";

    m_image->Put(std::vector<PixelRect>{{0, 0, Width, Height}});
    std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(m_image->TakeWord());
    news.Read();
    EXPECT_FALSE(news.Worth(false, start + 1ms)) << "the word is no news to SDL";
    EXPECT_FALSE(m_image->TakeWord()) << "the word had come: nothing is awaited";

    // SDL's pump reads it first, and the image hears of it from SDL.
    m_image->Put(std::vector<PixelRect>{{0, 0, 8, 8}});
    std::this_thread::sleep_for(100ms);
    SDL_PumpEvents();
    EXPECT_FALSE(m_image->TakeWord()) << "nothing left to wait for";
}

// The server does a window's requests in order and tells of the one that asks: that is the last of those put, so that
// its word says that it has read them all.
TEST_F(SharedImageTest, TheWordIsAskedOfTheLastAreaPut) {
    ASSERT_NE(Open(), nullptr);
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    void* ext = dlopen("libXext.so.6", RTLD_LAZY | RTLD_NOLOAD);
    ASSERT_TRUE(x11 && ext);
    const auto sync = reinterpret_cast<decltype(&XSync)>(dlsym(x11, "XSync"));
    const auto nextRequest = reinterpret_cast<decltype(&XNextRequest)>(dlsym(x11, "XNextRequest"));
    const auto checkIfEvent = reinterpret_cast<decltype(&XCheckIfEvent)>(dlsym(x11, "XCheckIfEvent"));
    const auto eventBase = reinterpret_cast<decltype(&XShmGetEventBase)>(dlsym(ext, "XShmGetEventBase"));
    dlclose(x11);
    dlclose(ext);
    int wordType = eventBase(m_connection) + ShmCompletion;
    // Four areas, the second outside the pixels.
    m_image->Put(std::vector<PixelRect>{{0, 0, 8, 8}, {100, 100, 8, 8}, {10, 10, 8, 8}, {20, 20, 8, 8}});
    sync(m_connection, False);
    // The sync's own request came after the three put.
    const unsigned long lastPut = nextRequest(m_connection) - 2;
    XEvent word;
    const auto isWord = [](::Display*, XEvent* event, XPointer type) {
        return event->type == *reinterpret_cast<int*>(type) ? True : False;
    };
    ASSERT_TRUE(checkIfEvent(m_connection, &word, isWord, reinterpret_cast<XPointer>(&wordType)));
    EXPECT_EQ(word.xany.serial, lastPut);
    EXPECT_FALSE(checkIfEvent(m_connection, &word, isWord, reinterpret_cast<XPointer>(&wordType))) << "asked once";
}

// The server's wait for its own clock tells the game of nothing: any event of it would have SDL pump at the next frame.
TEST_F(SharedImageTest, AFrameHeldBackBringsNoNewsButTheWord) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(m_image->Waits()) << "the test's server keeps a clock that requests can wait on";
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    ASSERT_NE(x11, nullptr);
    const auto sync = reinterpret_cast<decltype(&XSync)>(dlsym(x11, "XSync"));
    dlclose(x11);
    DisplayNews news(m_window);
    const auto start = DisplayNews::Clock::now();
    ASSERT_TRUE(news.Worth(false, start));

    m_image->Put(std::vector<PixelRect>{{0, 0, Width, Height}}, 30ms);
    // Answered once the server has waited and read the pixels, and all that came of them is read before the answer.
    sync(m_connection, False);
    EXPECT_TRUE(m_image->TakeWord());
    news.Read();
    EXPECT_FALSE(news.Worth(false, start + 1ms)) << "the wait brought an event of its own";
}

// A held frame is read into the server's own picture at once: its word comes then, not when the frame is due.
TEST_F(SharedImageTest, TheWordOfAHeldFrameComesOnceTheServerHasReadItIntoItsOwnPicture) {
    ASSERT_NE(Open(), nullptr);
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    ASSERT_NE(x11, nullptr);
    const auto sync = reinterpret_cast<decltype(&XSync)>(dlsym(x11, "XSync"));
    dlclose(x11);
    const std::vector<PixelRect> all{{0, 0, Width, Height}};
    // The pixels are free once the server has read all that was put, not only the first: here the second once it is
    // due, well before the wait for the words gives up.
    m_image->Put(all);
    const auto put = SharedImage::Clock::now();
    m_image->Put(all, std::chrono::milliseconds(200));
    m_image->AwaitRead();
    EXPECT_GE(SharedImage::Clock::now() - put, std::chrono::milliseconds(190));

    const auto later = SharedImage::Clock::now() + std::chrono::hours(1);
    for (int held = 0; held < SharedImage::MostHeld; ++held) {
        ASSERT_TRUE(m_image->Hold(all, later)) << "the test's server keeps pictures and a clock";
        sync(m_connection, False);
        EXPECT_TRUE(m_image->TakeWord());
        EXPECT_FALSE(m_image->TakeWord()) << "its word was not taken, " << held << " held before";
    }
    EXPECT_FALSE(m_image->Hold(all, later)) << "more held than there are pictures";
    EXPECT_FALSE(m_image->TakeWord()) << "what was not held was put";
    // A new size lets go of the pictures and of the frames held in them.
    ASSERT_NE(m_image->Fit(Width + 1, Height), nullptr);
    EXPECT_TRUE(m_image->Hold(all, later));
}

TEST_F(SharedImageTest, NewPixelsForANewSize) {
    SDL_Surface* surface = Open();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(m_image->Fit(Width, Height), surface);
    SDL_Surface* larger = m_image->Fit(Width * 2, Height + 3);
    ASSERT_NE(larger, nullptr);
    EXPECT_EQ(larger->w, Width * 2);
    EXPECT_EQ(larger->h, Height + 3);
    EXPECT_EQ(m_image->Surface(), larger);
    EXPECT_EQ(m_image->Fit(0, Height), nullptr);
    EXPECT_EQ(m_image->Surface(), nullptr);
}

class SharedImageOverNetworkTest : public SharedImageTest {
    bool OverNetwork() const override { return true; }
};

// A server reached over the network, as a remote login forwards it, would read its own machine's memory under the
// number that it is given, which may be another program's: it is given none, here where its port is on this machine.
TEST_F(SharedImageOverNetworkTest, IsNotMade) {
    ASSERT_EQ(std::string(SDL_GetCurrentVideoDriver()), "x11");
    EXPECT_EQ(SharedImage::For(m_window), nullptr);
}

TEST(SharedImageWithoutX11Test, IsNotMade) { EXPECT_EQ(SharedImage::For(nullptr), nullptr); }

}  // namespace
}  // namespace orv
