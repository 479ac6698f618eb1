#pragma once

#include "ui/widget.h"

namespace velmoran {

/// Four brackets that pulse around the corners of a box.
class CameraFrame : public QWidget {
public:
    explicit CameraFrame(Size size);
};

}  // namespace velmoran
