/*
 * Builds titles as a label over a picture. The shared constructor sizes the box from the picture
 * and puts both at one point, the picture behind; each kind of title passes in its own picture and
 * style, and adjusts the position if it needs to.
 */
#include "ui/title_plate.h"

#include "ui/gives_way.h"
#include "ui/image.h"

namespace velmoran {
namespace {

constexpr int kPictureZ = -90;
constexpr int kTextZ = -80;

LabelStyle frameHeading() {
    return heading(28, CLR_ITEM_WHITE).outlined();
}

}  // namespace

TitlePlate::TitlePlate(std::string_view picture, std::string_view text, TextStyle style, float stretch, float sink) {
    const Size own = pictureSize(picture);
    // Only the width stretches: at 1.1 a picture 200 wide makes a box 220 wide of unchanged
    // height.
    setSize(own.width * stretch, own.height);
    const Point place = middle() - Point{0, sink};
    add<QImage>(picture).z(kPictureZ).scale(stretch, 1).at(place);
    title = add<QLabel>(text, std::move(style)).z(kTextZ).at(place);
}

QWindowTitle::QWindowTitle(std::string_view text)
    : TitlePlate(Resource::RES_POP_TITLE, text, frameHeading(), 1.1f, 5) {}

QDialogTitle::QDialogTitle(std::string_view text)
    : TitlePlate(Resource::RES_POP_TITLE, text, frameHeading().shadowed()) {}

QFunctionTitle::QFunctionTitle(std::string_view text)
    : TitlePlate(Resource::RES_FUNCTION_TITLE, text, heading(26).outlined(COLOR_TITLE_BG)) {
    title->moveBy({0, -2});
    setAnchor(ANCHOR_TOPCENTER);
    setPos(sw() / 2, sh() - 2);
    add<GivesWayToWindows>();
}

}  // namespace velmoran
