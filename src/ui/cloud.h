#pragma once

#include "ui/widget.h"

namespace velmoran {

/// Six clouds that drift across the screen, each in its own time. Put it at the screen's origin.
class Cloud : public QWidget {
public:
    explicit Cloud(int nearZ = 10, int farZ = -10);
};

}  // namespace velmoran
