#pragma once

#include "core/geometry.h"

namespace velmoran {

/// A map of the plane: a 3x3 matrix whose last row is (0, 0, 1) unless it holds a turn in perspective.
struct Transform {
    float xx = 1, xy = 0, x0 = 0;
    float yx = 0, yy = 1, y0 = 0;
    float wx = 0, wy = 0, w0 = 1;

    static constexpr Transform translation(Point by) { return {1, 0, by.x, 0, 1, by.y}; }
    static constexpr Transform scaling(float x, float y) { return {x, 0, 0, 0, y, 0}; }
    /// Scales, then turns clockwise, then moves.
    static Transform placement(Point position, float degrees, Point scale);
    /// Turns the plane about its x and then its y axis, seen from straight ahead of the origin.
    static Transform perspective(float degreesAboutX, float degreesAboutY);

    constexpr bool isAffine() const { return wx == 0 && wy == 0 && w0 == 1; }

    constexpr Point operator*(Point p) const {
        const Point flat{xx * p.x + xy * p.y + x0, yx * p.x + yy * p.y + y0};
        return isAffine() ? flat : flat / (wx * p.x + wy * p.y + w0);
    }

    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        const Transform& i = inner;
        return {
            xx * i.xx + xy * i.yx + x0 * i.wx, xx * i.xy + xy * i.yy + x0 * i.wy, xx * i.x0 + xy * i.y0 + x0 * i.w0,
            yx * i.xx + yy * i.yx + y0 * i.wx, yx * i.xy + yy * i.yy + y0 * i.wy, yx * i.x0 + yy * i.y0 + y0 * i.w0,
            wx * i.xx + wy * i.yx + w0 * i.wx, wx * i.xy + wy * i.yy + w0 * i.wy, wx * i.x0 + wy * i.y0 + w0 * i.w0};
    }

    /// The inverse of a map that squashes the plane flat gives points that lie in no rectangle.
    Transform inverse() const;
    /// The smallest upright rectangle around the mapped one.
    Rect boundsOf(const Rect& rect) const;
};

/// How far the eye is from the screen, in design units.
inline constexpr float kEyeDistance = 900;

}  // namespace velmoran
