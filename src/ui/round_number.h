#pragma once

#include "ui/image.h"

namespace velmoran {

/// A card with a number of two digits, from 00 to 99.
class QRoundNumber : public QImage {
public:
    explicit QRoundNumber(int number);
};

/// One half of such a card, anchored on the fold.
class QRoundNumberHalf : public QImage {
public:
    enum class Half { Upper, Lower };

    QRoundNumberHalf(int number, Half half);
};

}  // namespace velmoran
