/*
 * Tests the test robot itself: what it counts as visible, how it waits and how it reports a tap
 * that cannot land. Buttons are labels that record themselves in `tapped`, so a test sees which
 * one received the touch. The last test checks that a log watch turns a stray fault into a test
 * failure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "engine/actions.h"
#include "engine/clip_node.h"
#include "engine/label.h"
#include "support/stage_test.h"

namespace velmoran {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class EngineRobot : public StageTest {
protected:
    Label& addButton(Node& parent, std::string_view text, Point place) {
        // The callbacks run long after this function returns. They refer to the label itself,
        // which its parent holds, and to the fixture.
        Label& button = parent.add<Label>(text).at(place);
        button.setTouchListener({.began = [&](const Touch& touch) { return button.containsWorldPoint(touch.point); },
                                 .ended = [&, this] { tapped = &button; },
                                 .swallows = true});
        return button;
    }

    Node* tapped = nullptr;
};

TEST_F(EngineRobot, FailsOnACoveredButtonWithTheScreensWordsAndAPicture) {
    addButton(scene(), "确定", {300, 300});
    // Added after the button, so it lies in front, and it claims touches anywhere.
    scene().add<ClipNode>(winSize())->setTouchListener({.began = [](const Touch&) { return true; }, .swallows = true});
    const Path picture =
        programFolder() / "../screens/failures" /
        fmt::format("EngineRobot.{}.png", testing::UnitTest::GetInstance()->current_test_info()->name());

    EXPECT_THAT([&] { robot.tap("确定"); }, testing::ThrowsMessage<std::runtime_error>(AllOf(
                                                HasSubstr("is covered by velmoran::ClipNode"), HasSubstr("[确定]"))));
    EXPECT_EQ(tapped, nullptr);
    // remove returns true when there was a file to delete, so this both proves the picture was
    // saved and tidies it away.
    EXPECT_TRUE(std::filesystem::remove(picture));
}

TEST_F(EngineRobot, SeesOnlyWhatAPlayerCouldAndWaitsForItToArrive) {
    // Four buttons share one word, and none can be seen: hidden, fully transparent, outside its
    // clip node, and left of the screen.
    addButton(scene(), "买", {100, 100}).setVisible(false);
    addButton(scene(), "买", {200, 100}).setOpacity(0);
    addButton(scene().add<ClipNode>(Size{50, 50}).get(), "买", {300, 100});
    Label& arriving = addButton(scene(), "买", {-300, 100});
    EXPECT_FALSE(robot.sees("买"));

    arriving.runAction(act::moveBy(0.8, {900, 0}));
    // Called while the button is still off the screen, so it succeeds by waiting for the movement
    // to bring it in.
    robot.tap("买");
    EXPECT_EQ(tapped, &arriving);

    Label& above = addButton(scene(), "买", {900, 400});
    addButton(scene(), "买", {900, 50});
    robot.tap(Target("买").nth(1));
    EXPECT_EQ(tapped, &above);
}

TEST(EngineLogWatch, FailsTheTestOnAFaultThatWasNotExcused) {
    // The watch lives inside the statement, so a failure raised by its destructor is caught here
    // too.
    EXPECT_NONFATAL_FAILURE(
        {
            const LogWatch watch;
            log::fault("unexpected");
        },
        "unexpected");
}

}  // namespace
}  // namespace velmoran
