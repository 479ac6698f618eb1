#pragma once

#include "ui/popups/popup.h"

namespace velmoran {

/// A band near the top of the screen, across which a bird draws one line of news.
class NoticeBar : public Popup, public Transient {
public:
    /// `onDone` is called once the band is gone.
    NoticeBar(std::string_view markup, const Callback<>& onDone);
};

}  // namespace velmoran
