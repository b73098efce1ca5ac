#pragma once

#include <cstdint>
#include <functional>

/// The one source of chance. The same seed gives the same draws on every machine.
namespace orv::Random {

/// Starts the sequence anew, and ends any Override.
void Seed(std::uint64_t seed);
/// Makes `source` answer every draw, with a value in [0, 1].
void Override(std::function<double()> source);

/// In [0, 1], both ends included.
float Value();
/// In [min, max], both ends included.
float Range(float min, float max);
/// In [min, max), and `min` when the two are equal.
int Range(int min, int max);
std::int64_t Range(std::int64_t min, std::int64_t max);
/// Draws once; true when `chance` is positive and not below the draw.
bool Chance(float chance);

}  // namespace orv::Random
