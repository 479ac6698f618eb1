/*
 * Marks a box with four brackets, all drawn from one picture in quarter turns. CameraFrame works
 * out how long the brackets are and where they rest, and each CameraFrameCorner then swings its
 * own picture without end. Both get their outward direction from the anchor that cornerOf returns.
 */
#include "ui/camera_frame.h"

#include <algorithm>

#include "engine/actions.h"
#include "ui/image.h"

namespace velmoran {
namespace {

constexpr Seconds kSwingTime = 0.5;
/// The bracket's share of the frame's height, when that is less than its own size.
constexpr float kLowFrameShare = 0.45f;

/// How far the picture is turned from the top left one, clockwise.
float turnOf(CameraFrameCorner::Type type) {
    switch (type) {
        case CameraFrameCorner::TYPE_TOPLEFT: return 0;
        case CameraFrameCorner::TYPE_TOPRIGHT: return 90;
        case CameraFrameCorner::TYPE_BOTTOMRIGHT: return 180;
        case CameraFrameCorner::TYPE_BOTTOMLEFT: return 270;
    }
    return 0;
}

}  // namespace

Point CameraFrameCorner::cornerOf(Type type) {
    switch (type) {
        case TYPE_TOPLEFT: return ANCHOR_TOPLEFT;
        case TYPE_TOPRIGHT: return ANCHOR_TOPRIGHT;
        case TYPE_BOTTOMLEFT: return ANCHOR_BOTTOMLEFT;
        case TYPE_BOTTOMRIGHT: return ANCHOR_BOTTOMRIGHT;
    }
    return ANCHOR_TOPLEFT;
}

CameraFrameCorner::CameraFrameCorner(Type type, Size size) : QWidget(size) {
    const Point corner = cornerOf(type);
    // Stretches an anchor's range of 0 to 1 into -1 to 1, which gives a sign for each axis: top
    // left (0, 1) becomes (-1, 1), to the left and up.
    const Point outwards = corner * 2 - Point{1, 1};
    auto& bracket = add<QImage>(Resource::RES_GUIDE_TIP_CORNER).rotation(turnOf(type)).at(size.at(corner));
    // The two moves cancel out, so the bracket does not wander however long it swings.
    bracket.runAction(act::forever(
        act::sequence({act::moveBy(kSwingTime, outwards * ZOOM_DIS), act::moveBy(kSwingTime, -outwards * ZOOM_DIS)})));
}

CameraFrame::CameraFrame(Size size) : QWidget(size) {
    // A frame 60 high gets brackets of 27, which leaves 6 between the upper and the lower one.
    // From about 89 upwards they have their full 40.
    const float length = std::min(CameraFrameCorner::STD_LENGTH, kLowFrameShare * size.height);
    for (const auto type : {CameraFrameCorner::TYPE_TOPLEFT, CameraFrameCorner::TYPE_TOPRIGHT,
                            CameraFrameCorner::TYPE_BOTTOMLEFT, CameraFrameCorner::TYPE_BOTTOMRIGHT}) {
        const Point corner = CameraFrameCorner::cornerOf(type);
        const Point outwards = corner * 2 - Point{1, 1};
        add<CameraFrameCorner>(type, Size{length, length})
            .at(size.at(corner) + outwards * CameraFrameCorner::STD_WIDTH, corner);
    }
}

}  // namespace velmoran
