/*
 * Puts gauges, frame animations, armatures, cards and other ornaments into a scene and checks what
 * shows as time passes. A robot moves the clock, taps and looks for pictures or text, so most
 * waits are picked to land between two changes of an animation. Callbacks count or spell out
 * events in locals that the lambdas hold by reference.
 */
#include "support/toolkit_test.h"
#include "ui/activity_cell.h"
#include "ui/cloud.h"
#include "ui/flip_card.h"
#include "ui/hand_tip.h"
#include "ui/progress_bar.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

using OrnamentTest = ToolkitTest;

TEST_F(OrnamentTest, AGaugesHeadRidesOnTheFillWhateverTheFraction) {
    QProgressBar& bar =
        scene().add<QProgressBar>(Resource::RES_EXP_RENWU, Resource::RES_EXP_RENWU_BG, 208, 4).centered();
    bar.setHead(make<QLoadingHead>());
    const Node& head = robot.find<QLoadingHead>();
    // The bar is 208 wide with a margin of 4 at either end, which leaves 200 for the fill: 0.5
    // gives 100 and 1.5 runs past the end to 300. Zero, negative and non-finite fractions all give
    // a fill of 1.
    const std::pair<double, float> lengths[] = {{0.5, 100}, {0.05, 10}, {1.5, 300},   {0, 1},
                                                {-1, 1},    {NAN, 1},   {INFINITY, 1}};
    for (const auto& [fraction, length] : lengths) {
        bar.setPercent(fraction);
        EXPECT_FLOAT_EQ(head.x(), 4 + length) << fraction;
        EXPECT_FLOAT_EQ(robot.find(Resource::RES_EXP_RENWU).worldBounds().right(), bar.left() + head.x()) << fraction;
    }
}

TEST_F(OrnamentTest, FramesThatDoNotRepeatShowOnlyWhilePlayed) {
    const ResourcePattern& series = Resource::RES_FENGSHEN_STAR_PREFFIEX;
    auto& frames =
        scene().add<QFrameAnimate>(series, 0.3, 3, FrameOptions{.repeat = false, .startIndex = 1}).centered();
    int finished = 0;
    // Playing again from within the callback must work, and only the first finish does so, or the
    // animation would never end.
    frames.onFinish = [&] {
        if (++finished == 1) frames.play();
    };
    EXPECT_FALSE(frames.isVisible());

    frames.play();
    // Three frames share 0.3 seconds, so 0.25 falls in the third; 0.2 later the second run is 0.15
    // old and shows its second frame.
    robot.wait(0.25);
    EXPECT_TRUE(robot.sees(series(3)));
    robot.wait(0.2);
    EXPECT_TRUE(robot.sees(series(2))) << "started again as it finished";
    robot.wait(1);
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(frames.isVisible());
}

TEST_F(OrnamentTest, AnArmatureOutlivesTheUnloadingOfItsFile) {
    bool done = false;
    scene().add<QArmature>(Resource::RES_ITEM_EFFECT_GOLD).centered().playAndRemove([&] { done = true; });
    // The cache is emptied while the effect still plays; the collection, step and draw that follow
    // would fail if the armature did not keep what it needs.
    QArmature::removeCache(Resource::RES_ITEM_EFFECT_GOLD);
    gc();
    robot.step();
    engine().draw();
    robot.waitUntilGone(Resource::RES_ITEM_EFFECT_GOLD);
    EXPECT_TRUE(done);
}

TEST_F(OrnamentTest, ACardTurnsOnceAtATime) {
    QFlipCard& card = scene().add<QFlipCard>(make<QLabel>("正"), make<QLabel>("反"), 1).centered();
    std::string turns;
    card.turnFunc = [&] { turns += "back "; };
    card.backFunc = [&] { turns += "front "; };

    card.flip();
    robot.wait(0.4);
    // A flip asked for at 0.4 of a one-second turn is ignored, so the card still ends on its back
    // and turnFunc runs once.
    card.flip();
    EXPECT_EQ(robot.visibleText(), "[正] ");
    robot.wait(1);
    EXPECT_EQ(robot.visibleText(), "[反] ");
    card.flip();
    robot.wait(1.1);
    EXPECT_EQ(turns, "back front ");

    card.setState(QFlipCard::Side::Back);
    EXPECT_NEAR(robot.find("反").worldBounds().size.width, card.w(), 0.01) << "no longer edge-on";
}

TEST_F(OrnamentTest, ARewardSlotFitsItsIconAndLocksItAway) {
    const std::string wide = Figure(169).portrait();
    QActivityCell& cell = scene().add<QActivityCell>(wide, 25'000).centered();
    EXPECT_NEAR(robot.find(wide).worldBounds().size.width, 64, 0.01);
    // Amounts are shortened to units of ten thousand: 25,000 / 10,000 = 2.5.
    EXPECT_TRUE(robot.sees("2.5万"));

    cell.setOpened(false);
    EXPECT_TRUE(robot.sees(Resource::RES_BAG_LOCK));
    EXPECT_EQ(robot.visibleText(), "");
    cell.setOpened(true);
    EXPECT_FALSE(cell.icon->isVisible());
}

TEST_F(OrnamentTest, AHintGoesWithTheTapThatItAskedFor) {
    int clicks = 0;
    QButton& button = scene().add<QButtonGreen>("播种").centered();
    button.onClicked = [&] { ++clicks; };
    const Handle<HandTip> covering = HandTip::over(button, HandTip::Look::Hand);
    const Handle<HandTip> standing = HandTip::beside(button, scene(), HandTip::Look::Glow);
    robot.tap("播种");
    EXPECT_EQ(clicks, 1);
    // A handle turns false once its node is gone, so no pointer to the removed tip is read here.
    EXPECT_FALSE(covering);
    EXPECT_TRUE(standing);
}

TEST_F(OrnamentTest, CloudsCrossRestAndComeAgain) {
    scene().add<Cloud>();
    const std::string first = Resource::RES_HOME_CLOUD_PRE(0);
    robot.wait(2);
    EXPECT_GT(robot.find(first).x(), sw() / 2);
    EXPECT_LT(robot.find(Resource::RES_HOME_CLOUD_PRE(2)).x(), sw() / 2);
    // After leaving, the cloud stays away for more than 4.9 seconds and is back within 10.1.
    robot.waitUntilGone(first, 14).wait(4.9);
    EXPECT_FALSE(robot.sees(first));
    robot.waitFor(first, 5.2);
}

}  // namespace
}  // namespace velmoran
