#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Enum.h"

namespace orv {

/// A real as the player sees it: 7 significant digits, no trailing zeros, free of locale.
std::string FormatReal(double value);
/// A real rounded to exactly `decimals` decimals.
std::string FormatFixed(double value, int decimals);

/// The text of a value: reals by FormatReal, enumerations by member name.
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::floating_point<T>) {
        return FormatReal(value);
    } else if constexpr (std::integral<T>) {
        return std::to_string(value);
    } else if constexpr (NamedEnum<T>) {
        return EnumName(value).empty() ? std::to_string(static_cast<int>(value)) : std::string(EnumName(value));
    } else {
        return std::string(value);
    }
}

std::string FormatTexts(std::string_view pattern, std::span<const std::string> arguments);

/// Replaces {0}, {1}... by the arguments' texts. Any other brace stays, so patterns may come from content.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatTexts(pattern, std::array<std::string, sizeof...(Args)>{ToText(arguments)...});
}

/// Each reads the whole text, allowing blanks around it and a leading sign. Overflow, NaN and infinity give none.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

std::string_view Trim(std::string_view text);
/// Keeps empty pieces, trailing ones too. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// The runs of characters between blanks.
std::vector<std::string_view> SplitWords(std::string_view text);
/// The first run of characters between blanks, taken off `text`; empty when there is none left.
std::string_view NextWord(std::string_view& text);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Takes the first code point off UTF-8 `text`, which must not be empty. A bad byte gives U+FFFD.
char32_t PopCodePoint(std::string_view& text);
std::size_t CountCodePoints(std::string_view text);
std::string_view FirstCodePoints(std::string_view text, std::size_t count);

}  // namespace orv
