/*
 * Turns values into text and back, and cuts text into pieces. The number parsers share ParseWhole,
 * the word functions go through Trim and NextWord, and the UTF-8 functions step with PopCodePoint.
 * Views that are returned point into the caller's text, which must outlive them.
 */
#include "engine/Format.h"

#include <fmt/core.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>

namespace orv {
namespace {

constexpr std::string_view Blanks = " \t\r\n";

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    // from_chars skips no blanks and knows no plus sign, so both are taken off first. "+5" gives
    // 5, while "+-5" keeps its plus and is refused.
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Anything left over refuses the whole text: "12a" gives none, not 12.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// Negative zero compares equal to 0 and is replaced, so that no "-0" is shown.
std::string FormatReal(double value) { return fmt::format("{:.7G}", value == 0 ? 0 : value); }

std::string FormatFixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Halves round away from zero: 2.5 with no decimals gives 3. Adding 0.0 turns a negative zero
    // positive, so -0.04 with one decimal shows "0.0", not "-0.0".
    const double rounded = std::round(value * scale) / scale + 0.0;
    // The same digits as the format below, exactly rounded, without parsing a pattern: the cooldowns show one each
    // frame.
    if (decimals >= 0) {
        std::array<char, 128> digits;
        const auto [end, error] =
            std::to_chars(digits.data(), digits.data() + digits.size(), rounded, std::chars_format::fixed, decimals);
        // A number too long for the buffer falls through to the format below.
        if (error == std::errc{}) return {digits.data(), end};
    }
    return fmt::format("{:.{}f}", rounded, decimals);
}

std::string FormatTexts(std::string_view pattern, std::span<const std::string> arguments) {
    // The whole length first, so that the text is given its room once rather than grown a character at a time.
    std::size_t length = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool braced = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
        // A character below '0' wraps to a huge index, and a letter lies far above, so neither
        // names an argument. With the one argument "12", "{0}/{x}" counts 2 + 1 + 3 characters and
        // becomes "12/{x}".
        const std::size_t index = braced ? pattern[i + 1] - '0' : arguments.size();
        length += index < arguments.size() ? arguments[index].size() : 1;
        if (index < arguments.size()) i += 2;
    }
    std::string text;
    text.reserve(length);
    // Must choose as the loop above does, or the reserved length is off. Inserted text is not
    // searched for braces again.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool braced = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
        const std::size_t index = braced ? pattern[i + 1] - '0' : arguments.size();
        if (index < arguments.size()) {
            text += arguments[index];
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }

std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseWhole<std::int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) {
    const auto value = ParseWhole<float>(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // The text after the last separator is pushed below, so "a,,b" gives "a", "" and "b", and an
    // empty text gives one empty piece.
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view NextWord(std::string_view& text) {
    text = Trim(text);
    const std::string_view word = text.substr(0, text.find_first_of(Blanks));
    text.remove_prefix(word.size());
    return word;
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    // NextWord trims before it cuts, so an empty word can only mean that the text is used up.
    for (std::string_view word; !(word = NextWord(text)).empty();) words.push_back(word);
    return words;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // The first piece is known by its address, since a later one may hold the same text.
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever without moving on, so the text is then copied
    // unchanged. The search resumes after the match and never looks into what was put in.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

char32_t PopCodePoint(std::string_view& text) {
    constexpr char32_t Replacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length: none for ASCII, one for a stray
    // continuation byte. E4 BD A0 starts with three, keeps the low 4 bits of E4 and gains 6 from
    // each other byte: 0x4, 0x13D, 0x4F60.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;
    char32_t point = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is left in the text, as it may begin the next
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        point = point << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return point;
}

std::size_t CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) PopCodePoint(text);
    return count;
}

std::string_view FirstCodePoints(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) PopCodePoint(rest);
    return text.substr(0, text.size() - rest.size());
}

}  // namespace orv
