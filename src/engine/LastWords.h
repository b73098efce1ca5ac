#pragma once

#include <string>

namespace orv {

/// Tells the user why the program is about to end: on standard error and, when that is neither a terminal nor a pipe
/// (as under a desktop's launcher), in a message box too. It does not wait for the box, which outlives the process.
void SayLastWords(const std::string& title, const std::string& message);

}  // namespace orv
