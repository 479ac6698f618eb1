#include "support/scenery_test.h"
#include "ui/talk.h"
#include "ui/type_writer.h"

namespace velmoran {
namespace {

class TalkTest : public SceneryTest {
protected:
    void play(std::vector<TalkItem> lines) {
        QTalk::show(*screen, std::move(lines)).onFinished = [this] { ++finished; };
    }

    int finished = 0;
};

TEST_F(TalkTest, ThreeLinesTakeThreeTapsAndFinishOnce) {
    play({{.name = "貂蝉", .iconId = 169, .content = "主人，欢迎来到<cffa800>天界</c>！"},
          {.name = "子龙",
           .content = "妖魔横行，三界不宁。我既然来到这里，就要召集天下英雄，一路杀上万妖山，还三界一个太平，你可愿意与"
                      "我同行？",
           .position = TalkItem::DIR_RIGHT},
          {.name = "别名", .iconId = 169, .content = "我们出发吧。"}});
    QTalk::inst->next();  // too early: the first line is fading in
    EXPECT_TRUE(robot.wait(0.3).screenshot("talk_left").sees("天界"));
    EXPECT_TRUE(robot.drag(screenCenter(), {10, 0}).sees("天界"));

    EXPECT_FALSE(touchesReachTheScreen());
    robot.screenshot("talk_right");
    EXPECT_TRUE(robot.sees("子龙") && !robot.sees("貂蝉"));
    robot.tapAt(screenCenter());
    EXPECT_TRUE(robot.sees("我们出发吧。") && robot.sees("貂蝉"));

    robot.press(screenCenter()).release().press(screenCenter()).release().wait(0.5);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(touchesReachTheScreen());
}

TEST_F(TalkTest, TimedLinesMoveOnByThemselvesUnlessATapComesFirst) {
    play({{.type = TalkItem::TYPE_CAPTION,
           .content = "混沌初开，天地始分。万妖皇破印而出，三界从此再无宁日。",
           .voicetime = 2},
          {.type = TalkItem::TYPE_BOTTOM, .content = "众仙集结于南天门。", .voicetime = 2},
          {.type = TalkItem::TYPE_BOTTOM, .content = "大战一触即发。", .voicetime = 2}});
    robot.wait(1).screenshot("talk_caption").tapAt(screenCenter());
    EXPECT_TRUE(robot.wait(1.5).screenshot("talk_subtitle").sees("众仙集结于南天门。"));
    EXPECT_TRUE(robot.wait(1).sees("大战一触即发。"));
    robot.wait(2);
    EXPECT_EQ(finished, 1);
}

TEST_F(TalkTest, ASecondTalkIsDroppedUnlessTheFirstWentWithItsParent) {
    play({{.content = "第一段"}});
    play({{.content = "第二段"}});
    EXPECT_FALSE(robot.wait(0.2).sees("第二段"));

    scene().addChild(screen->detach());
    play({{.content = "第三段"}});
    EXPECT_TRUE(robot.wait(0.2).sees("第三段"));
    EXPECT_EQ(finished, 0);
}

TEST_F(TalkTest, TheTypeWriterAddsWholeCharactersFromAFixedCorner) {
    auto& label = screen->add<QLabel>("天a界").centered();
    const Point corner = label.topLeft();
    label.runAction(QTypeWriterAction(label, 0.1));
    EXPECT_EQ(label.getString(), "");
    for (const char* typed : {"天", "天a", "天a界"}) {
        EXPECT_TRUE(robot.wait(0.05).sees(typed));
        EXPECT_EQ(label.topLeft(), corner);
        robot.wait(0.05);
    }
}

}  // namespace
}  // namespace velmoran
