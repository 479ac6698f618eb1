#pragma once

#include "ui/image.h"

namespace velmoran {

/// The star that turns at the edge of a selected tab, fading in as it grows and out as it shrinks, without end.
class QFocusSwirl : public QImage {
public:
    QFocusSwirl();
};

}  // namespace velmoran
