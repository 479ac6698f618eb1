/*
 * Opens the developers' screens by their entrance names and works them with taps, drags and typed
 * text. Results are read from the live widgets, from the log, and for the particle editor also
 * from the file it saves. Since many demos answer a touch with nothing but a log line, searching
 * the log is often the one way to see that a tap arrived. Each test starts a client through the
 * fixture's opening helper before it touches the robot.
 */
#include "content/resource.h"
#include "content/skill_cfg.h"
#include "core/runtime.h"
#include "engine/particle_config.h"
#include "features/devtools/demo.h"
#include "features/devtools/particle_editor.h"
#include "shell/shell.h"
#include "support/journey.h"
#include "ui/card.h"
#include "ui/edit_box.h"
#include "ui/particle.h"
#include "ui/turnpage_number.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

/// The developers' screens, each started as `--open NAME` starts it.
class DevtoolsJourney : public Journey {
protected:
    DevtoolsJourney() : Journey("devtools") {}

    // Builds the client itself, so a test must set its options before calling this. A failed
    // assertion here returns from the helper alone, not from the test that called it.
    void openAt(const std::string& entrance) {
        makeClient();
        ASSERT_TRUE(shell().startup.runFrom(entrance));
        robot.step(2);
    }

    // Searches the whole log so far, so a line written earlier in the same test matches as well.
    bool logged(std::string_view line) const { return log.text().find(line) != std::string::npos; }
};

TEST_F(DevtoolsJourney, AnEditedParticleSystemIsAppliedAndSavedUnderTheDataFolder) {
    openAt("particle_editor");
    QParticle& fire = robot.find<QParticle>();
    // A copy, because the edits below change the live system's config and the old values are
    // needed for comparison to the end.
    const ParticleConfig packaged = fire.config;
    robot.wait(1).tap("粒子编辑器").waitFor(Target::of<QParticleEditor>()).wait(0.5).screenshot("particle_editor");
    auto& editor = robot.find<QParticleEditor>();
    EXPECT_EQ(editor.getMode(), QParticleEditor::ModeGravity);
    EXPECT_TRUE(editor.box("Gravity") && editor.box("RotationIsDir"));

    // Two changes of mode come back to the same boxes.
    robot.tap("改变重力模式").wait(0.3).screenshot("radius_mode");
    EXPECT_EQ(fire.config.mode, QParticleEditor::ModeRadius);
    EXPECT_FALSE(editor.box("Gravity") || editor.box("RotationIsDir"));
    EXPECT_TRUE(editor.box("SourcePosition") && editor.box("PosVar") && editor.box("StartRadius"));
    robot.tap("改变重力模式").wait(0.3);
    // The boxes are looked up again by name after the mode has changed twice, and must hold the
    // packaged value in the same format.
    ASSERT_TRUE(editor.box("Speed"));
    EXPECT_EQ(editor.box("Speed")->getText(), fmt::format("{}", packaged.speed.value));

    // What is no value of its kind keeps the old one.
    robot.type(*editor.box("Speed"), "55").type(*editor.box("Life"), "abc").type(*editor.box("StartG"), "0.5");
    // The list scrolls by its panels' names.
    const auto nameOf = [&](std::string_view box) {
        // A point 60 to the left of the box, on its name, so that the drag scrolls the list
        // instead of landing in the text field. It is worked out at each call, as scrolling moves
        // the boxes.
        return editor.box(box)->worldBounds().at(ANCHOR_LEFTCENTER) - Point{60, 0};
    };
    robot.pressReturn().drag(nameOf("Angle"), {0, 400}, 0.5).wait(1);
    // One field takes a pair, split at the comma into 3 and -4; "maybe" is no boolean, so the flag
    // must keep its packaged value.
    robot.type(*editor.box("Gravity"), "3,-4").type(*editor.box("RotationIsDir"), "maybe").pressReturn();
    robot.tap("应用效果").wait(0.5).screenshot("applied");
    EXPECT_EQ(fire.config.speed.value, 55);
    EXPECT_EQ(fire.config.life.value, packaged.life.value);
    EXPECT_EQ(std::pair(fire.config.gravityX, fire.config.gravityY), std::pair(3.0f, -4.0f));
    EXPECT_EQ(fire.config.startColor[1].value, 0.5f);
    // The rejected text is also taken out of the box, which shows the value still in force.
    EXPECT_EQ(editor.box("Life")->getText(), fmt::format("{}", packaged.life.value));

    robot.drag(nameOf("Gravity"), {0, -400}, 0.5).wait(1);
    // These are saved without a tap on the apply button, so saving has to read the boxes itself:
    // 45 must reach the file and "xyz" must not.
    robot.type(*editor.box("Life"), "xyz").type(*editor.box("Angle"), "45").pressReturn();
    robot.tap("保存到文件").waitFor(Target::containing("写入文件成功！")).wait(0.5).screenshot("saved");
    const Path path = runtime().files.writablePath() / "particles" / std::string(QParticleEditor::kTestEffect);
    EXPECT_TRUE(logged(path.string()));
    const auto saved = ParticleConfig::parse(readFile(path).value_or(""));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->speed.value, 55);
    EXPECT_EQ(saved->angle.value, 45);
    EXPECT_EQ(saved->life.value, packaged.life.value);
    EXPECT_EQ(saved->rotationIsDir, packaged.rotationIsDir);
    EXPECT_EQ(saved->mode, ParticleConfig::Mode::Gravity);
    // The same name read through the client's files still gives the packaged speed, although a
    // copy with 55 now lies in the data folder.
    EXPECT_EQ(ParticleConfig::parse(runtime().files.read(QParticleEditor::kTestEffect).value())->speed.value,
              packaged.speed.value)
        << "the package stays as it was";

    // Saving again with nothing edited must write the very same text, so values don't drift as
    // they pass through the boxes.
    const std::string first = readFile(path).value();
    robot.wait(3).tap("保存到文件").wait(0.5);
    EXPECT_EQ(readFile(path).value(), first);

    // The window follows a drag by its frame.
    const Point before = editor.pos();
    const Point by{-40, -30};
    // Grips the window 12 from the middle of its top edge, on the frame, away from the boxes and
    // buttons.
    robot.drag(editor.worldBounds().at(ANCHOR_TOPCENTER) - Point{0, 12}, by);
    EXPECT_EQ(editor.pos(), before + by);
}

