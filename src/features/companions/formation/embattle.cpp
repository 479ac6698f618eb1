/*
 * Turns the touches on one slot into either a drag or a tap for the board. A touch becomes a drag
 * once it moves far enough to cancel a click, and it stays one until it ends.
 */
#include "features/companions/formation/embattle.h"

#include <fmt/format.h>

#include "content/resource.h"
#include "features/companions/formation/formation_board.h"

namespace velmoran {
namespace {

constexpr float kCaptionDrop = 10;

}  // namespace

Embattle::Embattle(FormationBoard& board, int slot, int openLevel, bool open)
    : QImage(open ? Resource::RES_BUZHEN_HEAD_BEIJING : Resource::RES_BUZHEN_HEAD_BEIJING_LOCK),
      id(slot),
      board_(board) {
    // An open slot gets no caption, so Des marks the slots that were built locked.
    if (open) {
        unlock();
        return;
    }
    Des = add<QLabel>(fmt::format("{}级开启", openLevel), plain(16, COLOR_GRAY).outlined())
              .at(w() / 2, -kCaptionDrop, ANCHOR_CENTER);
}

void Embattle::unlock() {
    if (Des) Des->removeFromParent();
    setPicture(Resource::RES_BUZHEN_HEAD_BEIJING);
    isClick = true;
    setEnableTouch(true, true);
}

bool Embattle::onTouchBegan(const Touch& touch) {
    if (!isClick) return false;
    isMove = false;
    return QImage::onTouchBegan(touch);
}

void Embattle::onTouchMoved(const Touch& touch) {
    if (!isMove && isCancelClickEvent(touch)) {
        isMove = true;
        board_.beginDrag(*this);
    }
    // The displacement is the whole way from the start of the touch, not the last step.
    if (isMove) board_.dragTo(*this, touch.point - touch.start);
}

void Embattle::onTouchEnded(const Touch& /*touch*/) {
    // The flag is cleared before the drop, and a drag never also counts as a tap.
    if (std::exchange(isMove, false)) return board_.drop(*this);
    if (std::exchange(enable_, false)) board_.tap(*this);
}

void Embattle::onTouchCancelled() {
    QImage::onTouchCancelled();
    // A cancelled drag must still reach drop(), which hides the highlight and redraws the head in
    // its place.
    if (std::exchange(isMove, false)) board_.drop(*this);
}

}  // namespace velmoran
