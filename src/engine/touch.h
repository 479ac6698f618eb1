#pragma once

#include <functional>

#include "core/callback.h"
#include "core/geometry.h"

namespace velmoran {

/// One finger, or the mouse with its button down. Points are in world space.
struct Touch {
    int64_t id = 0;
    Point point;
    Point previous;
    Point start;

    /// The way since the last event.
    Point delta() const { return point - previous; }
};

/// Is offered every touch that begins, wherever it lands: hit, visibility and clip tests are its own business.
struct TouchListener {
    /// Returns true to claim the touch and hear the rest of it.
    std::function<bool(const Touch&)> began;
    Callback<const Touch&> moved;
    Callback<const Touch&> ended;
    Callback<const Touch&> cancelled;
    /// A claimed touch is offered to nothing behind.
    bool swallows = false;
    /// Whether a touch there would be claimed, asked without claiming it. What covers a point and swallows keeps the
    /// mouse wheel from what lies behind, but not from the view it is in.
    std::function<bool(Point)> covers;
    /// Offered a turn of the mouse wheel over a point, in notches, up and right positive; true takes it.
    std::function<bool(Point, Point)> wheeled;
};

/// Hears every touch that no `TouchListener` swallowed. A cancelled touch ends like any other.
struct AllTouchesListener {
    Callback<const Touch&> began;
    Callback<const Touch&> moved;
    Callback<const Touch&> ended;
};

}  // namespace velmoran
