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

        bubble.setDirection(QBubble::Direction::Right);
        bubble.setPosXY(x, 200);
        EXPECT_EQ(robot.sees(Target(Resource::RES_BUBBLE_COMMON_TAIL).in(bubble)), style == QBubble::Style::Common);
    }
    robot.screenshot("bubbles");
}

}  // namespace
}  // namespace velmoran