TEST_F(DevtoolsJourney, TheCoveringLayerPassesItsTouchesToTheBoundButtonAlone) {
    openAt("test");
    robot.wait(0.5).screenshot("touch_demo");
    // Counts the occurrences of a text in the log. Neither of the two names used below contains
    // the other, so their counts stay apart.
    const auto clicks = [&](std::string_view name) {
        const std::string& text = log.text();
        size_t count = 0;
        for (size_t at = text.find(name); at != text.npos; at = text.find(name, at + 1)) ++count;
        return count;
    };
    const Point bound = screenCenter();
    robot.tapAt(bound).wait(0.3);
    EXPECT_EQ(clicks("test clicked"), 1);

    // The touch leaves the button by 60 and is back on it when released; having left is enough to
    // lose the click.
    robot.press(bound).moveTo(bound + Point{60, 0}).moveTo(bound).release().wait(0.3);
    EXPECT_EQ(clicks("test clicked"), 1) << "a touch that strayed is no click";

    robot.tapAt(bound + Point{200, 0}).wait(0.3);
    EXPECT_EQ(clicks("test clicked"), 1);
    EXPECT_EQ(clicks("test2 clicked"), 0);
}

TEST_F(DevtoolsJourney, TheFlipDemoTurnsItsCounterAndCardsAtATap) {
    openAt("test0");
    auto& counter = robot.find<QTurnpageNumber>();
    robot.drag(counter, {-100, 50}).wait(0.2);
    // The counter starts at the screen's centre and must move by exactly the distance dragged.
    const Point dragged = screenCenter() + Point{-100, 50};
    EXPECT_EQ(counter.pos(), dragged);
    robot.tapAt({sw() - 60, sh() - 60}).wait(0.4).screenshot("flip_demo");
    robot.wait(1);
    EXPECT_EQ(counter.currIndex(), 2);
    EXPECT_TRUE(logged("card turn finished,id:1"));
    EXPECT_TRUE(logged("card turn finished,id:2"));

    // At its last number the counter must stay put at a further tap, and neither wrap round nor
    // run past it.
    counter.setNumber(30);
    robot.tapAt({sw() - 60, sh() - 60}).wait(1);
    EXPECT_EQ(counter.currIndex(), 30) << "the counter ends at 30";
}

