/*
 * Shows the veil at rest and swaps it for a looping animation while a draw is pending. startDraw
 * starts the animation together with a timer that counts `time` up and calls the caller's poll;
 * stopDraw ends both, and the caller must call it, since the draw has no end of its own. The touch
 * methods add the shrinking to the base widget's handling.
 */
#include "features/companions/fates/palace/belle_button.h"

#include "content/resource.h"
#include "engine/actions.h"

namespace velmoran {
namespace {

constexpr int kDrawFrames = 6;
constexpr Seconds kDrawCycle = 0.3;
constexpr Seconds kPollEvery = 0.15;
constexpr float kPressed = 0.9f;

}  // namespace

BelleButton::BelleButton() {
    image = add<QImage>(Resource::RES_BEAUTY_BELLE_HEAD_ALL(0));
    setSize(image->size());
    image->setPos(middle());
    setEnableTouch(true, true);
}

void BelleButton::startDraw(Callback<> poll) {
    drawing_ = true;
    time = 0;
    image->removeAllChildren();
    image->setVisible(false);
    std::vector<std::string> frames;
    frames.reserve(kDrawFrames);
    for (int frame = 0; frame < kDrawFrames; ++frame) frames.emplace_back(Resource::RES_BEAUTY_BELLE_PRE(frame));
    ani = add<QImage>(frames.front()).at(middle());
    ani->runAction(act::forever(act::frames(kDrawCycle, frames)));
    stopschedule = runCallFunc(
        [this, poll = std::move(poll)] {
            // Counted before the poll, which therefore sees 0.15 on its first run.
            time += kPollEvery;
            poll();
        },
        kPollEvery, kPollEvery);
}

void BelleButton::stopDraw() {
    drawing_ = false;
    // This can run inside the poll itself, when the palace finds the draw answered.
    stopschedule.stop();
    if (ani) ani->removeFromParent();
    image->setVisible(true);
    time = 0;
}

bool BelleButton::onTouchBegan(const Touch& touch) {
    if (!QWidget::onTouchBegan(touch)) return false;
    setScale(kPressed);
    return true;
}

void BelleButton::onTouchEnded(const Touch& touch) {
    setScale(1);
    QWidget::onTouchEnded(touch);
}

void BelleButton::onTouchCancelled() {
    // A touch that the system takes away has no release, and would leave her shrunk.
    setScale(1);
    QWidget::onTouchCancelled();
}

}  // namespace velmoran
