#pragma once

#include "ui/image.h"

namespace velmoran {

/// A hand that keeps tapping on its position.
class TappingHand : public QImage {
public:
    TappingHand();
};

/// Points at the control to touch next. A tap on it reaches the control too, and removes the hint.
class HandTip : public QWidget {
public:
    enum class Look { Hand, HandOverPlant, Glow };
    /// Where a hint stands among its target's children: above all of their own.
    static constexpr int kZ = 1000;

    /// Covers `target`, as its child.
    static HandTip& over(Node& target, Look look);
    /// Stands in `parent` at the target's position. It has no size, so it stays until it is removed.
    static HandTip& beside(const Node& target, Node& parent, Look look);

    HandTip(Size size, Look look);
};

}  // namespace velmoran
