#include "ui/camera_frame.h"

#include <array>

#include "engine/actions.h"
#include "ui/image.h"

namespace velmoran {
namespace {

/// How far the brackets rest outside the box, and how much further they swing.
constexpr float STD_WIDTH = 5;
constexpr float ZOOM_DIS = 10;
constexpr Seconds kSwingTime = 0.5;

/// Clockwise, as the picture turns.
constexpr std::array kCorners{ANCHOR_TOPLEFT, ANCHOR_TOPRIGHT, ANCHOR_BOTTOMRIGHT, ANCHOR_BOTTOMLEFT};

}  // namespace

CameraFrame::CameraFrame(Size size) : QWidget(size) {
    float turn = 0;
    for (const Point corner : kCorners) {
        const Point outwards = corner * 2 - Point{1, 1};
        auto& bracket =
            add<QImage>(Resource::RES_GUIDE_TIP_CORNER).rotation(turn).at(size.at(corner) + outwards * STD_WIDTH);
        bracket.runAction(act::forever(act::sequence(
            {act::moveBy(kSwingTime, outwards * ZOOM_DIS), act::moveBy(kSwingTime, -outwards * ZOOM_DIS)})));
        turn += 90;
    }
}

}  // namespace velmoran
