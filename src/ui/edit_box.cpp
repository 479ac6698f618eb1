#include "ui/edit_box.h"

#include "content/strings.h"
#include "content/util.h"
#include "ui/dialog.h"

namespace velmoran {

QEditBox::QEditBox(float width, float height, float fontSize, int maxLength)
    : EditBox({width, height}, plain(fontSize)) {
    setMaxLength(maxLength);
    onEdit = [this](EditEvent event) {
        if (event == EditEvent::Began) setPlaceHolder({});
        if (event == EditEvent::Ended) cutToLimit();
    };
}

void QEditBox::setMaxLength(int maxLength) {
    maxLength_ = maxLength;
    setCharacterLimit(maxLength);
}

void QEditBox::cutToLimit() {
    if (Util::getStringLength(getText()) <= maxLength_) return;
    setText(Util::getCutString(getText(), maxLength_));
    if (isOnStage()) Dialog::openErrorMessage(strings::edit_box(maxLength_, maxLength_ / 2));
}

}  // namespace velmoran
