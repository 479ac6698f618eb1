/*
 * Opens the notice window with sectioned and with plain text and checks the rows made from it. Two
 * bars separate sections and a single bar parts a title from its body.
 */
#include "support/scenery_test.h"
#include "ui/list.h"
#include "ui/notice_ui.h"
#include "ui/text.h"

namespace velmoran {
namespace {

using NoticeTest = SceneryTest;

TEST_F(NoticeTest, SectionsBecomeRowsAndOddOnesDoNoHarm) {
    showUI(make<NoticeUI>(
        "公 告", "开服庆典|即日起七天内，每日登录即可领取天币与体力，第七天还有紫色伙伴相赠，诸位仙友切莫错过。\n"
                 "活动奖励请在邮件中领取。||只有标题||||维护通知|每周四上午维护一小时。|多余||"));
    robot.wait(1).screenshot("notice_sections");
    EXPECT_EQ(robot.find<QList>().count(), 3);
    EXPECT_EQ(robot.count(Target::of<QText>()), 3);
    EXPECT_TRUE(robot.sees("只有标题") && robot.sees("    活动奖励请在邮件中领取。    "));
    EXPECT_FALSE(robot.sees(Target::containing("多余")));

    robot.tap(Resource::RES_CLOSE);
    EXPECT_TRUE(touchesReachTheScreen());
}

TEST_F(NoticeTest, APlainTextIsOneBlockThatScrolls) {
    std::string text;
    for (int rule = 1; rule <= 20; ++rule)
        text += format("%d. 每日可挑战<c70e970>五次</c>，胜者与对手交换名次。\n", rule);
    // The last character marks the end of the text, so seeing it proves that the list was scrolled
    // to the bottom.
    showUI(make<NoticeUI>("玩法说明", text + "完", Size{650, 400}));
    EXPECT_FALSE(robot.wait(1).screenshot("notice_block").sees("完"));
    EXPECT_TRUE(robot.drag(Target::of<QList>(), {0, 260}).wait(2).sees("完"));
}

}  // namespace
}  // namespace velmoran
