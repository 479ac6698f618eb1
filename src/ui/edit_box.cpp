#include "ui/edit_box.h"

#include "content/resource.h"
#include "content/strings.h"
#include "content/util.h"
#include "engine/engine.h"
#include "engine/touch_dispatcher.h"
#include "ui/dialog.h"

namespace velmoran {

QEditBox::QEditBox(float width, float height, float fontSize, int maxLength)
    : EditBox({width, height}, plain(fontSize)) {
    add<QPanel>(Resource::RES_TRANSPARENT, size()).z(-1).centered();
    setMaxLength(maxLength);
    onEdit = [this](EditEvent event) {
        if (event == EditEvent::Began) setPlaceHolder({});
        if (event == EditEvent::Ended) cutToLimit();
    };
    // Heard after the box's own listener, which ends the editing: a cut by this touch is told until the next one.
    listen(engine().touches.touchBeginning,
           [this](const Touch& /*touch*/) { cutByThisTouch_ = std::exchange(cutByTouch_, false); });
}

void QEditBox::setMaxLength(int maxLength) {
    maxLength_ = maxLength;
    setCharacterLimit(maxLength);
}

void QEditBox::cutToLimit() {
    if (Util::getStringLength(getText()) <= maxLength_) return;
    setText(Util::getCutString(getText(), maxLength_));
    cutByTouch_ = endingByTouch();
    // A box taken off the screen while it was edited is cut without a word: its toast would stand over another screen.
    if (isOnStage()) Dialog::openErrorMessage(strings::edit_box(maxLength_, maxLength_ / 2));
}

}  // namespace velmoran
