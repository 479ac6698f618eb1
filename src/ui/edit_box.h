#pragma once

#include "engine/edit_box.h"
#include "ui/label_style.h"
#include "ui/widget.h"

namespace velmoran {

/// A one-line input without a frame. When the editing ends, a text that is too wide is cut, with a toast.
/// A screen that sets `onEdit` replaces that rule.
class QEditBox : public QWidget, public EditBox {
public:
    static constexpr float STD_HEIGHT = 45;

    QEditBox(float width, float height, float fontSize = FONT_SIZE_PLAIN, int maxLength = 20);

    /// In display width: a wide character counts twice.
    void setMaxLength(int maxLength);

private:
    // The box's own listener starts the editing.
    using QWidget::setEnableTouch;

    void cutToLimit();

    int maxLength_ = 0;
};

}  // namespace velmoran
