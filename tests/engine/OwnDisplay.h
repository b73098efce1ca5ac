#pragma once

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace orv {

/// A display server of its own for a test's window, started for each test and ended after it.
class OwnDisplay : public testing::Test {
protected:
    /// Starts the server and opens a window of that size on it, once the server's answers to its making are all read;
    /// a test is skipped where no server could be started. With `overNetwork` the server listens on its port on this
    /// machine and is reached there.
    void OpenWindow(const char* title, int width, int height, bool overNetwork = false) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        m_server = fork();
        if (m_server == 0) {
            close(pipe[0]);
            // It tells of the displays that it found taken on its way.
            if (const int nowhere = open("/dev/null", O_WRONLY); nowhere >= 0) dup2(nowhere, STDERR_FILENO);
            const std::string fd = std::to_string(pipe[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), overNetwork ? "-listen" : "-nolisten", "tcp", "-screen",
                   "0", "320x240x24", nullptr);
            _exit(127);
        }
        close(pipe[1]);
        std::string number;
        for (char c; read(pipe[0], &c, 1) == 1 && c != '\n';) number += c;
        close(pipe[0]);
        if (number.empty()) GTEST_SKIP() << "No display server could be started.";
        setenv("DISPLAY", ((overNetwork ? "localhost:" : ":") + number).c_str(), 1);
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        m_window = SDL_CreateWindow(title, 0, 0, width, height, 0);
        ASSERT_NE(m_window, nullptr) << SDL_GetError();
        for (int quiet = 0; quiet < 5;) {
            SDL_PumpEvents();
            quiet = SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) ? 0 : quiet + 1;
            SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    void TearDown() override {
        if (m_window) SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (m_server > 0) {
            kill(m_server, SIGTERM);
            waitpid(m_server, nullptr, 0);
        }
    }

    pid_t m_server = -1;
    SDL_Window* m_window = nullptr;
};

}  // namespace orv
