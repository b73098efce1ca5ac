#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/Assets.h"
#include "engine/Display.h"
#include "engine/OwnDisplay.h"
#include "engine/Stage.h"
#include "engine/Template.h"
#include "engine/controls/Image.h"
#include "support/TemporaryFolder.h"

// Last, as Xlib's names would stand for numbers in what comes before.
#include "engine/X11Window.h"

namespace orv {
namespace {

/// The game's own window, on a display server of its own.
class DisplayWindowTest : public OwnDisplay {
protected:
    void SetUp() override {
        OpenWindow("server", 8, 8);
        if (IsSkipped() || HasFatalFailure()) return;
        Assets::SetRoots({m_folder.Path(), Assets::PackageRoot()});
        m_display = Display::OpenWindow("window");
        // The game's window is the one made after the fixture's own.
        SDL_Window* window = SDL_GetWindowFromID(SDL_GetWindowID(m_window) + 1);
        ASSERT_NE(window, nullptr);
        m_window11 = X11Window::Of(window);
        // Until the server has shown the window, what is put on it goes nowhere.
        for (int i = 0; i < 10; ++i) {
            m_display->PumpEvents(m_stage);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    void TearDown() override {
        m_display.reset();
        Assets::SetRoots({Assets::PackageRoot()});
        OwnDisplay::TearDown();
    }

    Image& Build(std::string_view xml) {
        m_folder.Write("Test.xml", xml);
        return Instantiate("Test.xml", m_stage.Screen()).Require<Image>();
    }

    /// The server's pixel a little inside the window's top left corner, as 0xRRGGBB.
    std::uint32_t OnWindow() const {
        const std::vector<std::uint32_t> shown = m_window11.Shown(4, 4, 1, 1);
        return shown.empty() ? 0 : shown[0];
    }

    TemporaryFolder m_folder;
    Stage m_stage;
    std::unique_ptr<Display> m_display;
    X11Window m_window11;
};

TEST_F(DisplayWindowTest, APictureOfTheScreenIsShownOnTheWindowAsTheFramesAfterItDrawOnlyWhatChangedSinceIt) {
    Image& back = Build(R"(<Image stretch="0" color="#ff0000"/>)");
    ASSERT_TRUE(m_display->Draw(m_stage));
    ASSERT_EQ(OnWindow(), 0xFF0000u);

    back.SetColor(Color::FromRgb(0x00ff00));
    m_display->SavePng(m_stage, m_folder.Path() / "shot.png");
    EXPECT_FALSE(m_display->Draw(m_stage)) << "nothing changed since the picture";
    EXPECT_EQ(OnWindow(), 0x00FF00u);
}

TEST_F(DisplayWindowTest, AFrameLaidIsShownOnlyWhenToldTo) {
    Image& back = Build(R"(<Image stretch="0" color="#ff0000"/>)");
    ASSERT_TRUE(m_display->Draw(m_stage));
    back.SetColor(Color::FromRgb(0x0000ff));
    ASSERT_TRUE(m_display->Lay(m_stage));
    EXPECT_EQ(OnWindow(), 0xFF0000u);
    m_display->Show();
    EXPECT_EQ(OnWindow(), 0x0000FFu);
}

TEST_F(DisplayWindowTest, AFrameShownLaterIsHeldBackByTheServerUntilItIsDueAndAtOnceWhenItIsAlreadyDue) {
    using namespace std::chrono_literals;
    Image& back = Build(R"(<Image stretch="0" color="#ff0000"/>)");
    ASSERT_TRUE(m_display->Draw(m_stage));
    const X11Window apart = m_window11.Apart();
    ASSERT_NE(apart.connection, nullptr);
    const auto shownApart = [&] {
        const std::vector<std::uint32_t> shown = apart.Shown(4, 4, 1, 1);
        return shown.empty() ? 0 : shown[0];
    };

    back.SetColor(Color::FromRgb(0x0000ff));
    ASSERT_TRUE(m_display->Lay(m_stage));
    const auto handed = std::chrono::steady_clock::now();
    ASSERT_TRUE(m_display->ShowLater(600ms)) << "the test's server keeps a clock that requests can wait on";
    const std::uint32_t early = shownApart();
    // Only a look taken well before the frame is due tells anything of it.
    if (std::chrono::steady_clock::now() - handed < 400ms) {
        EXPECT_EQ(early, 0xFF0000u) << "shown before it was due";
    }
    // The game's own connection waits with the frame.
    EXPECT_EQ(OnWindow(), 0x0000FFu);
    EXPECT_GE(std::chrono::steady_clock::now() - handed, 550ms);
    EXPECT_EQ(shownApart(), 0x0000FFu);

    // The other connection's look may come before the server has read what the game's sent: it looks again, for long
    // enough that only a frame held back far longer than asked, not a busy machine, keeps it from coming.
    const auto comesApart = [&](std::uint32_t colour) {
        for (const auto until = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < until;) {
            if (shownApart() == colour) return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    };
    for (const auto& [after, colour] : {std::pair{0ms, 0x00ff00u}, {-20ms, 0xffffffu}}) {
        back.SetColor(Color::FromRgb(colour));
        ASSERT_TRUE(m_display->Lay(m_stage));
        ASSERT_TRUE(m_display->ShowLater(after));
        EXPECT_TRUE(comesApart(colour)) << "already due, after " << after.count() << " ms";
    }
    // The game's connection is held back for a second at most, not for as long as asked: an hour would outlast the
    // look.
    back.SetColor(Color::FromRgb(0xff00ff));
    ASSERT_TRUE(m_display->Lay(m_stage));
    const auto late = std::chrono::steady_clock::now();
    ASSERT_TRUE(m_display->ShowLater(1h));
    EXPECT_TRUE(comesApart(0xff00ffu)) << "held back for as long as asked";
    EXPECT_GE(std::chrono::steady_clock::now() - late, 950ms);
}

TEST_F(DisplayWindowTest, FramesHeldBackByTheServerAreShownOneAfterAnotherEachWhenItIsDue) {
    using namespace std::chrono_literals;
    using Clock = std::chrono::steady_clock;
    m_folder.Write("Test.xml", R"(<Node stretch="0">
                                    <Image name="Left" rect="0 0 320 1280" color="#ff0000"/>
                                    <Image name="Right" rect="320 0 320 1280" color="#ff0000"/>
                                  </Node>)");
    Node& root = Instantiate("Test.xml", m_stage.Screen());
    Image& left = root.FindDescendant("Left")->Require<Image>();
    Image& right = root.FindDescendant("Right")->Require<Image>();
    ASSERT_TRUE(m_display->Draw(m_stage));
    const X11Window apart = m_window11.Apart();
    ASSERT_NE(apart.connection, nullptr);
    // A pixel of each half, as 0xRRGGBB.
    const auto halves = [](const X11Window& window) {
        const std::vector<std::uint32_t> row = window.Shown(4, 4, 80, 1);
        return row.size() < 80 ? std::pair{0u, 0u} : std::pair{row[0], row[76]};
    };

    // Each frame changes one half: the last shows the right half only as the frame held before it left it.
    struct Frame {
        Image* image;
        std::uint32_t colour;
        Clock::duration due;
    };
    const std::vector<Frame> frames = {
        {nullptr, 0, 0ms}, {&left, 0x00ff00, 300ms}, {&right, 0x0000ff, 600ms}, {&left, 0xffffff, 900ms}};
    std::vector<std::pair<std::uint32_t, std::uint32_t>> shown = {{0xff0000, 0xff0000}};
    const Clock::time_point begun = Clock::now();
    for (std::size_t i = 1; i < frames.size(); ++i) {
        frames[i].image->SetColor(Color::FromRgb(frames[i].colour));
        shown.push_back(frames[i].image == &left ? std::pair{frames[i].colour, shown.back().second}
                                                 : std::pair{shown.back().first, frames[i].colour});
        // Each is laid as soon as the server has taken the one before.
        ASSERT_TRUE(m_display->Lay(m_stage));
        if (i + 1 < frames.size()) {
            ASSERT_TRUE(m_display->HoldUntil(begun + frames[i].due)) << "the test's server keeps pictures and a clock";
        }
    }
    EXPECT_FALSE(m_display->HoldUntil(begun + frames.back().due)) << "more held than the display keeps";
    ASSERT_TRUE(m_display->ShowLater(begun + frames.back().due - Clock::now()));

    // Looked at from another connection, a few milliseconds a look: the frames come in their order, none before it
    // is due (the server's clock counts whole milliseconds), though a busy machine may keep a look from seeing one.
    std::size_t seen = 0;
    for (const auto until = Clock::now() + 20s; seen + 1 < frames.size() && Clock::now() < until;) {
        const auto looks = halves(apart);
        // Timed once the look has come back: the server may have shown the frame at any time before.
        const Clock::time_point looked = Clock::now();
        const auto at = std::ranges::find(shown, looks);
        ASSERT_TRUE(at != shown.end()) << "no frame shows " << std::hex << looks.first << " and " << looks.second;
        const auto index = static_cast<std::size_t>(at - shown.begin());
        EXPECT_GE(index, seen) << "a frame shown again after the one after it";
        if (index > seen) {
            EXPECT_GE(looked - begun, frames[index].due - 10ms) << "frame " << index << " shown before it was due";
        }
        seen = std::max(seen, index);
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_EQ(seen + 1, frames.size()) << "the last never came";
    // The game's own connection waits with the frames.
    EXPECT_EQ(halves(m_window11), shown.back());
    EXPECT_GE(Clock::now() - begun, frames.back().due - 10ms);
}

}  // namespace
}  // namespace orv
