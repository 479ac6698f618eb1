/*
 * Shows a row of page dots by swapping each dot's picture; a tap and a call from outside both end
 * in `setFocusIndex`, which repaints the whole row and reports a dot only if it was out before.
 */
#include "ui/radio_button.h"

namespace velmoran {

QRadioButton::QRadioButton() : QWidget(pictureSize(Resource::RES_PAGE_HINT) * 3) {
    dot_ = add<QImage>(Resource::RES_PAGE_HINT2).centered();
    setEnableTouch(true);
}

void QRadioButton::setState(bool state) {
    state_ = state;
    dot_->setPicture(state ? Resource::RES_PAGE_HINT : Resource::RES_PAGE_HINT2);
}

QRadioButtonGroup::QRadioButtonGroup(int count, float pitch) {
    for (int index = 1; index <= count; ++index) {
        QRadioButton& button = add<QRadioButton>().get();
        // Raised before the first dot is placed, so the whole row shares one pitch: at 40, three
        // dots stand at 20, 60 and 100.
        pitch = std::max(pitch, button.w());
        button.setPos(pitch * index - pitch / 2, pitch / 2);
        button.onClicked = [this, index] { setFocusIndex(index); };
        buttons.emplace_back(button);
        setSize(pitch * count, button.h());
    }
}

void QRadioButtonGroup::setFocusIndex(int index) {
    // Asked before the loop below, which overwrites the states it reads.
    const bool changes = index >= 1 && index <= std::ssize(buttons) && !buttons[index - 1]->getState();
    for (int dot = 1; dot <= std::ssize(buttons); ++dot) buttons[dot - 1]->setState(dot == index);
    if (!changes) return;
    focusIndex_ = index;
    onSelected(index);
}

}  // namespace velmoran
