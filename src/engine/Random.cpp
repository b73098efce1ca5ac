/*
 * Scales each draw, from one shared generator or from the override while one is set, into the
 * range asked for.
 */
#include "engine/Random.h"

#include <random>

#include "engine/Math.h"

namespace orv::Random {
namespace {

std::mt19937_64 s_generator;
std::function<double()> s_override;

// The standard distributions differ between libraries, so the scaling is done here.
double Draw() {
    // The top 53 bits fit a double exactly, and dividing by their largest value lets a draw reach
    // 1.
    constexpr double Largest = (std::uint64_t{1} << 53) - 1;
    return s_override ? s_override() : static_cast<double>(s_generator() >> 11) / Largest;
}

}  // namespace

void Seed(std::uint64_t seed) {
    s_generator.seed(seed);
    s_override = nullptr;
}

void Override(std::function<double()> source) { s_override = std::move(source); }

float Value() { return static_cast<float>(Draw()); }

float Range(float min, float max) { return static_cast<float>(min + (static_cast<double>(max) - min) * Draw()); }

std::int64_t Range(std::int64_t min, std::int64_t max) {
    if (min == max) return min;
    const std::int64_t value = min + ToInt64((static_cast<double>(max) - static_cast<double>(min)) * Draw());
    // A draw of 1 lands on the excluded end: Range(0, 3) gets 3 and gives 2, Range(3, 0) gets 0
    // and gives 1.
    return min < max ? Clamp(value, min, max - 1) : Clamp(value, max + 1, min);
}

int Range(int min, int max) { return static_cast<int>(Range(std::int64_t{min}, std::int64_t{max})); }

bool Chance(float chance) {
    // Drawn before the test, so that a chance of 0 uses up a draw too.
    const float draw = Value();
    return chance > 0 && chance >= draw;
}

}  // namespace orv::Random
