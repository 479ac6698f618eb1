#pragma once

#include "ui/widget.h"

namespace velmoran {

/// A turning, breathing halo around its position.
class QLight : public QWidget {
public:
    QLight();
};

}  // namespace velmoran
