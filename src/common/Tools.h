// Small stateless helpers that the whole game shares.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace orv {

namespace ExtendTool {

/// The number with "," between groups of three digits.
std::string GetFormatNumber(std::int64_t number);
/// Truncates toward zero to `keepCount` decimals.
float GetKeepFloat(float value, int keepCount);

}  // namespace ExtendTool

namespace ColorTool {

/// Reads "RRGGBB" or "#RRGGBB"; any other text gives white.
Color GetColor(std::string_view hex);
/// "RRGGBB", for a colour tag.
std::string GetColorRichText(Color color);
/// The text inside a colour tag.
std::string Tint(std::string_view text, Color color);
/// A quality level's colour: white, green, blue, purple, orange, pink, red. The background's is half transparent.
/// Both give opaque white for a level that does not exist.
Color QualityColor(int qualityLevel);
Color QualityBackGroundColor(int qualityLevel);

}  // namespace ColorTool

namespace RandomTool {

/// An index drawn in proportion to the weights. None for an empty list, and when every weight is 0.
std::optional<int> GetRandomIndexByWeight(const std::vector<float>& weights);

/// An element drawn in proportion to its `weight` (a member pointer or a function), or null.
template <std::ranges::forward_range List>
auto* PickByWeight(const List& list, auto weight) {
    std::vector<float> weights;
    for (const auto& element : list) weights.push_back(std::invoke(weight, element));
    const auto index = GetRandomIndexByWeight(weights);
    return index ? &*std::next(std::begin(list), *index) : nullptr;
}

/// Up to `count` different elements, in the order drawn. One without a positive weight is never drawn.
template <class T>
std::vector<T> PickDistinctByWeight(std::vector<T> candidates, int count, auto weight) {
    std::erase_if(candidates, [&](const T& candidate) { return !(std::invoke(weight, candidate) > 0); });
    std::vector<T> picked;
    while (std::ssize(picked) < count) {
        const T* element = PickByWeight(candidates, weight);
        if (!element) break;
        picked.push_back(*element);
        candidates.erase(candidates.begin() + (element - candidates.data()));
    }
    return picked;
}

}  // namespace RandomTool
}  // namespace orv
