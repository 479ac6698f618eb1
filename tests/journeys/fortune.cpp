/*
 * Plays the fortune stall from the player's side: a robot taps and reads the screen while a test
 * server answers, holds back, refuses or pushes messages. Each test enters the hub with a known
 * purse, opens the stall, and then checks the screen, the player's coins and the requests the
 * server received against each other. A reply has to be withheld or refused before the tap that
 * asks for it. The result caption tells whether a draw has ended, and the stall's running state
 * tells whether the bucket still shakes.
 */
#include "features/modes/fortune/fortune.h"

#include "features/modes/fortune/fortune_result.h"
#include "model/player.h"
#include "protocol/chat.h"
#include "support/journey.h"
#include "ui/buttons.h"
#include "ui/dialog.h"
#include "ui/label.h"

namespace velmoran {
namespace {

// Stands for the open result dialog: the tests wait for it to come, to go, or check that it is
// absent.
constexpr auto kResult = "求签结果";

class FortuneJourney : public Journey {
protected:
    FortuneJourney() : Journey("fortune") {}

    // The purse is set here because the tests check exact sums: from 500, the second stick at 20
    // leaves 480 and the first at 1 leaves 499.
    void openStall(int64_t premium = 500) {
        enterHub(veteran().withPremium(premium));
        robot.tap(Resource::RES_HOME_TIANJIEHUODONG).waitFor(strings::skyact_enterActivit).wait(1.2);
        // The same enter caption is awaited on the list above and tapped here, after the stall's
        // own entry has been chosen. The draw caption then shows that the stall is open.
        robot.tap("大仙解签").tap(strings::skyact_enterActivit).waitFor(strings::fortune_qiuyiqian).wait(0.5);
    }

    /// The draw button of a stick, 1 to 3.
    static Target stick(int number) { return Target(strings::fortune_qiuyiqian).nth(number); }

