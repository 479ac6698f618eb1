#pragma once

#include "ui/widget.h"

namespace velmoran {

/// One bracket of a `CameraFrame`: a box whose outer corner holds the bracket picture, which swings outwards and back.
class CameraFrameCorner : public QWidget {
public:
    enum Type { TYPE_TOPLEFT = 0, TYPE_TOPRIGHT = 1, TYPE_BOTTOMLEFT = 2, TYPE_BOTTOMRIGHT = 3 };
    /// How far the brackets rest outside the frame.
    static constexpr float STD_WIDTH = 5;
    /// The size of a bracket, unless the frame is too low for it.
    static constexpr float STD_LENGTH = 40;
    /// How much further out they swing.
    static constexpr float ZOOM_DIS = 10;

    CameraFrameCorner(Type type, Size size);

    /// Its outer corner, as an anchor.
    static Point cornerOf(Type type);
};

/// Four brackets that pulse around the corners of a box.
class CameraFrame : public QWidget {
public:
    explicit CameraFrame(Size size);
};

}  // namespace velmoran
