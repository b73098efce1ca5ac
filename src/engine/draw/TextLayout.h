#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Alignment.h"

namespace orv {

struct TextStyle {
    float fontSize = 20;
    /// From one line to the next, in font sizes.
    float lineHeight = 1.35f;
    Alignment align{{0, 0.5f}};
    float outline = 0;
    Color outlineColor = Colors::Black;
    bool bold = false, rich = true, wrap = true;
};

/// A text broken into lines, with a place for each character. Lengths are in the node's units, y down.
struct TextLayout {
    static constexpr float Unbounded = 1e9f;

    struct Character {
        char32_t codePoint;
        float fontSize;
        bool bold, italic;
        /// None takes the text's own.
        std::optional<Color> color;
        float advance = 0;
        /// Its start on the baseline.
        Vec2 pen;
    };

    std::vector<Character> characters;
    Vec2 size;
    /// What the lines add above the first's letters and below the last's; it may be cut off without harm.
    float leading = 0;
    /// The same for arrangements that lay the same characters in the same sizes, colours and places, and (but for a
    /// chance of one in 2^64) apart for any other, so that it can key the picture: a text shown again, as a number that
    /// counts back or a timer's digits on their next round, finds the picture made for it while that is kept.
    std::uint64_t id = 0;

    /// Wraps at `width`; `zoom` scales every font size.
    static TextLayout Arrange(std::string_view text, const TextStyle& style, float width, float zoom = 1);
    bool FitsIn(Vec2 room) const { return size.x <= room.x + 0.5f && size.y - leading <= room.y + 0.5f; }
};

/// `text` without the tags that TextLayout obeys.
std::string StripTags(std::string_view text);

}  // namespace orv
