/*
 * Types into a length-limited edit box through the robot and checks what text remains. Return, or
 * a touch elsewhere, ends the editing, and that is when the limit is applied. The limit counts in
 * half widths: with 8, four Chinese characters or eight Latin letters just fit.
 */
#include "content/strings.h"
#include "engine/keyboard.h"
#include "support/toolkit_test.h"
#include "ui/edit_box.h"

namespace velmoran {
namespace {

using QEditBoxTest = ToolkitTest;

TEST_F(QEditBoxTest, ATextThatIsTooWideIsCutWithAToastWhenTheEditingEnds) {
    QEditBox& box = scene().add<QEditBox>(300, QEditBox::STD_HEIGHT, 20, 8).at(300, 100);
    box.setPlaceHolder("名字");
    // The toast names both limits, 8 narrow or 4 wide characters, so it has to match the 8 given
    // to the box.
    const std::string toast = strings::edit_box(8, 4);

    robot.type("名字", "一二三四").pressReturn().wait(0.5);
    EXPECT_EQ(box.getText(), "一二三四");
    robot.type(box, "abcdefgh").pressReturn().wait(0.5);
    EXPECT_EQ(box.getText(), "abcdefgh");
    EXPECT_FALSE(robot.sees(toast));

    robot.type(box, "一二三四五").pressReturn().waitFor(toast);
    EXPECT_EQ(box.getText(), "一二三四");
    // Seven letters and one wide character make 9. The wide one cannot be halved, so the text ends
    // at 7.
    robot.type(box, "abcdefg五").tapAt({900, 500});
    EXPECT_EQ(box.getText(), "abcdefg");

    // Clearing the text from code does not bring the place holder back.
    box.setText("");
    EXPECT_FALSE(robot.sees("名字"));
}

TEST_F(QEditBoxTest, ACutIsToldToTheTouchThatMadeItAlone) {
    QEditBox& box = scene().add<QEditBox>(300, QEditBox::STD_HEIGHT, 20, 8).at(300, 100);

    robot.type(box, "一二三四五").press({900, 500});
    EXPECT_EQ(box.getText(), "一二三四");
    EXPECT_TRUE(box.cutByThisTouch());
    // The flag has to last for the cutting touch alone, so a second tap clears it.
    robot.release().tapAt({900, 500});
    EXPECT_FALSE(box.cutByThisTouch()) << "the next touch was aimed at the cut text";

    robot.type(box, "一二三四五").pressReturn();
    EXPECT_EQ(box.getText(), "一二三四");
    robot.press({900, 500});
    EXPECT_FALSE(box.cutByThisTouch()) << "the toast came before this touch";
    robot.release();

    robot.type(box, "一二三").press({900, 500});
    EXPECT_FALSE(box.cutByThisTouch()) << "nothing was cut";
    robot.release();
}

TEST_F(QEditBoxTest, WhatNoFontCanDrawIsNotTaken) {
    QEditBox& box = scene().add<QEditBox>(300, QEditBox::STD_HEIGHT, 20, 40).at(300, 100);
    robot.type(box, "龙🐉\t王😀ab").pressReturn().wait(0.5);
    EXPECT_EQ(box.getText(), "龙王ab");
    // Nor does an input method's composition show it.
    robot.type(box, "");
    // The composition goes straight to the keyboard's receiver, past the robot's typing.
    engine().keyboard.receiver()->compose("🐉龙");
    robot.step();
    EXPECT_TRUE(robot.sees("龙"));
}

}  // namespace
}  // namespace velmoran
