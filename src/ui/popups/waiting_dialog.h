#pragma once

#include "ui/label.h"
#include "ui/popups/popup.h"

namespace velmoran {

/// A hero who practises in the middle of the screen, above a line of text.
class WaitingDialog : public Popup, public Transient {
public:
    WaitingDialog(int figureId, std::string_view text);

    /// The id of a figure fit to be the spinner, at random.
    static int drawSpinner();

    /// Shows the seconds that are left, and calls `onTimeout` when they are up.
    void countDown(int seconds, Callback<> onTimeout);

private:
    void onEnter() override;

    Handle<QLabel> text_;
};

}  // namespace velmoran
