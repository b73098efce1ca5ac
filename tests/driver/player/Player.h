#pragma once

namespace orv {

class Driver;

/// The reference player: plays the hero who stands in the world for about that long, as a sensible person would.
///
/// It reads the game's state to decide, and acts through the pointer alone. It remembers nothing, so a play can be cut
/// into several. Throws when a control cannot be reached, or when the hero has not moved on for minutes.
void Play(Driver& game, float seconds);

}  // namespace orv
