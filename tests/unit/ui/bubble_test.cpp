/*
 * Checks the size, place and tail of a speech bubble in both styles: the background follows the
 * text plus a fixed space, and the bubble is placed by its foot rather than its middle.
 */
#include "support/scenery_test.h"
#include "ui/bubble.h"

namespace velmoran {
namespace {

using BubbleTest = SceneryTest;

TEST_F(BubbleTest, FitsItsTextAndOnlyTheCommonOneHasATail) {
    for (const auto& [style, space, x] :
         {std::tuple{QBubble::Style::Common, 40, 400}, {QBubble::Style::Shout, 96, 900}}) {
        auto& bubble = screen->add<QBubble>(200, style).centered();
        bubble.setText("走过路过不要错过，今日<cffa800>宝石</c>半价！");
        const Node& text = robot.find(Target::of<QText>().in(bubble));
        EXPECT_EQ(bubble.size(), Size(text.w() + space, text.h() + space));

        EXPECT_EQ(bubble.getSpaceBetweenBgAndText(), space);
        bubble.setPosXY(x, 200);
        // The given y is the foot, so the middle lies half the bubble's height above it.
        EXPECT_EQ(bubble.pos(), Point(x, 200 + bubble.h() / 2));

        bubble.setDirection(QBubble::Direction::Right);
        // Placed again after the direction is set, because the direction changes where the same x
        // and y put the bubble.
        bubble.setPosXY(x, 200);
        const bool tailed = style == QBubble::Style::Common;
        EXPECT_EQ(robot.sees(Target(Resource::RES_BUBBLE_COMMON_TAIL).in(bubble)), tailed);
        const Size tail = pictureSize(Resource::RES_BUBBLE_COMMON_TAIL);
        // The tail overlaps the bubble by 10, so it lifts it by its height less 10; a tail 30 high
        // would lift it by 20. Without a tail the bubble's right edge lands on x instead.
        const Point said = tailed ? Point{x - tail.width / 2, 200 + bubble.h() / 2 + tail.height - 10}
                                  : Point{x - bubble.w() / 2, 200 + bubble.h() / 2};
        EXPECT_EQ(bubble.pos(), said) << space;

        // A longer text set after the direction still hangs the tail from the bubble's foot.
        bubble.setText("走过路过不要错过，今日<cffa800>宝石</c>半价！走过路过不要错过，今日宝石半价！");
        if (tailed) {
            const Node& hanging = robot.find(Target(Resource::RES_BUBBLE_COMMON_TAIL).in(bubble));
            // Measured from the bubble's middle, the foot is at minus half the height, and the
            // tail's top reaches 10 above it.
            EXPECT_NEAR(hanging.top(), 10 - bubble.h() / 2, 0.01);
        }
    }
    robot.screenshot("bubbles");
}

}  // namespace
}  // namespace velmoran
