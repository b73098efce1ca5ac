#pragma once

#include <string>

namespace orv {

/// Tells the user why the program is about to end: on standard error and, when that is neither a terminal nor a pipe
/// (as under a desktop's launcher), in a window too. It does not wait for the window, which outlives the process.
/// Call it once the application and its display are gone.
/// The window shows the player's `words`; without them it says in the game's language that something unforeseen went
/// wrong, and gives the message beneath for whoever looks into it.
void SayLastWords(const std::string& message, const std::string& words = {});

}  // namespace orv
