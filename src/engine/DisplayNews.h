#pragma once

#include <chrono>

struct SDL_Window;
struct _XDisplay;

namespace orv {

/// Asking SDL for a window's events asks the display server even when it has nothing to tell: four calls to the system
/// a frame. The connection is looked at first, what Xlib has already read and queued and whether the socket has
/// anything to read, one call, or none where the connection was just read, as it is for the server's word that it read
/// the last frame's pixels. SDL also keeps a few things for later of its own accord (a change of focus settles for
/// a moment first), and an input method speaks over a connection of its own, so it is asked anyway every so often, and
/// at every frame while text can be typed. Now and then an event read while Xlib waited for an answer, say at a
/// sync, comes in just after that answer and is held by the library under Xlib, in neither place: it waits
/// for that pump. Requests that SDL made outside a pump, which a pump would send, go out with the next frame's picture,
/// or with that pump. Off X11 it is asked at every frame.
class DisplayNews {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds LongestQuiet{100};

    explicit DisplayNews(SDL_Window* window);

    /// Whether the window's events are worth pumping at `now`.
    bool Worth(bool typing, Clock::time_point now = Clock::now());
    /// The connection was read just now, and all that it had is in Xlib's queue: the next look needs no call.
    void Read() { m_read = true; }

private:
    bool HasNews() const;

    _XDisplay* m_connection = nullptr;
    int m_socket = -1;
    int (*m_queued)(_XDisplay*, int) = nullptr;
    Clock::time_point m_pumped{};
    bool m_read = false;
};

}  // namespace orv
