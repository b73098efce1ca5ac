/*
 * Tells whether a frame must pump the window's events by looking at the X11 connection first.
 * Unless the constructor finds the display and both Xlib functions, m_connection stays null and
 * Worth answers true at every call.
 */
#include "engine/DisplayNews.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

#include "engine/Loaded.h"

namespace orv {

DisplayNews::DisplayNews(SDL_Window* window) {
    SDL_SysWMinfo info{};
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    decltype(&XEventsQueued) queued = nullptr;
    decltype(&XConnectionNumber) number = nullptr;
    TakeLoaded(queued, "libX11.so.6", "XEventsQueued");
    TakeLoaded(number, "libX11.so.6", "XConnectionNumber");
    if (!queued || !number) return;
    m_connection = info.info.x11.display;
    m_socket = number(m_connection);
    m_queued = queued;
}

bool DisplayNews::Worth(bool typing, Clock::time_point now) {
    // HasNews stands last because it calls through m_queued and may poll: the null check must come
    // before it.
    const bool quiet = m_connection && !typing && now - m_pumped < LongestQuiet && !HasNews();
    // A Read spares the poll for one look only.
    m_read = false;
    if (quiet) return false;
    m_pumped = now;
    return true;
}

bool DisplayNews::HasNews() const {
    if (m_queued(m_connection, QueuedAlready) > 0) return true;
    if (m_read) return false;
    pollfd socket{m_socket, POLLIN, 0};
    // A broken connection answers too, and the pump finds out what broke.
    return poll(&socket, 1, 0) != 0;
}

}  // namespace orv
