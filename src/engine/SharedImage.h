#pragma once

#include <chrono>
#include <memory>
#include <span>

#include "engine/draw/Pixels.h"

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;
union _XEvent;

namespace orv {

/// The window's pixels in memory that the display server reads for itself, which the game draws into. SDL's own
/// window pixels are the same, but each time it hands areas over it waits for the server to have read them: a round
/// trip a frame, and the main thread asleep in the middle of it. Here the server tells when it has read them, in an
/// event that comes with the window's others, and the game waits for that only before it lays pixels again: a frame
/// later, when it has nearly always come, or straight after, for a frame made ahead, once that frame is recorded. Only
/// an X11 server on this machine, reached through its own socket rather than over the network, can share memory with
/// the game: elsewhere, and where the server refuses, nothing is made and the window's pixels stay SDL's.
class SharedImage {
public:
    /// Nothing where the window's display cannot share memory with the game.
    static std::unique_ptr<SharedImage> For(SDL_Window* window);
    ~SharedImage();
    SharedImage(const SharedImage&) = delete;
    SharedImage& operator=(const SharedImage&) = delete;

    /// Pixels of the given size, the last ones if they have it, or else new ones, not yet drawn. Null where the server
    /// refuses them.
    SDL_Surface* Fit(int width, int height);
    SDL_Surface* Surface() const { return m_surface; }

    using Clock = std::chrono::steady_clock;
    /// The most frames held at once.
    static constexpr int MostHeld = 2;

    /// Sends the areas of the pixels to the window and returns at once. Where the server `Waits`, it shows them
    /// `after` so long from when it reads the request (at most a second), and does nothing else that the game asks
    /// meanwhile. The frames held before are shown first, each when it is due.
    void Put(std::span<const PixelRect> areas, std::chrono::milliseconds after = {});
    /// Whether the server can hold back what is put until it is due, by a clock of its own.
    bool Waits() const;
    /// Copies the areas of the pixels into a picture of the server's own at once, to be shown on the window at `due`
    /// by the next `Put`, which the frames after it are laid for meanwhile: as soon as the server has read them, the
    /// pixels can be drawn into again. False where the server `Waits` for no clock, keeps no more such pictures, or
    /// `MostHeld` frames are held already; nothing is sent then.
    bool Hold(std::span<const PixelRect> areas, Clock::time_point due);
    /// Returns once the server has read all that was put, so that the pixels can be drawn into again.
    void AwaitRead();
    /// Takes the server's word that it read what was put, if it has come, from the window's events, before they are
    /// looked at: left there, it would have them all pumped at each frame. Whether the connection was read for it.
    bool TakeWord();

private:
    struct Session;
    explicit SharedImage(std::unique_ptr<Session> session);
    void Release();
    /// SDL reads the window's events too, and may take the server's word before the game looks for it.
    static int WatchWords(void* image, SDL_Event* event);
    void Heard(const _XEvent& word);

    std::unique_ptr<Session> m_session;
    SDL_Surface* m_surface = nullptr;
    /// The number of the last request that asked for the server's word that it read the pixels; none once that word
    /// has come, and words of those before it are passed over.
    unsigned long m_awaited = 0;
};

}  // namespace orv
