#pragma once

#include "ui/popups/popup.h"

namespace velmoran {

/// A message that rises to the middle of the screen, stays for `hold` and fades away upwards.
class Toast : public Popup, public Transient {
public:
    Toast(std::string_view text, Seconds hold, const Callback<>& onDone);

    /// Leaves at once, as at the end of its time.
    void end();

private:
    Callback<> onDone_;
};

}  // namespace velmoran
