/*
 * Composes a card from a background and two digit pictures set side by side; the half card cuts
 * all three to the same half.
 */
#include "ui/round_number.h"

namespace velmoran {
namespace {

constexpr Point kDigitOffset{13.5, 0};

// 47 gives the pictures 4 and 7, and so does 147, since higher digits are dropped.
void addDigits(Node& card, int number, Point anchor, const Callback<Sprite&>& cut = {}) {
    const Point middle = card.size().at(anchor);
    cut(card.add<QImage>(Resource::RES_ROUND_NUM(number / 10 % 10)).at(middle - kDigitOffset, anchor));
    cut(card.add<QImage>(Resource::RES_ROUND_NUM(number % 10)).at(middle + kDigitOffset, anchor));
}

}  // namespace

QRoundNumber::QRoundNumber(int number) : QImage(Resource::RES_ROUND_CARD) {
    addDigits(*this, number, ANCHOR_CENTER);
}

QRoundNumberHalf::QRoundNumberHalf(int number, Half half) : QImage(Resource::RES_ROUND_CARD) {
    const auto cut = [half](Sprite& sprite) {
        const float height = sprite.h() / 2;
        sprite.setTextureRect({{0, half == Half::Upper ? 0 : height}, {sprite.w(), height}});
    };
    cut(*this);
    // Set before the digits are added, which take it over, so that card and digits meet at the
    // fold.
    setAnchor(half == Half::Upper ? ANCHOR_BOTTOMCENTER : ANCHOR_TOPCENTER);
    addDigits(*this, number, anchor(), cut);
}

}  // namespace velmoran
