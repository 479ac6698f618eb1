/*
 * Builds, inverts and applies 3x3 maps of the plane, for flat placement as well as for turns in
 * perspective.
 */
#include "engine/transform.h"

namespace velmoran {

Transform Transform::placement(Point position, float degrees, Point scale) {
    // Without a turn the sines and cosines are skipped. The last row is left to its defaults,
    // which keeps the map affine.
    if (degrees == 0) return {scale.x, 0, position.x, 0, scale.y, position.y};
    const float sine = std::sin(toRadians(degrees));
    const float cosine = std::cos(toRadians(degrees));
    return {cosine * scale.x, sine * scale.y, position.x, -sine * scale.x, cosine * scale.y, position.y};
}

Transform Transform::perspective(float degreesAboutX, float degreesAboutY) {
    const float sinX = std::sin(toRadians(degreesAboutX));
    const float cosX = std::cos(toRadians(degreesAboutX));
    const float sinY = std::sin(toRadians(degreesAboutY));
    const float cosY = std::cos(toRadians(degreesAboutY));
    // The last row divides by depth. Turned 60 degrees about y, x = 100 maps to 50 / 1.096 = 45.6
    // and x = -100 to 50 / 0.904 = 55.3, so one side shrinks and the other grows.
    return {cosY, sinX * sinY, 0, 0, cosX, 0, sinY / kEyeDistance, -sinX * cosY / kEyeDistance, 1};
}

Transform Transform::inverse() const {
    // Cofactors over the determinant; a determinant of 0 yields infinities or NaN.
    const float det = xx * (yy * w0 - y0 * wy) - xy * (yx * w0 - y0 * wx) + x0 * (yx * wy - yy * wx);
    return {(yy * w0 - y0 * wy) / det, (x0 * wy - xy * w0) / det, (xy * y0 - x0 * yy) / det,
            (y0 * wx - yx * w0) / det, (xx * w0 - x0 * wx) / det, (x0 * yx - xx * y0) / det,
            (yx * wy - yy * wx) / det, (xy * wx - xx * wy) / det, (xx * yy - xy * yx) / det};
}

Rect Transform::boundsOf(const Rect& rect) const {
    Point low = *this * rect.origin;
    // Starting from a mapped corner rather than from zero keeps the origin out of the bounds.
    Point high = low;
    for (const Point corner : {ANCHOR_BOTTOMRIGHT, ANCHOR_TOPLEFT, ANCHOR_TOPRIGHT}) {
        const Point mapped = *this * rect.at(corner);
        low = {std::min(low.x, mapped.x), std::min(low.y, mapped.y)};
        high = {std::max(high.x, mapped.x), std::max(high.y, mapped.y)};
    }
    return Rect::between(low, high);
}

}  // namespace velmoran
