#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/draw/Pixels.h"

namespace orv {

class Stage;

/// Where the stage is shown: a resizable window that letterboxes the screen, or a picture in memory.
/// One exists at a time, and it outlasts restarts.
class Display {
public:
    enum class Notice { CloseRequested, FocusGained, FocusLost };

    /// As large as fits the desktop. Throws, in one line, when there is no display. The sheets of the atlases named so
    /// far are read aside while it opens, so that the first screen finds them.
    static std::unique_ptr<Display> OpenWindow(const std::string& title);
    /// Draws in software, at `zoom` pixels to the unit, and needs no display. A window reads its sheets aside, as the
    /// canvas says; an offscreen display waits for them, unless told to read them as a window does, from its opening
    /// on.
    static std::unique_ptr<Display> Offscreen(float zoom = 1, bool readsAside = false);
    /// Null when there is none.
    static Display* Current();
    ~Display();

    /// Feeds the window's pointer and keys to the stage's input, and answers what else has happened. A window that was
    /// destroyed from outside, or whose display went away, asks to be closed from then on.
    std::vector<Notice> PumpEvents(Stage& stage);
    /// False while nobody can see the window.
    bool IsVisible() const;
    /// Draws what changed since the last frame and shows it, and answers whether anything did.
    bool Draw(Stage& stage);
    /// Draws what changed since the last frame without showing it yet, and answers whether anything did. The window
    /// shows the frame before until `Show`, `ShowLater` or `HoldUntil`, one of which comes before the next frame is
    /// drawn.
    bool Lay(Stage& stage);
    /// Shows what the last `Lay` drew.
    void Show();
    /// Hands what the last `Lay` drew to the display to show by itself once `after` has passed, to the millisecond,
    /// where it can, and answers whether it could; else nothing is done. Until then the display does nothing more that
    /// the game asks.
    bool ShowLater(std::chrono::steady_clock::duration after);
    /// Hands what the last `Lay` drew to the display to keep until `due` and then show by itself, where it can, and
    /// answers whether it could; else nothing is done. The next `Show` or `ShowLater` sends the frames held on ahead of
    /// its own, each to be shown when it is due; a few can be held so, one after another, and a window that changes
    /// size drops them, as it draws all of its pixels again anyway.
    bool HoldUntil(std::chrono::steady_clock::time_point due);
    /// When the window last told of something: the player's pointer or keys, or the window itself. While text can
    /// be typed, at every pump.
    std::chrono::steady_clock::time_point LastHeard() const;
    /// The places of the output that the last `Draw` or `Lay` drew again: where the output keeps its pixels, nothing
    /// outside them changed, and a window is sent only these.
    const std::vector<PixelRect>& DrawnAreas() const;
    /// What the pictures made for texts and flashes take, that are kept for the frames that draw them again.
    std::size_t PictureBytes() const;
    /// What the sheets, and the pieces cut from them, take.
    std::size_t SheetBytes() const;
    /// How many times the memory of the pictures let go was given back to the system.
    std::int64_t Trims() const;
    /// What the output shows of the screen.
    Pixels Shown() const;
    /// Draws the stage and writes it as a PNG, scaled to `size` pixels if given. Throws when it cannot be written.
    void SavePng(Stage& stage, const std::filesystem::path& file, std::optional<Vec2> size = {});

private:
    struct Output;

    Display();

    std::unique_ptr<Output> m_output;
};

}  // namespace orv
