/*
 * Turns cards, flip nodes and page counters, with the robot's waits placed inside or past a turn's
 * duration. A request made during a turn is expected to be dropped, and the index to change when
 * the turn is over.
 */
#include "support/scenery_test.h"
#include "ui/card.h"
#include "ui/round_number.h"
#include "ui/turnpage_number.h"

namespace velmoran {
namespace {

using FlipNodeTest = SceneryTest;

TEST_F(FlipNodeTest, ACardTurnsToItsBackOnceHoweverOftenItIsAsked) {
    auto& card = screen->add<Card>(Card::TYPE_BLUE, 7).at(sw() / 2, 480);
    int finished = 0;
    card.onFinish = [&] { ++finished; };
    card.flip(0.3, 180);
    robot.wait(0.2);
    // This comes 0.2 s into a turn of 0.3 s. Were it queued or restarted, onFinish would count 2.
    card.flip(0.3, 180);
    EXPECT_EQ(card.currIndex(), 7);
    robot.wait(1);
    EXPECT_EQ(card.currIndex(), 10);
    EXPECT_EQ(finished, 1);

    for (int frame = 1; frame <= 10; ++frame) {
        // The types cycle through 1 to 4, while x runs from 70 to 1060.
        screen->add<Card>(frame % 4 + 1, 25).at(110 * frame - 40, 200).showFrame(frame);
    }
    robot.screenshot("cards");
}

TEST_F(FlipNodeTest, AFullTurnWrapsAndDrawsEachFrameOnce) {
    std::vector<float> drawn;
    const auto builder = [&](Vec3 rotation) {
        drawn.push_back(rotation.y);
        return make<QWidget>(10, 10);
    };
    auto& node = screen->add<QFlipNode>(builder, QFlipNode::Turn{.angle = {0, 360, 0}, .steps = 4}, Size{10, 10}).get();
    // Four steps make 90 degrees each. 360 comes round to frame 1, 100 goes on to the next whole
    // step at 180, which is frame 3, and -90 leaves the node there.
    for (const auto& [angle, frame] : {std::pair{360, 1}, {100, 3}, {-90, 3}}) {
        node.flip(0.2, angle);
        robot.wait(0.3);
        EXPECT_EQ(node.currIndex(), frame) << angle;
    }
    EXPECT_EQ(drawn, (std::vector<float>{0, 90, 180, 270}));
}

TEST_F(FlipNodeTest, TheCounterDropsTurnsWhileTurningAndStopsAtItsMaximum) {
    auto& counter = screen->add<QTurnpageNumber>(8, 10).scale(2).centered();
    screen->add<QRoundNumber>(10).scale(2).at(screenCenter() + Point{180, 0});
    counter.setTurnDelay(0.4);
    // 11 is above the maximum of 10 and is not taken: the turn that follows leads from 8 to 9.
    counter.setNumber(11);
    counter.turnToNext();
    robot.wait(0.15).screenshot("turnpage_number_folding");
    counter.turnToNext();
    robot.wait(0.3).screenshot("turnpage_number");
    EXPECT_EQ(counter.currIndex(), 9);

    for (int turn = 0; turn < 2; ++turn) {
        counter.turnToNext();
        robot.wait(0.5);
    }
    EXPECT_EQ(counter.currIndex(), 10);
    EXPECT_EQ(robot.count(Target::of<QFlipNode>()), 1);
}

}  // namespace
}  // namespace velmoran
