/*
 * Turns a card in two halves of equal time: the side that is up swings edge-on and hides, then the
 * other appears and swings in. `state_` changes only once the turn is over, and `turning_` keeps a
 * second flip or a `setState` out until then.
 */
#include "ui/flip_card.h"

#include "engine/actions.h"

namespace velmoran {

QFlipCard::QFlipCard(Owned<Node> front, Owned<Node> back, Seconds duration)
    : QWidget(front->size()), duration_(duration) {
    frontCard = add(std::move(front)).centered();
    backCard = add(std::move(back)).hidden().centered();
}

void QFlipCard::flip() {
    if (std::exchange(turning_, true)) return;
    const bool toBack = state_ == Side::Front;
    const auto finish = [this, toBack] {
        // Cleared first, since `setState` returns at once while it is set; the callback may then
        // flip again.
        turning_ = false;
        setState(toBack ? Side::Back : Side::Front);
        (toBack ? turnFunc : backFunc)();
    };
    const Seconds half = duration_ / 2;
    (toBack ? frontCard : backCard)->runAction(act::sequence({act::orbit(half, 0, 90), act::hide()}));
    (toBack ? backCard : frontCard)
        ->runAction(act::sequence({act::delay(half), act::show(), act::orbit(half, 270, 90), act::call(finish)}));
}

void QFlipCard::setState(Side side) {
    if (turning_) return;
    state_ = side;
    frontCard->setVisible(side == Side::Front);
    backCard->setVisible(side == Side::Back);
    // The side that last turned away was left edge-on.
    for (const Handle<Node>& card : {frontCard, backCard}) card->setRotation3D({0, 0, card->rotation()});
}

}  // namespace velmoran
