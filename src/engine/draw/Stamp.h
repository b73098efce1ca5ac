#pragma once

#include "engine/draw/Font.h"
#include "engine/draw/Pixels.h"

namespace orv {

/// Lays a glyph over what is there, in `color`: each pixel covered by a share `c` of the ink (the coverage times the
/// colour's alpha) keeps `1 - c` of itself. `slant` shifts each row by that part of its height above the baseline.
void Stamp(Pixels& pixels, const Font::Glyph& glyph, int penX, int penY, float slant, Color color);

}  // namespace orv
