#include "engine/LastWords.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

namespace orv {
namespace {

bool IsStandardErrorRead() {
    struct stat stream {};
    return isatty(STDERR_FILENO) || (fstat(STDERR_FILENO, &stream) == 0 && S_ISFIFO(stream.st_mode));
}

/// The system's box does not break lines.
std::string Wrapped(std::string text) {
    constexpr std::size_t Columns = 60;
    for (auto gap = text.find(' ', Columns); gap != text.npos; gap = text.find(' ', gap + Columns)) text[gap] = '\n';
    return text;
}

}  // namespace

void SayLastWords(const std::string& title, const std::string& message) {
    std::cerr << message << '\n';
    const bool hasDisplay = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
    if (!hasDisplay || IsStandardErrorRead() || fork() != 0) return;

    // The box must hold up nobody who waits for the program's output to end, nor for a signal to take effect.
    const int nowhere = open("/dev/null", O_RDWR);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nowhere, stream);
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, SIG_DFL);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Wrapped(message).c_str(), nullptr);
    _exit(0);
}

}  // namespace orv
