/*
 * Counts by stacking cards: each number is a flip node, and a turn puts the next card behind the
 * present one before folding that away. While `folding_` holds a card, further turns are dropped.
 */
#include "ui/turnpage_number.h"

#include "ui/round_number.h"

namespace velmoran {
namespace {

constexpr float kFold = -180;
/// Room for the edge that comes nearer.
constexpr float kSideRoom = 10;

// Both halves share the middle, and only the upper one takes the rotation, so the lower stays flat
// throughout the fold.
Owned<Node> makeFrame(int number, Vec3 rotation) {
    auto frame = make<QWidget>(QTurnpageNumber::RES_WIDTH + kSideRoom, QTurnpageNumber::RES_HEIGHT);
    frame->add<QRoundNumberHalf>(number, QRoundNumberHalf::Half::Lower).at(frame->middle());
    frame->add<QRoundNumberHalf>(number, QRoundNumberHalf::Half::Upper).at(frame->middle()).setRotation3D(rotation);
    return frame;
}

}  // namespace

QTurnpageNumber::QTurnpageNumber(int start, int max) : QWidget(RES_WIDTH, RES_HEIGHT), max_(max) {
    addCard(start >= 1 && start <= max ? start : 1);
}

void QTurnpageNumber::addCard(int number) {
    const QFlipNode::Turn turn{.angle = {kFold, 0, 0}, .steps = winSize() == STD_DESIGN_SIZE ? 3 : 6};
    const auto builder = [number](Vec3 rotation) { return makeFrame(number, rotation); };
    number_ = number;
    // A higher number lies further back: card 6 at -6 is hidden by card 5 at -5 until that folds.
    card_ = add<QFlipNode>(builder, turn, size()).z(-number).centered();
}

void QTurnpageNumber::setNumber(int number) {
    if (number < 1 || number > max_) return;
    // This also takes away a card that is still folding.
    removeAllChildren();
    addCard(number);
}

void QTurnpageNumber::turnToNext() {
    if (running() || number_ >= max_) return;
    folding_ = card_;
    addCard(number_ + 1);
    folding_->onFinish = [this] { folding_->removeFromParent(); };
    folding_->flip(time_, kFold);
}

}  // namespace velmoran
