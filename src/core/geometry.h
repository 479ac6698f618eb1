/*
 * Plain values for points, sizes and rectangles, with the arithmetic that places and moves things.
 * Coordinates are kept as float, whatever number type a constructor is given. A rectangle is its
 * lower left corner and a size, so its other edges are worked out on each call. Anchors are points
 * used as fractions, which `at` turns into a place within a size or a rectangle.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>

namespace velmoran {

template <class T>
concept Number = std::is_arithmetic_v<T>;

/// A place or an offset in design units; y grows upwards.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    // Each coordinate has its own type and is cast, so `{0, 0.5}` compiles in braces, where a
    // plain float parameter list would leave mixed types to implicit conversion.
    constexpr Point(Number auto px, Number auto py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

    float length() const { return std::hypot(x, y); }

    // Compares exactly, without a tolerance, so sums that differ only by rounding are unequal.
    constexpr bool operator==(const Point&) const = default;
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    /// The point at a fraction of each side, as an anchor names it.
    constexpr Point at(Point fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Point center() const { return at({0.5, 0.5}); }
    // One side of zero or less is enough, so a negative size is empty too.
    constexpr bool empty() const { return width <= 0 || height <= 0; }

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
};

struct Rect {
    Point origin;
    Size size;

    // The corners may come in any order: (5, 1) and (2, 7) give the origin (2, 1) and a size of 3
    // by 6, never a negative side.
    static constexpr Rect between(Point a, Point b) {
        const Point low{std::min(a.x, b.x), std::min(a.y, b.y)};
        return {low, {std::max(a.x, b.x) - low.x, std::max(a.y, b.y) - low.y}};
    }

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Point at(Point fraction) const { return origin + size.at(fraction); }
    constexpr Point center() const { return origin + size.center(); }

    /// The edges count as inside.
    constexpr bool contains(Point p) const {
        return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top();
    }
    // Touching edges count, as in `contains`: spans 0 to 10 and 10 to 20 intersect, though their
    // `intersection` has a width of 0.
    constexpr bool intersects(const Rect& other) const {
        return left() <= other.right() && other.left() <= right() && bottom() <= other.top() && other.bottom() <= top();
    }
    /// The part that lies in both; of no size when there is none.
    constexpr Rect intersection(const Rect& other) const {
        const Point low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
        const Point high{std::min(right(), other.right()), std::min(top(), other.top())};
        // Without the floor at zero, rectangles that lie apart would get a negative size. For
        // spans 0 to 4 and 6 to 9, low is 6 and high is 4, so the width becomes 0 instead of -2.
        return {low, {std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)}};
    }

    constexpr bool operator==(const Rect&) const = default;
};

/// Angles in degrees about the three axes.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr bool operator==(const Vec3&) const = default;
};

// As y grows upwards, 1 is the top edge and 0 the bottom one. In a size of 200 by 100, the top
// center is at (100, 100).
inline constexpr Point ANCHOR_TOPLEFT{0, 1};
inline constexpr Point ANCHOR_TOPCENTER{0.5, 1};
inline constexpr Point ANCHOR_TOPRIGHT{1, 1};
inline constexpr Point ANCHOR_LEFTCENTER{0, 0.5};
inline constexpr Point ANCHOR_CENTER{0.5, 0.5};
inline constexpr Point ANCHOR_RIGHTCENTER{1, 0.5};
inline constexpr Point ANCHOR_BOTTOMLEFT{0, 0};
inline constexpr Point ANCHOR_BOTTOMCENTER{0.5, 0};
inline constexpr Point ANCHOR_BOTTOMRIGHT{1, 0};

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float toRadians(float degrees) {
    return degrees * kPi / 180;
}

constexpr float toDegrees(float radians) {
    return radians * 180 / kPi;
}

/// The value a fraction `t` of the way between two numbers or points.
template <class T>
constexpr T mix(T from, T to, float t) {
    // `t` is not clamped, so values outside 0 to 1 go past the ends: from 10 to 20 at 1.5 gives
    // 25.
    return from * (1 - t) + to * t;
}

}  // namespace velmoran
