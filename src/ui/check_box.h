#pragma once

#include "ui/image.h"

namespace velmoran {

/// A box that a tap ticks or clears.
class QCheckBox : public QImage {
public:
    explicit QCheckBox(bool state = false);

    bool getState() const { return tick_->isVisible(); }
    /// Calls `onStateChanged` too, even for the state that it has.
    void setState(bool state);

    Callback<bool> onStateChanged;

private:
    Handle<QImage> tick_;
};

}  // namespace velmoran
