#pragma once

struct SDL_Window;

/// A window can go away under the game: its display server stops, as it does at a logout, or another program destroys
/// the window. Left to itself, Xlib then ends the process on the spot, and the play since the last save is lost. Once
/// a window is watched, both only mark it as lost, so that the game can save and end as it does when it is closed.
namespace orv::DisplayLoss {

enum class Loss { Nothing, Window, Connection };

/// Watches the window, which must be on X11; on any other system nothing is watched.
void Watch(SDL_Window* window);
/// What happened to the watched window since it was watched. A broken connection stays broken for the rest of the
/// process: no window can be opened on it again, and it can no longer be closed either.
Loss Found();
/// The window has been destroyed by the game: errors from then on are no longer its.
void Forget();

}  // namespace orv::DisplayLoss
