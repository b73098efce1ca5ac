/*
 * Formats numbers, converts colours to and from hex text, and draws an index by weight. Nothing is
 * kept between calls. A quality level outside the table or malformed hex gives white instead of an
 * error.
 */
#include "common/Tools.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

#include "engine/Containers.h"
#include "engine/Format.h"
#include "engine/Random.h"

namespace orv {
namespace {

/// By quality level: white, green, blue, purple, orange, pink, red.
constexpr std::uint32_t EquipmentQualityColorSet[] = {0xFFFFFF, 0x00FF80, 0x0080FF, 0x8000FF,
                                                      0xFF8000, 0xFF0080, 0xFF0000};

Color QualityColorWithAlpha(int qualityLevel, float alpha) {
    // The fallback ignores alpha, so level 7 gives the same white for the background colour.
    if (!HasIndex(EquipmentQualityColorSet, qualityLevel)) return Colors::White;
    return Color::FromRgb(EquipmentQualityColorSet[qualityLevel]).WithAlpha(alpha);
}

}  // namespace

std::string ExtendTool::GetFormatNumber(std::int64_t number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Going from the right keeps the remaining positions valid: 1234567 gets commas at 4 and then
    // 1. The stop at firstDigit keeps -123456 from becoming -,123,456.
    for (int position = Count(text) - 3; position > firstDigit; position -= 3) text.insert(position, 1, ',');
    return text;
}

float ExtendTool::GetKeepFloat(float value, int keepCount) {
    const float scale = std::pow(10.f, static_cast<float>(keepCount));
    return static_cast<float>(ToInt64(value * scale)) / scale;
}

Color ColorTool::GetColor(std::string_view hex) {
    const std::string digits = ReplaceAll(hex, "#", "");
    const char* end = digits.data() + digits.size();
    std::uint32_t rgb = 0;
    // Parsing stops at the first character that is no hex digit, so 12G456 leaves the pointer
    // short of the end.
    if (digits.size() != 6 || std::from_chars(digits.data(), end, rgb, 16).ptr != end) return Colors::White;
    return Color::FromRgb(rgb);
}

std::string ColorTool::GetColorRichText(Color color) {
    // Without the clamp, a channel above 1 could take more than two hex digits.
    const auto byte = [](float channel) { return ToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

std::string ColorTool::Tint(std::string_view text, Color color) {
    return Format("<color=#{0}>{1}</color>", GetColorRichText(color), text);
}

Color ColorTool::QualityColor(int qualityLevel) { return QualityColorWithAlpha(qualityLevel, 1); }

Color ColorTool::QualityBackGroundColor(int qualityLevel) { return QualityColorWithAlpha(qualityLevel, 0.5f); }

std::optional<int> RandomTool::GetRandomIndexByWeight(const std::vector<float>& weights) {
    // Every weight 0 means that nothing may be drawn, not that the first is.
    if (std::ranges::all_of(weights, [](float weight) { return weight == 0; })) return std::nullopt;
    const float draw = Random::Range(0.f, std::accumulate(weights.begin(), weights.end(), 0.f));
    float start = 0;
    for (int index = 0; index < Count(weights); ++index) {
        // With weights 0, 2 and 3, index 1 covers 0 to 2 and index 2 covers 2 to 5. A draw of
        // exactly 2 gives index 1, the first that holds it.
        const float end = start + weights[index];
        // A weight of 0 is never drawn, even by a draw of exactly 0 ahead of the first positive weight.
        if (weights[index] > 0 && start <= draw && draw <= end) return index;
        start = end;
    }
    return std::nullopt;
}

}  // namespace orv
