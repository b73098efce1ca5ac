#pragma once

#include <string_view>

#include "engine/Math.h"

namespace orv {

/// A point of a rectangle: 0..1 from the left and from the bottom.
struct Alignment : Vec2 {};

/// "center", "left", "top-right" and the like, or two numbers.
void ParseValue(std::string_view text, Alignment& value);

}  // namespace orv
