#pragma once

#include <cstdint>
#include <vector>

/// The game's one typeface, regular and bold. Everything it works out about a glyph, it works out once.
namespace orv::Font {

/// Throws, naming the file, when the font cannot be opened. The other functions do so on first use.
void Open();
/// Picks the face that draws characters the traditional way.
void SetTraditional(bool traditional);
/// Whether that face is picked: it draws many characters otherwise than the other.
bool Traditional();

bool HasGlyph(char32_t codePoint);
/// In font sizes.
float Advance(char32_t codePoint, bool bold);

/// Coverage, 0 to 255, in rows from the top. `left` and `top` lead from the pen to the first pixel, y down.
struct Glyph {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> coverage;
};

/// A positive `outline` (in pixels) gives the glyph grown by that much. Valid until the next call.
const Glyph& Rasterize(char32_t codePoint, int pixelSize, bool bold, float outline);

}  // namespace orv::Font
