/*
 * Draws a ball inside a kettle and fills it with moving water, clipped to the ball's outline.
 * Three layers make the picture: the ball at the back, the water over it, the kettle in front. The
 * constructor builds a column of water that starts below the ball, and setPercent only moves that
 * column up or down, using the ball's bottom and height worked out during construction.
 */
#include "features/story/dragon_ball/kettle_view.h"

#include <algorithm>

#include "engine/actions.h"
#include "engine/clip_node.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr Point kNormalBall{92, 95};
constexpr Point kSpecialBall{150, 135};
constexpr float kNormalBallScale = 0.8f;
constexpr Seconds kWaterFrame = 0.12;

struct Stencilled : QWidget, StencilNode {
    explicit Stencilled(Owned<Node> stencil) : StencilNode(std::move(stencil)) {}
};

}  // namespace

KettleView::KettleView(Kind kind) {
    const bool special = kind == TYPE_SPECIAL;
    const auto kettle = special ? Resource::RES_DRAGON_KETTLE2 : Resource::RES_DRAGON_KETTLE;
    setSize(pictureSize(kettle));
    // The kettle's picture is drawn from its top, the ball's centre measured from there.
    const Point ball = special ? kSpecialBall : kNormalBall;
    // Heights here count from the bottom, so the measure taken from the top is turned over.
    const Point centre{ball.x, h() - ball.y};
    const float scale = special ? 1 : kNormalBallScale;
    add<QImage>(kettle).z(1).at(middle());

    // The stencil has the same picture, scale and centre as the visible ball, so the water ends
    // exactly at its edge.
    auto stencil = make<QImage>(Resource::RES_DRAGON_BALL);
    stencil->setScale(scale);
    stencil->setPos(centre);
    auto& water = add<Stencilled>(std::move(stencil)).z(0).get();
    // With the view's own size and middle, the clipping node shares the view's coordinates, and
    // centre and ballBottom_ hold inside it unchanged.
    water.setSize(size());
    water.setAnchor(ANCHOR_CENTER);
    water.setPos(middle());
    add<QImage>(Resource::RES_DRAGON_BALL).scale(scale).z(-1).at(centre);

    const Size art = pictureSize(Resource::RES_DRAGON_BALL);
    ballHeight_ = art.height * scale;
    ballBottom_ = centre.y - ballHeight_ / 2;
    // The column hangs from its top edge and is twice the ball's height: raised to full, it still
    // reaches one ball height below the ball's bottom, so no gap shows.
    auto& column =
        water.add<QWidget>(Size{art.width * scale, ballHeight_ * 2}).at(centre.x, ballBottom_, ANCHOR_TOPCENTER);
    auto& body = column.add<QImage>(Resource::RES_DRAGON_WATER_PRE(0)).at(0, column.h(), ANCHOR_TOPLEFT);
    body.setScale(column.w() / body.w(), column.h() / body.h());
    auto& surface =
        column.add<QImage>(Resource::RES_DRAGON_WATER_PRE(0)).z(1).at(column.w() / 2, column.h(), ANCHOR_BOTTOMCENTER);
    surface.setScaleX(column.w() / surface.w());
    std::vector<std::string> frames;
    frames.reserve(kWaterFrames);
    for (int frame = 0; frame < kWaterFrames; ++frame) frames.push_back(Resource::RES_DRAGON_WATER_PRE(frame));
    // One round of the waves takes 8 frames of 0.12 seconds, 0.96 seconds in all.
    surface.runAction(act::forever(act::frames(kWaterFrame * kWaterFrames, frames)));
    water_ = column;
}

void KettleView::setPercent(double fraction) {
    // Water never stands above the brim.
    const float level = float(std::clamp(fraction, 0.0, 1.0));
    // Moves the column's top edge: with a ball 100 high, 0.25 puts it 25 above the ball's bottom.
    water_->setY(ballBottom_ + level * ballHeight_);
}

}  // namespace velmoran
