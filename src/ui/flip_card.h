#pragma once

#include "ui/widget.h"

namespace velmoran {

/// A two-sided card as large as its front, which is up at first.
class QFlipCard : public QWidget {
public:
    enum class Side { Front, Back };

    QFlipCard(Owned<Node> front, Owned<Node> back, Seconds duration);

    // Both are ignored during a turn.
    void flip();
    void setState(Side side);

    /// During a turn, still the side that was up.
    Side state() const { return state_; }
    bool isTurning() const { return turning_; }

    /// A turn has ended with the back up, or the front.
    Callback<> turnFunc;
    Callback<> backFunc;

    Handle<Node> frontCard;
    Handle<Node> backCard;

private:
    Seconds duration_;
    Side state_ = Side::Front;
    bool turning_ = false;
};

}  // namespace velmoran
