#pragma once

#include "ui/window.h"

namespace velmoran {

class QButton;
class QLabel;

/// The online gift: what the next gift is, the time until it can be claimed, and its claim.
class OnLineAward : public QWindow {
public:
    static inline Handle<OnLineAward> inst;
    static constexpr Size kSize{450, 350};

    OnLineAward();

private:
    void showTime();
    void press();

    Handle<QLabel> caption_;
    Handle<QLabel> time_;
    Handle<QButton> button_;
    Timer entry;
};

}  // namespace velmoran
