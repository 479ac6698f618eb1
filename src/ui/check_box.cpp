/*
 * Keeps its state in the visibility of the tick, which a tap inverts through setState.
 */
#include "ui/check_box.h"

namespace velmoran {

QCheckBox::QCheckBox(bool state) : QImage(Resource::RES_CHECKBOX_BG) {
    tick_ = add<QImage>(Resource::RES_CHECKBOX).visible(state).centered();
    setCascadeOpacity(true);
    setEnableTouch(true);
    onClicked = [this] { setState(!getState()); };
}

void QCheckBox::setState(bool state) {
    // Done before the callback, so a handler that asks getState gets the new state.
    tick_->setVisible(state);
    onStateChanged(state);
}

}  // namespace velmoran
