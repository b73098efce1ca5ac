#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

namespace orv {

/// Truncates toward zero and stops at the integer's limits; NaN gives 0. Also narrows one integer to another.
template <std::signed_integral Int, class Number>
constexpr Int Saturate(Number value) {
    using Limits = std::numeric_limits<Int>;
    if constexpr (std::integral<Number> && sizeof(Number) < sizeof(Int)) {
        return value;
    } else {
        if (value != value) return 0;
        if (value >= static_cast<Number>(Limits::max())) return Limits::max();
        if (std::is_signed_v<Number> && value <= static_cast<Number>(Limits::min())) return Limits::min();
        return static_cast<Int>(value);
    }
}
constexpr int ToInt(auto value) { return Saturate<int>(value); }
constexpr std::int64_t ToInt64(auto value) { return Saturate<std::int64_t>(value); }

/// Below `min` gives `min`, else above `max` gives `max`: defined also when the bounds are inverted.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// `part / whole` within 0..1, for bars; 0 when there is no whole.
constexpr float Fraction(double part, double whole) {
    return whole > 0 ? Clamp01(static_cast<float>(part / whole)) : 0;
}

/// The blend from `a` to `b`, with `t` held to 0..1.
template <class T>
constexpr T Lerp(T a, std::type_identity_t<T> b, float t) {
    return a + (b - a) * Clamp01(t);
}

/// A point, size or direction. y points up.
struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    Vec2 Normalized() const { return Length() > 0 ? *this / Length() : Vec2{}; }
};

struct Rect {
    Vec2 min, max;

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    constexpr Rect Intersection(const Rect& o) const {
        return {{min.x > o.min.x ? min.x : o.min.x, min.y > o.min.y ? min.y : o.min.y},
                {max.x < o.max.x ? max.x : o.max.x, max.y < o.max.y ? max.y : o.max.y}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// Distances from the four edges of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// Channels run from 0 to 1. The default is opaque white.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromRgb(std::uint32_t rgb) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{}, Black{0, 0, 0}, Red{1, 0, 0}, Green{0, 1, 0}, Yellow{1, 0.92f, 0.016f};
inline constexpr Color Grey{0.5f, 0.5f, 0.5f}, Clear{0, 0, 0, 0};
}  // namespace Colors

/// Moves, turns and scales points from one space into another.
struct Affine {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        // Most nodes are not turned: the walk down the tree makes one of these for each node that it enters.
        return degrees == 0 ? Affine{{scale.x, 0}, {0, scale.y}, position} : Turned(position, degrees, scale);
    }
    /// The same for any angle, through its sine and cosine.
    static Affine Turned(Vec2 position, float degrees, Vec2 scale);
    constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator()(Vec2 p) const { return Direction(p) + origin; }
    /// The upright box around the mapped rectangle.
    Rect operator()(const Rect& rect) const;
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), (*this)(inner.origin)};
    }
    Affine Inverse() const;
};

/// A smooth line through (time, value) keys that never overshoots them and is flat beyond the first and last.
class Curve {
public:
    /// The straight line from (0, 0) to (1, 1).
    Curve() = default;
    explicit Curve(std::vector<Vec2> keys);

    float operator()(float time) const;

private:
    float SlopeAt(std::size_t key) const;

    std::vector<Vec2> m_keys{{0, 0}, {1, 1}};
};

}  // namespace orv
