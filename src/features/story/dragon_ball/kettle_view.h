#pragma once

#include "ui/widget.h"

namespace velmoran {

class QImage;

/// The kettle with its dragon ball, in which water stands as high as the stored time fills it.
class KettleView : public QWidget {
public:
    enum Kind { TYPE_NORMAL = 0, TYPE_SPECIAL = 1 };
    static constexpr int kWaterFrames = 8;

    explicit KettleView(Kind kind);

    /// From 0, empty, to 1, full; more is held at full.
    void setPercent(double fraction);

private:
    Handle<QWidget> water_;
    float ballBottom_ = 0;
    float ballHeight_ = 0;
};

}  // namespace velmoran
