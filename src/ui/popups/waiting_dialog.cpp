/*
 * Shows an animated figure above a line of text while the player waits, with a countdown if
 * countDown() is called. drawSpinner() picks a figure id that a caller can pass to the
 * constructor. Unlike other popups, this one places itself by its parent's size.
 */
#include "ui/popups/waiting_dialog.h"

#include <array>

#include "core/runtime.h"
#include "ui/animation.h"

namespace velmoran {
namespace {

/// Clear of the ring of light at the hero's feet.
constexpr float kTextGap = 20;
constexpr std::array kSpinners{169, 62,  315, 224, 210, 131, 171, 172, 173, 174, 175, 166, 168, 238, 183, 234, 283,
                               284, 211, 285, 286, 308, 309, 63,  311, 312, 313, 314, 170, 14,  317, 322, 320, 323};

}  // namespace

WaitingDialog::WaitingDialog(int figureId, std::string_view text) {
    QAnimation& spinner = add<QAnimation>(Figure(figureId), CtnAnimate::RIGHT_SKILL).get();
    spinner.setPos(middle() - Point{0, spinner.h() / 2});
    text_ = add<QLabel>(text, plain(26).outlined(kTransparent, 1))
                .at(spinner.x(), spinner.y() - kTextGap, ANCHOR_TOPCENTER);
}

int WaitingDialog::drawSpinner() {
    Random& random = runtime().random;
    const int id = random.pick(kSpinners);
    // The first id is drawn again, so it appears only when picked twice running: about once in
    // 1156 with 34 ids at even odds.
    return id == kSpinners.front() ? random.pick(kSpinners) : id;
}

void WaitingDialog::countDown(int seconds, Callback<> onTimeout) {
    QLabel& left =
        add<QLabel>(format("%d秒", seconds), text_->style()).at(text_->x(), text_->bottom(), ANCHOR_TOPCENTER);
    // The closure's own copy of seconds is the counter, hence mutable. From 2, the ticks show 1
    // and 0, and the third calls onTimeout.
    const auto tick = [&left, seconds, onTimeout = std::move(onTimeout)]() mutable {
        if (seconds <= 0) return onTimeout();
        left.setString(format("%d秒", --seconds));
    };
    runCallFunc(tick, 0, 1);
}

void WaitingDialog::onEnter() {
    // A smaller parent is taken for a window, which sits a little below the screen's centre.
    const Size room = parent()->size() == Size{} ? size() : parent()->size();
    // A parent of the sheet's size gives no offset. For a 480 by 800 sheet in a 400 by 600 parent,
    // the centre goes to (240 - 40, 400 - 50) = (200, 350), 50 above the parent's own.
    setPos(middle() - Point{(w() - room.width) / 2, (h() - room.height) / 4});
}

}  // namespace velmoran
