#pragma once

#include "protocol/escort.h"
#include "ui/widget.h"

namespace velmoran {

class QImage;
class QLayer;

/// One quality of the treasure dialog, with the copper that a run of it pays. Only the highlighted card is unveiled.
class XunBaoCard : public QWidget {
public:
    static constexpr Size kSize{130, 256};

    XunBaoCard(TreasureQuality quality, int32_t reward);

    void setHighlighted(bool on);

private:
    Handle<QImage> bg_;
    Handle<QLayer> veil_;
};

}  // namespace velmoran
