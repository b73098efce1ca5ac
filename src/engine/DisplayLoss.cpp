#include "engine/DisplayLoss.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include "engine/Loaded.h"

namespace orv::DisplayLoss {
namespace {

/// Xlib, as SDL has loaded it.
struct Xlib {
    decltype(&XSetErrorHandler) SetErrorHandler = nullptr;
    decltype(&XSetIOErrorHandler) SetIOErrorHandler = nullptr;
    decltype(&XSync) Sync = nullptr;
    /// Only since libX11 1.7. Without it a broken connection still ends the process.
    decltype(&XSetIOErrorExitHandler) SetIOErrorExitHandler = nullptr;

    static const Xlib& Loaded() {
        static const Xlib functions = [] {
            Xlib found;
            constexpr const char* X11 = "libX11.so.6";
            TakeLoaded(found.SetErrorHandler, X11, "XSetErrorHandler");
            TakeLoaded(found.SetIOErrorHandler, X11, "XSetIOErrorHandler");
            TakeLoaded(found.Sync, X11, "XSync");
            TakeLoaded(found.SetIOErrorExitHandler, X11, "XSetIOErrorExitHandler");
            return found;
        }();
        return functions;
    }
};

// Xlib calls these on the thread that made the request, which for SDL's window is the main thread.
::Display* s_connection = nullptr;
::Window s_window = 0;
Loss s_loss = Loss::Nothing;
bool s_broken = false;
XErrorHandler s_otherErrors = nullptr;
XIOErrorHandler s_otherBreaks = nullptr;

void Mark(Loss loss) {
    if (loss == Loss::Connection) s_broken = true;
    if (s_loss != Loss::Connection) s_loss = loss;
}

/// Requests that name the window once it is destroyed fail until the game has closed it; they are no fault of the
/// game's. Any other error goes where it went before: to SDL, which ends the process.
int OnFailedRequest(::Display* connection, XErrorEvent* error) {
    const bool isWindowGone = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (connection == s_connection && error->resourceid == s_window && isWindowGone) {
        Mark(Loss::Window);
        return 0;
    }
    return s_otherErrors ? s_otherErrors(connection, error) : 0;
}

int OnBrokenConnection(::Display* connection) {
    if (connection != s_connection) return s_otherBreaks ? s_otherBreaks(connection) : 0;
    Mark(Loss::Connection);
    return 0;
}

/// Where Xlib would end the process. Returning leaves the connection marked as broken, and every later request on it
/// returns at once, with nothing.
void KeepRunning(::Display*, void*) {}

/// Nothing else tells of a window that is destroyed while nothing is drawn on it, such as a minimised one.
int OnEvent(void*, SDL_Event* event) {
    if (event->type != SDL_SYSWMEVENT || event->syswm.msg->subsystem != SDL_SYSWM_X11) return 0;
    const XEvent& happened = event->syswm.msg->msg.x11.event;
    if (happened.type == DestroyNotify && happened.xdestroywindow.window == s_window) Mark(Loss::Window);
    return 0;
}

}  // namespace

void Watch(SDL_Window* window) {
    SDL_SysWMinfo info{};
    SDL_VERSION(&info.version);
    const Xlib& xlib = Xlib::Loaded();
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !xlib.SetErrorHandler ||
        !xlib.SetIOErrorHandler || !xlib.Sync)
        return;
    s_connection = info.info.x11.display;
    s_window = info.info.x11.window;
    s_loss = Loss::Nothing;
    // SDL puts its own error handler in place whenever its video starts, and the default one back when it stops.
    if (const XErrorHandler before = xlib.SetErrorHandler(OnFailedRequest); before != OnFailedRequest)
        s_otherErrors = before;
    if (const XIOErrorHandler before = xlib.SetIOErrorHandler(OnBrokenConnection); before != OnBrokenConnection)
        s_otherBreaks = before;
    if (xlib.SetIOErrorExitHandler) xlib.SetIOErrorExitHandler(s_connection, KeepRunning, nullptr);
    SDL_DelEventWatch(OnEvent, nullptr);
    SDL_AddEventWatch(OnEvent, nullptr);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

Loss Found() { return s_broken ? Loss::Connection : s_loss; }

void Forget() {
    // The answers to the window's last requests, its destruction among them, are still its own.
    if (s_connection && !s_broken) Xlib::Loaded().Sync(s_connection, False);
    SDL_DelEventWatch(OnEvent, nullptr);
    SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
    s_connection = nullptr;
    s_window = 0;
    s_loss = Loss::Nothing;
}

}  // namespace orv::DisplayLoss
