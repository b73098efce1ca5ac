#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orv {

template <class T>
struct RandomRangeData {
    T StartValue{}, EndValue{};
};

/// A line of sections that follow each other from 0, to draw from.
struct RandomValue {
    /// The boundaries: 0 and then the end of each section.
    std::vector<float> ValueList;

    /// A single length gets a second section, up to 1.
    static RandomValue FromLengths(std::span<const float> lengths);

    // Kept though nothing calls it: the sections as ranges, for whoever draws from them by hand.
    std::vector<RandomRangeData<float>> Data() const;
    /// Counts the sections from 1; a draw of exactly 0 answers 0.
    std::optional<int> GetSectionRandomIndex() const;
};

/// Draws by probabilities that are all positive and add up to exactly 1. The list is sorted in place first, and the
/// answer is a position in the sorted list, counted from 1. Any other list gives none.
struct RandomNumberBase {
    static inline std::map<std::string, RandomValue> RandomDict;

    // Kept though only the tests call it: the draw from a plain list, beside the one from the named lists.
    static std::optional<int> GetRandomFromList(std::vector<float>& values);
    // Kept though nothing calls it: keeps a named line of sections in RandomDict for later draws.
    /// Also keeps the sections under that name, unless it is taken.
    static std::optional<int> RegisterRandomValueCalculator(const std::string& name, std::vector<float>& values);

    static void SeqencFromSmallToBig(std::span<float> values) { std::ranges::stable_sort(values); }
    static void SeqencFromBigToSmall(std::span<float> values) { std::ranges::stable_sort(values, std::greater()); }
    // Kept though nothing calls them: the checked sorts; the game sorts through the two above.
    /// These two log an error for a missing or empty list.
    static void SortListFromSmallToBig(std::vector<float>* values);
    static void SortListFromBigToSmart(std::vector<float>* values);
};

namespace RandomTool {

/// The index of the first of the rising `bounds` that a draw between 0 and the last does not exceed.
std::optional<int> GetRandomIndexByInterval(std::span<const float> bounds);

}  // namespace RandomTool
}  // namespace orv
