#pragma once

#include "ui/flip_node.h"

namespace velmoran {

/// A counter like a flip clock's: the upper half of its card folds down and uncovers the next number.
class QTurnpageNumber : public QWidget {
public:
    static constexpr float RES_WIDTH = 77;
    static constexpr float RES_HEIGHT = 77;

    /// It counts from 1 to `max`.
    explicit QTurnpageNumber(int start = 1, int max = 30);

    /// At once. A number out of range does nothing.
    void setNumber(int number);
    /// Dropped during a turn, and at the last number.
    void turnToNext();
    void setTurnDelay(Seconds time) { time_ = time; }

    /// The number shown, or the one being turned to.
    int currIndex() const { return number_; }
    bool running() const { return static_cast<bool>(folding_); }

private:
    void addCard(int number);

    int max_;
    int number_ = 1;
    Seconds time_ = 1;
    Handle<QFlipNode> card_;
    /// The card before, while it folds away.
    Handle<QFlipNode> folding_;
};

}  // namespace velmoran
