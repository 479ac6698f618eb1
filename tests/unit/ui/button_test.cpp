/*
 * Checks how buttons, check boxes and radio dots answer touches. The fixture adds each button on
 * its own layer and appends its title to a string on every click, so one comparison shows which
 * buttons clicked, how often and in what order. The touches come from a robot, straight from the
 * touch dispatcher, or by calling a button's handlers, depending on how closely a test follows the
 * press. A click arrives a step after the release, so the tests let time pass before they count.
 */
#include "engine/touch_dispatcher.h"
#include "support/toolkit_test.h"
#include "ui/check_box.h"
#include "ui/radio_button.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr Point kLeft{200, 300};
constexpr Point kRight{600, 300};

class ButtonTest : public ToolkitTest {
protected:
    /// On a layer of its own, which its press mask covers.
    template <class Button>
    Button& addButton(const std::string& title, Point place) {
        Button& button = scene().add<QLayer>()->add<Button>(title).at(place);
        button.onClicked = [this, title] { clicks += title; };
        return button;
    }

    std::string clicks;
};

TEST_F(ButtonTest, AGreenButtonChangesItsFaceWhileHeldAndClicksAStepAfterRelease) {
    const QButton& button = addButton<QButtonGreen>("好", kLeft);
    robot.press(kLeft);
    EXPECT_TRUE(robot.sees(Resource::RES_BTN_ORANGE));
    EXPECT_FALSE(robot.sees(Resource::RES_BTN_GREEN));
    EXPECT_FLOAT_EQ(button.scaleX(), 0.85f);

    // Ends the touch directly, without letting a step run, to show that the release itself does
    // not click yet.
    engine().touches.end(0, kLeft);
    EXPECT_EQ(clicks, "");
    robot.step();
    EXPECT_EQ(clicks, "好");

    // A press that moves by 10 before its release is no click; the button just returns to its
    // first face and scale.
    robot.drag(kLeft, {10, 0}).wait(1);
    EXPECT_EQ(clicks, "好");
    EXPECT_TRUE(robot.sees(Resource::RES_BTN_GREEN));
    EXPECT_FLOAT_EQ(button.scaleX(), 1);
}

TEST_F(ButtonTest, EveryEffectClicksOnceForEachTap) {
    using enum ClickEffect;
    QButton& button = addButton<QButtonGreen>("x", kLeft);
    for (const ClickEffect effect : {ZoomOut, ZoomIn, None, ChangeImage, ChangeImageAndZoomIn}) {
        clicks.clear();
        button.setClickedEffect(effect);
        // The second tap follows at once, so an effect still running from the first must not
        // swallow it.
        robot.tapAt(kLeft).tapAt(kLeft);
        EXPECT_EQ(clicks, "xx") << "effect " << int(effect);
    }
}

TEST_F(ButtonTest, ADisabledPlainButtonRefusesButAGreenOneClicksInGrey) {
    addButton<QButtonBlue>("蓝", kLeft).setEnabled(false);
    // A disabled green button still reports its click and shows the grey picture, so its listener
    // has to expect clicks while it is disabled.
    addButton<QButtonGreen>("绿", kRight).setEnabled(false);
    robot.tapAt(kLeft).tapAt(kRight);
    EXPECT_EQ(clicks, "绿");
    EXPECT_TRUE(robot.sees(Resource::RES_BTN_GRAY));
}

TEST_F(ButtonTest, ASecondFingerPressesOnlyAButtonOfTheOtherKind) {
    addButton<QButtonBlue>("二", kRight);
    addButton<QButtonGreen>("绿", {900, 300});
    // Behind the others, so that its mask does not cover them.
    addButton<QButtonBlue>("一", kLeft).parent()->setZ(-1);

    // The first finger holds a blue button throughout. The second finger gets nothing from the
    // other blue one but does click the green one, and the first clicks last, when it lets go.
    robot.press(kLeft).press(kRight, 1).release(1).press({900, 300}, 1).release(1).release();
    EXPECT_EQ(clicks, "绿一");
}

