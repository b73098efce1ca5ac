#pragma once

#include <bit>
#include <cstdint>

#include "engine/Math.h"

namespace orv {

/// Sums up what a picture is made from, word by word, so that two made alike key the same picture and two made
/// otherwise key their own.
class Digest {
public:
    void Add(std::uint64_t word) {
        // Each word stirred through the whole before the next comes, so that words swapped or moved sum apart.
        m_sum = Stirred(m_sum ^ Stirred(word + m_count++ * 0x9E3779B97F4A7C15));
    }
    void Add(float value) { Add(std::uint64_t{std::bit_cast<std::uint32_t>(value)}); }
    void Add(Vec2 value) { Add(value.x), Add(value.y); }
    void Add(Color color) { Add(color.r), Add(color.g), Add(color.b), Add(color.a); }
    std::uint64_t Sum() const { return m_sum; }

private:
    /// Each bit of the result hangs on every bit of `x`, and no two values give the same.
    static std::uint64_t Stirred(std::uint64_t x) {
        x = (x ^ x >> 30) * 0xBF58476D1CE4E5B9;
        x = (x ^ x >> 27) * 0x94D049BB133111EB;
        return x ^ x >> 31;
    }

    std::uint64_t m_sum = 0, m_count = 0;
};

}  // namespace orv
