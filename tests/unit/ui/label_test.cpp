/*
 * Drives labels, number pictures, badges and clocks through changes of value and checks the text,
 * the colour and the size after set waits. A change that flashes is delayed: the old value blinks
 * first and the new one comes at the end, so several tests set a second value within that time.
 */
#include "support/toolkit_test.h"
#include "ui/hour_glass.h"
#include "ui/vertical_label.h"
#include "ui/vip_label.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

using LabelTest = ToolkitTest;

TEST_F(LabelTest, AnAmountFlashesItsOldValueAndThenFitsTheNewOne) {
    QTongbiLabel& copper = scene().add<QTongbiLabel>(5).centered();
    // The value is the same, so nothing may start to flash.
    copper.setTitle(5);
    EXPECT_FALSE(copper.title->hasActions());

    copper.setTitle(123456, Glint::Up);
    // At 0.7 s the old number still stands in green; by 0.8 s the new one has replaced it and the
    // tint is white again.
    robot.wait(0.7);
    EXPECT_EQ(copper.title->getString(), "5");
    EXPECT_EQ(copper.title->tint(), Color(0, 255, 0));
    robot.wait(0.1);
    EXPECT_TRUE(robot.sees("123456"));
    EXPECT_EQ(copper.title->tint(), kWhite);
    // The widget's width must follow the longer number, or whatever is aligned to it would
    // overlap.
    EXPECT_EQ(copper.w(), copper.title->right());
}

TEST_F(LabelTest, TheLastValueWithinOneFlashWins) {
    QLabel& label = scene().add<QLabel>("A").centered();
    label.setGlintString("B");
    robot.wait(0.2);
    // The label still reads "A" at this point, as "B" is pending. Skipping the call as no change
    // would let "B" appear later.
    label.setGlintString("A");
    robot.wait(1);
    EXPECT_TRUE(robot.sees("A"));

    label.setGlintString("B");
    robot.wait(0.1);
    // Setting the text directly also has to drop the pending "B".
    label.setString("C");
    robot.wait(1);
    EXPECT_TRUE(robot.sees("C"));
}

TEST_F(LabelTest, ASecondGlintTakesThePlaceOfTheFirst) {
    QLabel& twice = scene().add<QLabel>("A").centered();
    twice.setGlint("A");
    robot.wait(0.3);
    twice.setGlint("A");
    // This label starts its only glint at the moment the other starts its second. If the first
    // glint were still running, the two would differ at some of the 80 steps, which cover 4 s.
    QLabel& once = scene().add<QLabel>("B").at(0, 0);
    once.setGlint("B");
    for (int step = 0; step < 80; ++step) {
        robot.wait(0.05);
        ASSERT_EQ(twice.isVisible(), once.isVisible()) << step;
        ASSERT_EQ(twice.tint(), once.tint()) << step;
    }
}

TEST_F(LabelTest, ImageNumbersCountTheirGapsAndKeepTheirFirstScale) {
    const float digit = pictureSize(Resource::RES_BAG("0")).width;
    const QImageNumber& spaced = scene().add<QImageNumber>(Resource::RES_BAG, 105, 2).get();
    // Three digits are counted with four gaps of 2. The first digit starts at 0 and the third
    // after two gaps, so the other two gaps lie to the right of it.
    EXPECT_EQ(spaced.w(), 3 * digit + 4 * 2);
    EXPECT_EQ(spaced.children().back()->left(), 2 * (digit + 2));

    QImageNumber& fitted = scene().add<QImageNumberHP26>(5).centered();
    // The scale that made "5" 26 wide is kept, so three digits take 78 and are not squeezed into
    // 26.
    fitted.setNumber(123);
    EXPECT_NEAR(robot.find("123").worldBounds().size.width, 3 * 26, 0.01);
}

TEST_F(LabelTest, AVipBadgeGainsAndLosesItsSecondDigit) {
    QVipLabel& badge = scene().add<QVipLabel>(7).centered();
    const float narrow = badge.w();
    badge.changeLevel(12);
    EXPECT_TRUE(robot.sees(Resource::RES_VIP_NEWNUMBER(1)) && robot.sees(Resource::RES_VIP_NEWNUMBER(2)));
    badge.changeLevel(5);
    EXPECT_TRUE(robot.sees(Resource::RES_VIP_NEWNUMBER(5)));
    EXPECT_FALSE(robot.sees(Resource::RES_VIP_NEWNUMBER(2)));
    EXPECT_GT(badge.w(), narrow);
}

TEST_F(LabelTest, EdgeAndVerticalLabelsTakeTheRoomOfWhatTheyShow) {
    QLabel& edged = scene().add<QEdgeLabel>(12, plain().outlined()).get();
    // The outline adds 4 px to the bare text's width. An empty text takes no room at all, not even
    // for the outline.
    EXPECT_FLOAT_EQ(edged.w(), textWidth("12", SIMHEI_FONT, 20) + 4);
    edged.setString("");
    EXPECT_EQ(edged.size(), Size());

    QVerticalLabel& upright = scene().add<QVerticalLabel>("封 神榜").centered();
    // The space is dropped, which leaves three characters. Their lines overlap by 2 at each of the
    // two joins, and 1 is added.
    EXPECT_EQ(upright.h(), 3 * lineHeight(20) - 2 * 2 + 1);
    EXPECT_GT(robot.find("封").y(), robot.find("榜").y());
    upright.setShadow(kBlack, {2, -2});
    for (const char* character : {"封", "神", "榜"}) {
        // The cast to a reference throws if the node found is not a QLabel.
        EXPECT_EQ(dynamic_cast<QLabel&>(robot.find(character)).style().shadowOffset, Point(2, -2)) << character;
    }
}

TEST_F(LabelTest, AClockCountsToZeroTurnsYellowAndCanBeHeld) {
    QHourGlass& clock = scene().add<QHourGlass>(2.5).centered();
    const Color running = clock.time->style().color;
    // Fractions are cut off, so 2.5 s reads as 2.
    EXPECT_TRUE(robot.sees("00:00:02"));
    robot.wait(5);
    EXPECT_TRUE(robot.sees("00:00:00"));
    EXPECT_EQ(clock.time->style().color, COLOR_YELLOW);

    // 360062 s is 100:01:02, one second before the value expected. Hours run on past 99 and do not
    // turn into days, and the new time restores the running colour.
    clock.setRestTime(360'062);
    robot.wait(1);
    EXPECT_TRUE(robot.sees("100:01:01"));
    EXPECT_EQ(clock.time->style().color, running);

    // setTime does not start the clock, so no tick overwrites the text put in by hand.
    clock.setTime(60);
    clock.time->setString("永久");
    robot.wait(3);
    EXPECT_TRUE(robot.sees("永久"));
    EXPECT_EQ(QHourGlass::getDayTime(90'061), "01天01时01分01秒");
}

}  // namespace
}  // namespace velmoran
