/*
 * Turns the text of a column into one number for each level: a sign at the start of the second
 * word picks a stepping rule, and without it the numbers are repeated or taken as a list.
 */
#include "battle/LevelTable.h"

#include <charconv>

namespace orv {

std::vector<double> ExpandLevelCurve(std::string_view curve, int levelCount) {
    std::vector<std::string_view> words = SplitWords(curve);
    // With two levels, "5 -2" is a step and gives 5 and 3, not a list.
    const char rule = words.size() == 2 && Contains(std::string_view("+-*"), words[1].front()) ? words[1].front() : 0;
    if (rule) words[1].remove_prefix(1);

    // In double, so that a value reaches its float with one rounding and reads well in a description.
    std::vector<double> numbers;
    for (const std::string_view word : words) {
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), numbers.emplace_back());
        if (error != std::errc{} || end != word.data() + word.size()) return {};
    }
    if (numbers.size() == 1) return std::vector(levelCount, numbers.front());
    if (!rule) return Count(numbers) == levelCount ? numbers : std::vector<double>{};

    std::vector<double> values{numbers.front()};
    // Over four levels "10 *2" gives 10, 20, 40, 80 and "10 -2" gives 10, 8, 6, 4.
    const double step = rule == '-' ? -numbers[1] : numbers[1];
    while (Count(values) < levelCount) values.push_back(rule == '*' ? values.back() * step : values.back() + step);
    return values;
}

}  // namespace orv
