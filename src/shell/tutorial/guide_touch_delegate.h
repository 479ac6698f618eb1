#pragma once

#include "core/callback.h"
#include "ui/popups/popup.h"

namespace velmoran {

/// Lies over everything while a guide runs and claims every touch, leading it to the one control of the step.
/// The popups that must be answered while they are up, confirmations and celebrations with a button, still take theirs.
class GuideTouchDelegate : public Popup {
public:
    static constexpr int kZOrder = 9000000;

    GuideTouchDelegate();

    /// Null: touches go nowhere.
    Handle<QWidget> button;
    /// A touch has ended while the control takes no presses, as a disabled button: the player is stuck.
    Callback<> onRefused;

private:
    bool began(const Touch& touch);
    void moved(const Touch& touch);
    void ended(const Touch& touch);
};

}  // namespace velmoran