TEST_F(DevtoolsJourney, TheHitDemoPlaysAReactionAndSwapsItsUnitAtOnce) {
    openAt("testCrit");
    robot.wait(0.5).screenshot("hit_demo");
    // The handle doesn't keep the unit alive: it turns false when the unit is destroyed, which is
    // how the swap is noticed.
    const Handle<QAnimation> first = QDemo::obj;
    ASSERT_TRUE(first);
    robot.tap("受力向上").wait(0.3).screenshot("knocked_up");
    EXPECT_GT(first->x(), screenCenter().x);
    // No wait follows this tap on purpose: the old unit must be gone and the new one in place
    // without further time passing.
    robot.tap("青牛");
    EXPECT_FALSE(first) << "the unit in the middle of its reaction is gone at once";
    EXPECT_TRUE(QDemo::obj);
    robot.tap("受力向前").wait(2);
    robot.tapAt({60, sh() / 2}).wait(0.2);
    EXPECT_EQ(QDemo::obj->pos(), screenCenter());
}

TEST_F(DevtoolsJourney, TheArmatureDemoShowsEachEffectAndKeepsThoseShown) {
    openAt("testarm");
    robot.wait(0.3);
    EXPECT_TRUE(robot.sees(Resource::RES_DOUSHEN_GOLD_WUSHENNV));
    // The second choice must not remove the first, so both effects' pictures are looked for
    // afterwards.
    robot.tap("阎罗王").wait(0.4).tap("大乔").wait(0.4).screenshot("armature_demo");
    EXPECT_TRUE(robot.sees(Target::of<QAnimation>()));
    EXPECT_TRUE(robot.sees(std::string_view(SkillRes::find("ALL_YANLUOWANG")->path)));
    EXPECT_TRUE(robot.sees(std::string_view(SkillRes::find("COLUMN_DAQIAO")->path)));
}

TEST_F(DevtoolsJourney, TheChannelDemoShowsTheDemonstrationBridgesLine) {
    // Both options have to be set before the client is made inside the helper below.
    options.platform = Platform::Ios;
    options.configuration = "CHANNEL_CODE=CICCCCCCKY";
    openAt("sdkDemo");
    EXPECT_TRUE(robot.sees(Target::containing("同步推测试")));
    robot.tapAt(screenCenter()).wait(0.5).screenshot("sdk_demo");
    EXPECT_TRUE(robot.sees(Target::containing("sdk init success userId:" + DesktopHandset::channelAccount())));
}

TEST_F(DevtoolsJourney, ThePortraitDemoAddsAPortraitAtEveryTap) {
    openAt("ctnDemo");
    robot.wait(0.3);
    // The screen may hold other images, so the test compares the growth: two taps on one spot, two
    // more images.
    const int before = robot.count(Target::of<QImage>());
    robot.tapAt({sw() - 40, 40}).tapAt({sw() - 40, 40}).wait(0.3).screenshot("portrait_demo");
    EXPECT_EQ(robot.count(Target::of<QImage>()), before + 2);
    robot.tapAt(screenCenter() - Point{200, 0}).wait(0.2);
    EXPECT_TRUE(logged("touched"));
}

TEST_F(DevtoolsJourney, TheShowcaseOpensItsDialogsAndBlinks) {
    openAt("widget_test");
    robot.wait(0.5).screenshot("widget_test");
    EXPECT_TRUE(robot.sees("封神殿"));
    EXPECT_TRUE(robot.sees("选秀宫")) << "the screen title it shows";
    robot.tap("回天界").wait(0.3);
    EXPECT_TRUE(robot.sees("封神殿")) << "its way back to the hub only tells of the tap";
    robot.tap("闪烁效果").wait(1.2);
    EXPECT_TRUE(robot.sees("闪烁完毕"));
    robot.tap("listview").waitFor("火烧赤屁").wait(0.4).screenshot("listview");
    robot.tap("确定").wait(0.5);
    EXPECT_TRUE(robot.sees("火烧赤屁")) << "its OK button only shakes it";
    // The back button is what closes this dialog, and it must be gone before the next entry
    // beneath it is tapped.
    robot.tap(robot.find<QDialog>().backButton).waitUntilGone("火烧赤屁");
    robot.tap("bagpage").wait(0.4).screenshot("bagpage");
}

}  // namespace
}  // namespace velmoran
