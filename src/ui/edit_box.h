#pragma once

#include "engine/edit_box.h"
#include "ui/label_style.h"
#include "ui/panel.h"
#include "ui/widget.h"

namespace velmoran {

/// A one-line input on a see-through panel. When the editing ends, a text that is too wide is cut, with a toast.
/// A screen that sets `onEdit` replaces that rule.
class QEditBox : public QWidget, public EditBox {
public:
    static constexpr float STD_HEIGHT = 45;

    QEditBox(float width, float height, float fontSize = FONT_SIZE_PLAIN, int maxLength = 20);

    /// In display width: a wide character counts twice.
    void setMaxLength(int maxLength);
    /// Whether the touch under way ended the editing and cut the text: what it taps was aimed at the text uncut,
    /// which the player has not yet seen.
    bool cutByThisTouch() const { return cutByThisTouch_; }

private:
    // The box's own listener starts the editing.
    using QWidget::setEnableTouch;

    void cutToLimit();

    int maxLength_ = 0;
    bool cutByTouch_ = false;
    bool cutByThisTouch_ = false;
};

}  // namespace velmoran
