/*
 * Turns text with inline tags into placed characters and strips the same tags from plain text.
 * Arrange first reads the text into characters that already carry their size, weight, colour and
 * advance, then cuts them into lines, and shifts the lines sideways once the widest is known. The
 * digest comes last, since it takes in the final pens. Both entry points recognise tags through
 * OpenTags, so what one obeys the other removes.
 */
#include "engine/draw/TextLayout.h"

#include <span>

#include "engine/Xml.h"
#include "engine/draw/Digest.h"
#include "engine/draw/Font.h"
#include "engine/draw/Pixels.h"

namespace orv {
namespace {

using Character = TextLayout::Character;

/// From the middle of a line down to its baseline, in font sizes.
constexpr float BaselineDrop = 0.38f;

/// The tags that are open at a point of the text.
struct OpenTags {
    // The innermost open tag is last, so closing it brings back the value around it.
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0, italic = 0;

    /// Takes a tag off the front of `text`, if it starts with one.
    bool Take(std::string_view& text) {
        // On failure `text` stays untouched, so an unknown tag or a lone '<' is read as ordinary
        // characters.
        const std::size_t end = text.starts_with('<') ? text.find('>') : text.npos;
        if (end == text.npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            // A closing tag with nothing open is still taken off the text, but the count stops at
            // 0 so that a later opening tag works.
            bold = tag == "b" ? bold + 1 : std::max(bold - 1, 0);
        } else if (tag == "i" || tag == "/i") {
            italic = tag == "i" ? italic + 1 : std::max(italic - 1, 0);
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (tag == "/size") {
            if (!sizes.empty()) sizes.pop_back();
        } else if (tag.starts_with("size=") && ParseFloat(tag.substr(5))) {
            sizes.push_back(Clamp(*ParseFloat(tag.substr(5)), 1, 300));
        } else if (tag.starts_with("color=#") && (tag.size() == 13 || tag.size() == 15) &&
                   tag.find_first_not_of("0123456789abcdefABCDEF", 7) == tag.npos) {
            ParseValue(tag.substr(6), colors.emplace_back());
        } else {
            return false;
        }
        return true;
    }
};

std::vector<Character> ReadCharacters(std::string_view text, const TextStyle& style, float zoom) {
    std::vector<Character> characters;
    OpenTags tags;
    while (!text.empty()) {
        if (style.rich && tags.Take(text)) continue;
        const char32_t codePoint = PopCodePoint(text);
        // Dropped so that "\r\n" makes one line break.
        if (codePoint == '\r') continue;
        Character& character = characters.emplace_back(codePoint == '\t' ? U' ' : codePoint,
                                                       (tags.sizes.empty() ? style.fontSize : tags.sizes.back()) * zoom,
                                                       style.bold || tags.bold > 0, tags.italic > 0);
        if (!tags.colors.empty()) character.color = tags.colors.back();
        // A line feed keeps an advance of 0 but has a font size, which gives an empty line its
        // height.
        if (codePoint != '\n')
            character.advance = Font::Advance(character.codePoint, character.bold) * character.fontSize;
    }
    return characters;
}

/// Chinese may break anywhere but before closing or after opening punctuation; words and numbers stay whole.
bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view Closing = U"，。、；：！？）】》」』”’…—％ ,.;:!?)]%", Opening = U"（【《「『“‘([";
    // A space counts as closing, so it stays at the end of its line and the break comes after it.
    if (Closing.find(after) != Closing.npos || Opening.find(before) != Opening.npos) return false;
    return before == ' ' || before > 0x2000 || after > 0x2000;
}

/// How many of `rest` go on the next line, its line feed included.
std::size_t LineLength(std::span<const Character> rest, float width) {
    std::size_t lastBreak = 0;
    float used = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i].codePoint == '\n') return i + 1;
        if (i > 0 && MayBreakBetween(rest[i - 1].codePoint, rest[i].codePoint)) lastBreak = i;
        used += rest[i].advance;
        // Spaces may hang over the edge.
        if (i > 0 && used > width + 0.01f && rest[i].codePoint != ' ') return lastBreak ? lastBreak : i;
    }
    return rest.size();
}

}  // namespace

TextLayout TextLayout::Arrange(std::string_view text, const TextStyle& style, float width, float zoom) {
    TextLayout layout{.characters = ReadCharacters(text, style, zoom)};
    // The spans point into `layout.characters`, which must not grow from here on.
    std::vector<std::pair<std::span<Character>, float>> lines;
    for (std::span rest(layout.characters); !rest.empty(); rest = rest.subspan(lines.back().first.size())) {
        const std::span line = rest.first(LineLength(rest, style.wrap ? width : Unbounded));
        const float fontSize = std::ranges::max(line, {}, &Character::fontSize).fontSize;
        // At size 20 and line height 1.35 a line takes 27, and the first baseline lies at 13.5 +
        // 7.6 = 21.1.
        const float baseline = layout.size.y + fontSize * (style.lineHeight / 2 + BaselineDrop);
        float x = 0;
        for (Character& character : line) {
            character.pen = {x, baseline};
            x += character.advance;
        }
        // The space at a wrap would otherwise push centred or right-aligned text to the left.
        if (line.size() < rest.size() && line.back().codePoint == ' ') x -= line.back().advance;
        lines.emplace_back(line, x);
        layout.size = {std::max(layout.size.x, x), layout.size.y + fontSize * style.lineHeight};
        layout.leading = fontSize * (style.lineHeight - 1);
    }
    for (const auto& [line, lineWidth] : lines) {
        // Lines align within the widest line, not within `width`.
        for (Character& character : line) character.pen.x += (layout.size.x - lineWidth) * style.align.x;
    }
    Digest digest;
    digest.Add(layout.size);
    for (const Character& character : layout.characters) {
        // The flags lie above the 32 bits of the code point, and the last tells whether a colour
        // follows.
        digest.Add(std::uint64_t{character.codePoint} | std::uint64_t{character.bold} << 32 |
                   std::uint64_t{character.italic} << 33 | std::uint64_t{character.color.has_value()} << 34);
        digest.Add(character.fontSize);
        digest.Add(character.pen);
        if (character.color) digest.Add(*character.color);
    }
    layout.id = digest.Sum();
    return layout;
}

std::string StripTags(std::string_view text) {
    std::string plain;
    for (OpenTags tags; !text.empty();) {
        if (tags.Take(text)) continue;
        // Going byte by byte is fine in UTF-8, where '<' is never part of a longer sequence.
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

}  // namespace orv
