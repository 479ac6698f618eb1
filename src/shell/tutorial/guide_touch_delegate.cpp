/*
 * Claims touches while a guide runs and hands them to the step's control. A press that lands
 * closes the highlight and runs its finish callback, which moves the guide on; a refused one is
 * reported through onRefused.
 */
#include "shell/tutorial/guide_touch_delegate.h"

#include "shell/tutorial/notify_center.h"
#include "ui/dialog.h"
#include "ui/guide_highlight.h"

namespace velmoran {
namespace {

/// What must be answered, and so takes its own touches.
bool isAnswerUp() {
    return Dialog::isConfirmUp() || notifyCenter().isButtonPopupUp();
}

}  // namespace

GuideTouchDelegate::GuideTouchDelegate() {
    setTouchListener({
        .began = [this](const Touch& touch) { return began(touch); },
        .moved = [this](const Touch& touch) { moved(touch); },
        .ended = [this](const Touch& touch) { ended(touch); },
        .swallows = true,
    });
}

bool GuideTouchDelegate::began(const Touch& touch) {
    if (isAnswerUp()) return false;
    if (button && button->isTouchInNode(touch)) button->onTouchBegan(touch);
    return true;
}

void GuideTouchDelegate::moved(const Touch& touch) {
    if (button && button->initpos() && button->isCancelClickEvent(touch)) button->onTouchEnded(touch);
}

void GuideTouchDelegate::ended(const Touch& touch) {
    if (!button) return;
    // Both answers are taken before the control handles the touch, since the press itself may
    // change or remove it.
    const bool pressed = button->enable();
    const bool refuses = !button->takesPresses();
    button->onTouchEnded(touch);
    if (!pressed) {
        if (refuses && onRefused) onRefused();
        return;
    }
    if (const Handle<QGuide> highlight = QGuide::inst) {
        // Copied out because closing takes the highlight down first. The callback can end the
        // guide and remove this router, so no member is touched after it.
        const Callback<> finished = highlight->onFinished;
        QGuide::close();
        finished();
    }
}

}  // namespace velmoran