TEST_F(ButtonTest, APressThatIsCutShortGivesNoClickAndBlocksNothing) {
    const std::map<std::string, std::function<void(QButton&)>> interruptions{
        {"cancelled", [](QButton&) { engine().touches.cancelAll(); }},
        {"removed", [](QButton& button) { button.removeFromParent(); }},
        {"disabled", [](QButton& button) { button.setEnabled(false); }},
        {"deafened", [](QButton& button) { button.setClickEnabled(false); }},
    };
    addButton<QButtonBlue>("next", kRight);
    for (const auto& [name, interrupt] : interruptions) {
        clicks.clear();
        // A handle, because the "removed" case destroys the button; the check below then skips its
        // scale.
        const Handle<QButton> held = addButton<QButtonBlue>("held", kLeft);
        robot.press(kLeft);
        interrupt(*held);
        robot.release().wait(1).tapAt(kRight);
        // Shows two things at once: the held button gave no click, and its broken press no longer
        // keeps the next button from being pressed.
        EXPECT_EQ(clicks, "next") << name;
        EXPECT_TRUE(!held || held->scaleX() == 1) << name;
    }
}

TEST_F(ButtonTest, AButtonOnAScreenThatWasPutAwayWhileHeldWorksWhenItReturns) {
    Node& screen = *addButton<QButtonGreen>("好", kLeft).parent();
    robot.press(kLeft);
    // The screen is kept alive but out of the scene while the finger lifts, so the button gets no
    // release there. It must not come back still pressed.
    Owned<Node> kept = screen.detach();
    robot.release().wait(1);
    scene().add(std::move(kept));
    robot.tap("好");
    EXPECT_EQ(clicks, "好");
}

TEST_F(ButtonTest, AButtonCanBeLedThroughAClickWithoutItsListener) {
    QWidget& button = addButton<QButtonGreen>("好", kLeft);
    const Touch touch{.point = kLeft, .start = kLeft};
    // Asserted, since ending a touch that never began would make the rest meaningless.
    ASSERT_TRUE(button.isTouchInNode(touch) && button.onTouchBegan(touch));
    EXPECT_TRUE(button.enable());
    EXPECT_EQ(button.initpos(), kLeft);
    button.onTouchEnded(touch);
    // A second end for the same touch must not add a click.
    button.onTouchEnded(touch);
    robot.step(3);
    EXPECT_EQ(clicks, "好");
}

TEST_F(ButtonTest, ALongTitleWidensBothFacesForGood) {
    QButton& button = addButton<QButtonGreen>("一键强化全部装备", kLeft);
    // Disabling comes after the widening, to show that a change of state does not bring back the
    // old size.
    button.setEnabled(false);
    EXPECT_EQ(button.w(), button.title->w() + 20);
    EXPECT_EQ(button.pushup->frame(), button.bounds());
    EXPECT_EQ(button.pushdown->frame(), button.bounds());
}

TEST_F(ButtonTest, TogglesReportWhatChanged) {
    QCheckBox& box = scene().add<QCheckBox>(true).at(kLeft);
    box.onStateChanged = [&](bool ticked) { clicks += ticked ? "on " : "off "; };
    // The box starts ticked, so the first tap reports "off". Setting the state it already has
    // still reports "on" once more.
    robot.tap(box).tap(box);
    box.setState(true);
    EXPECT_EQ(std::exchange(clicks, ""), "off on on ");

    QRadioButtonGroup& dots = scene().add<QRadioButtonGroup>(3).at(kRight);
    dots.onSelected = [&](int index) { clicks += std::to_string(index); };
    robot.tap(dots.buttons[2]).tap(dots.buttons[2]).tap(dots.buttons[1]);
    EXPECT_EQ(robot.count(Resource::RES_PAGE_HINT), 1);
    // Indexes count from 1, so 4 is past the last of the three dots: focusIndex stays at 2 and
    // nothing is reported, but no dot is lit any more.
    dots.setFocusIndex(4);
    EXPECT_EQ(clicks, "32");
    EXPECT_EQ(dots.focusIndex(), 2);
    EXPECT_FALSE(robot.sees(Resource::RES_PAGE_HINT));
}

}  // namespace
}  // namespace velmoran
