/*
 * Fits artwork to the screen or a window: one scaled picture, strips tiled along two edges, or a
 * frame assembled from one corner and one line picture.
 */
#include "ui/background.h"

namespace velmoran {

QBackground::QBackground(std::string_view picture, float edge) : QImage(picture) {
    setScale(getBackgroundScale(size(), edge));
    setPos(screenCenter());
}

float QBackground::getBackgroundScale(Size artwork, float edge) {
    // The larger ratio covers both directions. On a screen of 800 by 480, artwork of 400 by 480
    // with an edge of 40 gets 2 * 1.1 = 2.2 and becomes 880 wide, 40 over on each side.
    return std::max(sw() / artwork.width, sh() / artwork.height) * (1 + 2 * edge / sw());
}

QBackgroundEdge::QBackgroundEdge() {
    const float pitch = pictureSize(Resource::RES_EDGE).width;
    // With a pitch of 300 and a screen 800 wide, strips start at 0, 300 and 600, and the last runs
    // past the right edge.
    for (int strip = 0; strip * pitch < sw(); ++strip) {
        add<QImage>(Resource::RES_EDGE).at(strip * pitch, sh(), ANCHOR_TOPLEFT).setFlippedY(true);
        add<QImage>(Resource::RES_EDGE).at(strip * pitch, 0, ANCHOR_BOTTOMLEFT);
    }
}

QWindowFrame::QWindowFrame(Size size) : QWidget(size) {
    setBorder(Borders::all(30));
    for (const Point corner : {ANCHOR_TOPLEFT, ANCHOR_TOPRIGHT, ANCHOR_BOTTOMLEFT, ANCHOR_BOTTOMRIGHT}) {
        QImage& image = add<QImage>(Resource::RES_WIN_CORNER).at(size.at(corner), corner);
        // The top left corner shows the picture as it is; the others are flipped from it.
        image.setFlippedX(corner.x == 1);
        image.setFlippedY(corner.y == 0);
    }

    // The line is drawn for the left side, and turned clockwise for each next one.
    const Size corner = pictureSize(Resource::RES_WIN_CORNER);
    int turn = 0;
    for (const Point side : {ANCHOR_LEFTCENTER, ANCHOR_TOPCENTER, ANCHOR_RIGHTCENTER, ANCHOR_BOTTOMCENTER}) {
        QImage& line = add<QImage>(Resource::RES_WIN_LINE).rotation(turn).at(size.at(side), ANCHOR_LEFTCENTER);
        // The size is that of the unturned line, so its height runs along the side. A frame of 800
        // by 480 with corners 50 square gets lines of 380 at left and right, and 700 at top and
        // bottom.
        line.setSize(line.w(), turn % 180 == 0 ? h() - 2 * corner.height : w() - 2 * corner.width);
        turn += 90;
    }
}

}  // namespace velmoran
