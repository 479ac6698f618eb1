#pragma once

#include "ui/widget.h"

namespace velmoran {

/// A row of twinkling stars.
class QStars : public QWidget {
public:
    /// A negative gap makes them overlap.
    explicit QStars(int count, float gap = -15);

    void setCount(int count);
    int level() const { return static_cast<int>(children().size()); }

private:
    float gap_;
};

}  // namespace velmoran
