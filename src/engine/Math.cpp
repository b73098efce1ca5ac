/*
 * Holds the plane's transforms and a smooth curve through keys. The curve's constructor refuses
 * keys that the evaluation could not divide by.
 */
#include "engine/Math.h"

#include <algorithm>
#include <numbers>

#include "engine/Error.h"

namespace orv {

Affine Affine::Turned(Vec2 position, float degrees, Vec2 scale) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians), sin = std::sin(radians);
    // Turned by 90 degrees with scale (2, 1), the axes become (0, 2) and (-1, 0).
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Rect Affine::operator()(const Rect& rect) const {
    const Vec2 center = (*this)(rect.Center()), half = rect.Size() / 2;
    // The upright box around the turned one: absolute values add up the farthest corner. Half
    // sizes (2, 1) turned by 90 degrees reach (1, 2).
    const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                     std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
    return {center - reach, center + reach};
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // A scale of 0 has no inverse; the answer then maps everything to zero instead of dividing by
    // 0.
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Curve::Curve(std::vector<Vec2> keys) : m_keys(std::move(keys)) {
    // Equal times are refused too, as a chord between them would divide by zero.
    const auto outOfOrder = [](Vec2 a, Vec2 b) { return a.x >= b.x; };
    if (m_keys.empty() || std::ranges::adjacent_find(m_keys, outOfOrder) != m_keys.end()) {
        Fail("A curve needs keys with rising times.");
    }
}

float Curve::SlopeAt(std::size_t key) const {
    const auto chord = [this](std::size_t i) {
        return (m_keys[i + 1].y - m_keys[i].y) / (m_keys[i + 1].x - m_keys[i].x);
    };
    if (key == 0) return chord(0);
    if (key + 1 == m_keys.size()) return chord(key - 1);
    // The harmonic mean keeps every segment monotonic.
    const float before = chord(key - 1), after = chord(key);
    // Chords of 1 and 3 give 1.5. At a peak, a dip or a flat side the slope is 0, so the curve
    // does not overshoot the key.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::operator()(float time) const {
    // Written with a negation so that NaN ends here too. With the next line it also answers for a
    // single key, which has no chord.
    if (!(time > m_keys.front().x)) return m_keys.front().y;
    if (time >= m_keys.back().x) return m_keys.back().y;
    const std::size_t next = std::ranges::upper_bound(m_keys, time, {}, &Vec2::x) - m_keys.begin();
    const Vec2 from = m_keys[next - 1], span = m_keys[next] - from;
    const float t = (time - from.x) / span.x;
    // A cubic Hermite segment: the bend is what the end slopes add to the straight line, and its
    // factor t * (1 - t) vanishes at both keys.
    const float bend = (1 - t) * (SlopeAt(next - 1) * span.x - span.y) - t * (SlopeAt(next) * span.x - span.y);
    return from.y + t * span.y + t * (1 - t) * bend;
}

}  // namespace orv