    // The three costs take one case each: 1 is shown in premium coins, 0 leaves the earlier
    // caption standing, and -500 is shown as gold.
    static FORTUNE_InitResponse stallWith(std::vector<std::string> history, std::vector<std::string> right) {
        return {.count = 7000,
                .maximum = 10000,
                .history = std::move(history),
                .historyRight = std::move(right),
                .costs = {1, 0, -500}};
    }
};

TEST_F(FortuneJourney, AStickShakesItsTimeThenTheSignIsPublishedOnceAndTheStallSmashed) {
    openStall();
    robot.screenshot("stall");
    EXPECT_TRUE(robot.sees("花费20天币"));
    EXPECT_TRUE(robot.sees(Resource::RES_FORTUNE_FACE0));

    // Read before the draw, because the gain of 300 is checked as a difference and not as a total.
    const int32_t prestige = player().credit;
    robot.tap(stick(2)).wait(0.5);
    EXPECT_TRUE(Fortune::inst->running());
    robot.screenshot("shaking");
    EXPECT_TRUE(robot.sees(Target::of<FlyString>())) << "the reputation rises as it comes, like any gain";
    robot.tap(stick(2)).tap(stick(3)).wait(0.6);
    EXPECT_EQ(server.requests<FORTUNE_SignRequest>().size(), 1) << "a tap while the bucket shakes pays nothing";
    EXPECT_FALSE(robot.sees(kResult)) << "the sign waits for the bucket";
    robot.waitFor(kResult).wait(0.5).screenshot("result");
    EXPECT_EQ(server.lastRequest<FORTUNE_SignRequest>().type, StickType::TYPE_PEACH_WOOD);
    EXPECT_EQ(player().currency, 480);
    EXPECT_EQ(player().credit, prestige + 300);

    robot.tap("发布").waitFor(strings::fortune_fabu);
    // The second tap gets the notice that a sign is published once, and the count below shows that
    // no second request went out.
    robot.wait(2).tap("发布").waitFor(strings::fortune_fabuonce);
    EXPECT_EQ(server.requests<FORTUNE_ShareRequest>().size(), 1);

    // Leaving before the stall is smashed asks first.
    robot.tap(Target::of<QButtonClose>().in(Target::of<FortuneResult>())).waitFor(strings::fortune_closedialog);
    // Cancelling keeps the result open, which is why the smash button can still be tapped next.
    robot.screenshot("leave_unsmashed").tap(strings::sys_cancel).wait(0.5);
    robot.tap("砸卦摊").waitFor(Target::containing("卦摊被砸"));
    robot.screenshot("smashed");
    robot.waitUntilGone(kResult, 5);
    // Smashing closes the result by itself, without a tap on its close button, but the stall
    // window stays.
    EXPECT_TRUE(Fortune::inst);
}

TEST_F(FortuneJourney, ASignThatComesAfterTheShakeOpensAtOnceAndTheNextStallIsShut) {
    openStall();
    // Holds back the sign alone, so the shake runs past its usual time with nothing to show.
    server.withholdNext<FORTUNE_SignResponse>();
    robot.tap(stick(1)).wait(2);
    EXPECT_TRUE(Fortune::inst->running()) << "the bucket goes on until the sign comes";
    server.release();
    // Steps on briefly instead of waiting for the caption, so that a dialog still growing in would
    // be caught by the scale check.
    robot.step(2);
    EXPECT_TRUE(robot.sees(kResult));
    EXPECT_EQ(robot.count(Target::of<FortuneResult>()), 1);
    const FortuneResult& result = *Fortune::inst->resultDialog;
    EXPECT_EQ(result.scaleX(), 1) << "the result stands at once, without growing in";
    EXPECT_EQ(result.con->opacity(), 0) << "nor does it dim the stall";

    robot.tap(Target::of<QButtonClose>().in(Target::of<FortuneResult>())).tap(strings::sys_ok).waitUntilGone(kResult);
    robot.tap(Target::of<QButtonClose>().in(Target::of<Fortune>())).waitUntilGone(strings::fortune_qiuyiqian);
    EXPECT_EQ(server.requests<FORTUNE_LeaveRequest>().size(), 1);

    // Opened by hand because openStall would enter the hub with a newly built role, and this part
    // needs the player who has already drawn.
    robot.tap(Resource::RES_HOME_TIANJIEHUODONG).waitFor(strings::skyact_enterActivit).wait(1.2);
    robot.tap("大仙解签").tap(strings::skyact_enterActivit).waitFor(strings::fortune_qiuyiqian).wait(0.5);
    robot.tap(stick(3)).waitFor(strings::fortune_onlyonce);
    // A later word of the stall that forgets the day's draw offers no second one.
    server.push(FORTUNE_InitResponse{.count = 10, .maximum = 10000, .costs = {1, 20, 88}});
    robot.wait(2.5).tap(stick(2)).waitFor(strings::fortune_onlyonce);
    // Still the one request of the first stick: neither the third nor the second stick sent
    // another.
    EXPECT_EQ(server.requests<FORTUNE_SignRequest>().size(), 1);
}

TEST_F(FortuneJourney, AnyWordOfTheStallEndsTheWaitEvenOneThatItDoesNotRead) {
    enterHub(veteran());
    server.withholdNext<FORTUNE_InitResponse>();
    robot.tap(Resource::RES_HOME_TIANJIEHUODONG).waitFor(strings::skyact_enterActivit).wait(1.2);
    robot.tap("大仙解签").tap(strings::skyact_enterActivit);
    // The modal wait must be seen first, or the check below for its end could pass before it had
    // begun.
    robot.waitUntil([] { return static_cast<bool>(Dialog::state().modal); });
    // An empty message of the same group, and not the stall's opening reply. It ends the wait
    // within a second, and the stall opens once the real reply is released.
    server.push(Segment(MessageId{MAIN_FORTUNE, 9}, {}));
    robot.waitUntil([] { return !Dialog::state().modal; }, 1);
    server.release();
    robot.waitFor(strings::fortune_qiuyiqian);
}

TEST_F(FortuneJourney, ARefusedDrawEndsTheShakeAndTheNextIsAFirstDraw) {
    openStall();
    server.refuseNext<FORTUNE_SignRequest>("大仙闭关中");
    robot.tap(stick(1)).waitFor("大仙闭关中");
    // Polled, since the refusal's words may be seen before the shake has stopped.
    robot.waitUntil([] { return !Fortune::inst->running(); });
    EXPECT_FALSE(robot.sees(Resource::RES_FORTUNE_BUCKET_PRE(1)));

    robot.wait(2).tap(stick(1)).waitFor(kResult);
    // 500 less 1: the refused draw cost nothing and the second was paid once.
    EXPECT_EQ(player().currency, 499);
}

TEST_F(FortuneJourney, ASecondDrawOfTheDayFailsWithTheServersWordsAndOpensNothing) {
    openStall();
    robot.tap(stick(1)).waitFor(kResult);
    robot.tap(Target::of<QButtonClose>().in(Target::of<FortuneResult>())).tap(strings::sys_ok).waitUntilGone(kResult);
    // A stall that was opened before the day's draw still offers the sticks.
    server.push(FORTUNE_InitResponse{.count = 10, .maximum = 10000, .costs = {1, 20, 88}});
    // The stall has not been closed since the draw, so after this push the tap goes through to the
    // server, which refuses it. The purse stays at 499.
    robot.tap(stick(3)).waitFor("今日已经求过签了，明日再来吧");
    EXPECT_FALSE(Fortune::inst->running());
    robot.wait(2);
    EXPECT_FALSE(robot.sees(kResult));
    EXPECT_EQ(player().currency, 499);
}

TEST_F(FortuneJourney, APriceBeyondThePurseOpensTheShortageAndSendsNothing) {
    // One coin short of the second stick's price of 20, the nearest purse that must fail.
    openStall(19);
    robot.tap(stick(2)).waitFor(strings::sys_tianbiShort);
    robot.screenshot("shortage");
    EXPECT_FALSE(Fortune::inst->running());
    EXPECT_TRUE(server.requests<FORTUNE_SignRequest>().empty());
}

TEST_F(FortuneJourney, TheHistoryShowsItsRunsInTheirColoursAndOtherLinesAsTheyStand) {
    openStall();
    // The first list holds one line with two coloured runs and one without markup. The second list
    // goes to the right-hand column.
    server.push(stallWith({"恭喜<c00ff00>甲乙</c>求得<cff0000>丙丁</c>", "大仙今日心情甚好"}, {"声望+50", "右边"}));
    robot.wait(0.3).screenshot("history");
    // A coloured run is found as a label with its own style: 00ff00 gives green 255 and ff0000
    // gives red 255. The cast to a reference throws if the text is found on something other than a
    // label.
    const auto& green = dynamic_cast<QLabel&>(robot.find("甲乙"));
    EXPECT_EQ(green.style().color.g, 255);
    EXPECT_EQ(dynamic_cast<QLabel&>(robot.find("丙丁")).style().color.r, 255);
    // This line carries no colour mark, yet its red is full, so the colour comes from the column.
    EXPECT_EQ(dynamic_cast<QLabel&>(robot.find("声望+50")).style().color.r, 255);
    EXPECT_TRUE(robot.sees("大仙今日心情甚好"));
    EXPECT_TRUE(robot.sees(Resource::RES_FORTUNE_FACE2)) << "a count of 7000";
    EXPECT_TRUE(robot.sees("花费1天币"));
    EXPECT_TRUE(robot.sees("花费20天币")) << "a cost of 0 keeps the caption as it was";
    EXPECT_TRUE(robot.sees("花费-500金币"));
}

}  // namespace
}  // namespace velmoran
