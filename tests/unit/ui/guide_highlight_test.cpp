/*
 * Shows the guide on a control and measures where its parts land: the dark mask, the tip, the hand
 * and the corner brackets. There is one guide at a time, held in QGuide::inst, so each one is
 * closed before the next is shown. Positions are compared in world coordinates with y upwards, and
 * colours are read back from the drawn picture.
 */
#include "support/pixels.h"
#include "support/scenery_test.h"
#include "ui/camera_frame.h"
#include "ui/guide_highlight.h"

namespace velmoran {
namespace {

using GuideHighlightTest = SceneryTest;

TEST_F(GuideHighlightTest, DarkensAllButTheControlAndLetsTouchesThrough) {
    const Point near = button->pos() + Point{0, 55};
    const Point far{900, 100};
    // Read before the guide opens, as the reference for both later comparisons.
    const Color sky = pixelAt(far);

    QGuide::show(*button, GuideContent::ARROW_DIR_LEFT, "点击这里下界降妖");
    robot.wait(0.6).screenshot("guide");
    EXPECT_NEAR(pixelAt(near).b, sky.b, 2);
    // Black at opacity 140 lets 115 of 255 through, so a blue of 200 would become about 90. The 2
    // allows for rounding.
    EXPECT_NEAR(pixelAt(far).b, sky.b * (255 - 140) / 255.0, 2);
    EXPECT_TRUE(touchesReachTheScreen());

    QGuide::close();
    // There is no room on the left, where the tip belongs; the other side has it.
    QGuide::show(*button, GuideContent::ARROW_DIR_RIGHT, "提示太长，左边放不下", QGuide::Mask::Off);
    robot.wait(0.6).screenshot("guide_unmasked");
    EXPECT_EQ(pixelAt(far), sky);
    // An arrow pointing right wants the tip on the left. As it does not fit there, it must start
    // beyond the button's right edge.
    EXPECT_GE(robot.find("提示太长，左边放不下").worldBounds().left(), button->worldBounds().right());

    QGuide::close();
    // In the middle neither side has room, so the tip is held to the screen and may cover the
    // control.
    button->setPos(screenCenter());
    QGuide::show(*button, GuideContent::ARROW_DIR_RIGHT, "提示再长也留在屏幕里面，哪一边都放不下的时候也一样",
                 QGuide::Mask::Off);
    EXPECT_GE(robot.find(Target::containing("哪一边")).worldBounds().left(), 0);

    // The guide is still open here. Removing it along with the scene has to clear inst as well, or
    // the next user would find a dangling guide.
    scene().removeAllChildren();
    EXPECT_FALSE(QGuide::inst);
}

TEST_F(GuideHighlightTest, TheTipStandsOnTheSideThatTheArrowComesFrom) {
    // 50 by 20 at scale 2 is 100 by 40 on the screen, so the half sizes below are 50 and 20. Each
    // offset is that half, a gap of 10 and half the tip's picture.
    const auto& control = screen->add<QWidget>(50, 20).scale(2).centered();
    const Size box = pictureSize(Resource::RES_GUIDE_TIP);
    const Point beside{50 + 10 + box.width / 2, 0};
    const Point above{0, 20 + 10 + box.height / 2};
    // The arrow points at the control, so the tip stands opposite: an arrow up has its tip below,
    // hence the minus.
    for (const auto& [arrow, offset] : {std::pair{GuideContent::ARROW_DIR_UP, -above},
                                        {GuideContent::ARROW_DIR_DOWN, above},
                                        {GuideContent::ARROW_DIR_LEFT, beside},
                                        {GuideContent::ARROW_DIR_RIGHT, -beside}}) {
        QGuide::show(control, arrow, "提示");
        EXPECT_LT((middleOf(robot.find("提示")) - screenCenter() - offset).length(), 0.1) << int{arrow};
        QGuide::close();
    }
}

TEST_F(GuideHighlightTest, BracketsShrinkToALowTargetAndSitOutsideItsCorners) {
    for (const auto& [target, length] : {std::pair{Size{100, 40}, 18.0f}, {Size{200, 100}, 40.0f}}) {
        auto& control = screen->add<QWidget>(target).centered();
        QGuide& guide = QGuide::show(control, GuideContent::ARROW_DIR_DOWN, "提示");
        const std::vector<Node*> corners = Target::of<CameraFrameCorner>().in(guide).findAll();
        // An assertion that stops the test, since the span computed below means nothing without
        // all four corners.
        ASSERT_EQ(corners.size(), 4u);
        // Together the brackets span the target and 5 px more on every side.
        Point low{1e9, 1e9};
        Point high{-1e9, -1e9};
        for (const Node* corner : corners) {
            EXPECT_NEAR(corner->w(), length, 0.01) << target.height;
            const Rect box = corner->worldBounds();
            low = {std::min(low.x, box.left()), std::min(low.y, box.bottom())};
            high = {std::max(high.x, box.right()), std::max(high.y, box.top())};
        }
        const Rect aim = control.worldBounds();
        // A rectangle's origin is its lower left corner, so the margin is subtracted here and
        // added at the top right.
        EXPECT_LT((low - (aim.origin - Point{5, 5})).length(), 0.1) << target.height;
        EXPECT_LT((high - (aim.at(ANCHOR_TOPRIGHT) + Point{5, 5})).length(), 0.1) << target.height;
        QGuide::close();
        control.removeFromParent();
    }
}

TEST_F(GuideHighlightTest, ATargetAsLargeAsTheScreenHasItsTipBelowTheHand) {
    // Such as a layer that takes a tap anywhere.
    const auto& anywhere = screen->add<QWidget>(winSize()).centered();
    QGuide::show(anywhere, GuideContent::ARROW_DIR_UP, "点击收取");
    const Rect tip = robot.find("点击收取").worldBounds();
    const Rect hand = robot.find(Resource::RES_GUIDE_HAND).worldBounds();
    // The tip's top edge must be under the hand, but by less than 30 px, so that it still reads as
    // belonging to it.
    EXPECT_LE(tip.top(), hand.bottom());
    EXPECT_GT(tip.top(), hand.bottom() - 30);
    EXPECT_NEAR(tip.center().x, hand.center().x, 1);
    QGuide::close();
}

}  // namespace
}  // namespace velmoran
