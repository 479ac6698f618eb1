/*
 * Plays the daily task board on a running client, from the hub's icon to claimed rows and boxes,
 * and compares what the screen shows with the client's own state. Tests enter the hub first, then
 * bring the board into the wanted state by finishing a chore on the server or by pushing an answer
 * straight to the client. Where the order of messages matters, one is withheld and later released,
 * or the next request is refused. The recorded requests then tell whether a tap asked the server
 * for anything.
 */
#include "server/daily_tasks.h"

#include "features/hub/daily_tasks/daily_task.h"
#include "features/hub/home_layer.h"
#include "model/badges.h"
#include "protocol/trade.h"
#include "shell/tips/tip_floater.h"
#include "support/journey.h"

namespace velmoran {
namespace {

// Item id of what the first box pays out, counted before and after the claim.
constexpr int32_t kPeach = 320;

class DailyTasksJourney : public Journey {
protected:
    DailyTasksJourney() : Journey("daily_tasks") {}

    // The caption marks an open board; tests that close the board wait for this same text to go.
    void openBoard() { robot.tap(Resource::RES_HOME_DAILYTASK).waitFor("今日活跃度:").wait(0.5); }
};

TEST_F(DailyTasksJourney, AClaimedToDoFloatsItsPointsAndOpensTheFirstBox) {
    // Starting from 10, the 40 points restored below give the 50 that the stamina bar must show.
    enterHub(veteran().withStamina(10));
    robot.tap(Resource::RES_HOME_ADD_POWER).waitFor(Target::containing("是否立即恢复40点体力")).tap(strings::sys_ok);
    robot.waitFor(Target::containing("50/"));
    EXPECT_EQ(server.requests<TRADE_PhsicalPowerRequest>().back().amount, 40);
    // The to-do has to be counted as done before the board opens, or there would be no row to
    // claim.
    robot.waitUntil([] { return badges().dailyTaskTime == 1; });

    openBoard();
    robot.screenshot("board");
    robot.tap("恢复体力").waitFor("+20点活跃度");
    EXPECT_TRUE(robot.sees("20点"));
    EXPECT_TRUE(robot.sees("可领取"));
    robot.wait(0.5).screenshot("claimable");
    // A box that cannot be claimed yet shows what it holds.
    robot.tap(Resource::RES_SIGN_BOX_CLOSE(2)).waitFor(Target::containing("金砖")).wait(0.3).screenshot("box_tip");
    robot.tapAt({20, 20}).waitUntilGone(Target::containing("金砖"));

    // Read before the claim because the player may already own some; the box must add exactly 2.
    const int peaches = player().findAllItemCount(kPeach);
    robot.tap(Resource::RES_SIGN_BOX_CLOSE(1)).waitFor("已领取");
    EXPECT_EQ(player().findAllItemCount(kPeach), peaches + 2);
    robot.wait(1).screenshot("claimed");
    EXPECT_EQ(badges().dailyTaskTime, 0);
}

TEST_F(DailyTasksJourney, TheHubsBadgeCountsWhatCanBeClaimedAndANewHubShowsItAtOnce) {
    enterHub(veteran());
    // Looks the icon up anew at each call, so after the hub is replaced it reads the new hub's
    // icon and not a destroyed one.
    const auto badge = [] { return dynamic_cast<QHomeIcon&>(*HomeLayer::inst->findWidget(FUNCTION_DAILYTASK)).num; };
    EXPECT_FALSE(badge()->isVisible());
    onServer([](server::Call& call) { server::advanceDailyTask(call, server::chore::kStamina); });
    EXPECT_EQ(badge()->number(), 1);
    // The handle turns false once the old hub is destroyed, so the wait below can't be met by the
    // hub that was already up.
    const Handle<HomeLayer> before = HomeLayer::inst;
    open(route::Home{});
    robot.waitUntil([&] { return !before && HomeLayer::inst; });
    waitForScene(SCENE_ID_HOME);
    EXPECT_EQ(badge()->number(), 1);
    EXPECT_TRUE(badge()->isVisible());
}

TEST_F(DailyTasksJourney, AClaimedRowShowsItAtOnceAndSendsNoMoreClaims) {
    enterHub(veteran().withStamina(10));
    onServer([](server::Call& call) { server::advanceDailyTask(call, server::chore::kStamina); });
    openBoard();
    robot.tap("恢复体力").waitUntilGone("恢复体力");
    // Claimed rows go after those under way, at the foot of the list.
    robot.drag(robot.find("通关关卡"), {0, 400}, 0.5).wait(1).screenshot("claimed_row");
    EXPECT_TRUE(robot.sees(Resource::RES_DAILYTASK_ZYILINGQU));
    // The second tap is answered by a notice alone: the single request counted below is the one
    // from the first tap.
    robot.tap("恢复体力").waitFor("已领取");
    EXPECT_EQ(server.requests<DAILY_TODO_ReceiveVitalityRequest>().size(), 1);
}

TEST_F(DailyTasksJourney, AClaimThatAnswersBeforeANewBoardsListsIsCountedOnceByThem) {
    enterHub(veteran().withStamina(10));
    onServer([](server::Call& call) { server::advanceDailyTask(call, server::chore::kStamina); });
    openBoard();
    // The server has handled this claim, but the client doesn't hear of it until the release,
    // after the board was closed and opened again.
    server.withholdNext<DAILY_TODO_ReceiveVitalityResponse>();
    robot.tap("恢复体力").wait(0.5);
    robot.tap(Resource::RES_DAILYTASK_CLOSE).waitUntilGone("今日活跃度:");
    server.withholdNext<DAILY_TODO_OpenRequest>();
    robot.tap(Resource::RES_HOME_DAILYTASK).wait(0.5);
    // Lets go both the claim's answer and the new board's request. The lists already include the
    // 20 points, so adding the answer on top would show 40.
    server.release();
    robot.waitFor("今日活跃度:").wait(0.5);
    EXPECT_TRUE(robot.sees("20点"));
}

TEST_F(DailyTasksJourney, AGainAcrossTwoThresholdsOpensOnlyTheLowerBox) {
    enterHub(veteran());
    openBoard();
    // Nobody asked for this answer: it lifts a fresh board from 0 to 60 points in one step, past
    // two thresholds.
    server.push(DAILY_TODO_ReceiveVitalityResponse{.taskId = 2, .gained = 60});
    robot.wait(0.5).screenshot("two_boxes");
    EXPECT_EQ(robot.count("可领取"), 1);
    EXPECT_TRUE(robot.sees("60点"));
}

TEST_F(DailyTasksJourney, AFailedBoxClaimLeavesTheBoxToClaimOnceTheBoardOpensAgain) {
    enterHub(veteran());
    onServer([](server::Call& call) { server::advanceDailyTask(call, server::chore::kStamina); });
    openBoard();
    robot.tap("恢复体力").waitFor("可领取");
    server.refuseNext<DAILY_TODO_ReceiveRewardRequest>("背包已满，请先整理背包");
    robot.tap(Resource::RES_SIGN_BOX_CLOSE(1)).waitFor("背包已满，请先整理背包");
    // Until then a touch shows what the box holds, and asks nothing.
    robot.waitUntilGone("背包已满，请先整理背包", 3)
        .tap(Resource::RES_SIGN_BOX_CLOSE(1))
        .waitFor(Target::of<TipFloater>());
    // The refused request is recorded too, so a count of 1 means the second tap sent none.
    EXPECT_EQ(server.requests<DAILY_TODO_ReceiveRewardRequest>().size(), 1);
    robot.tapAt({20, 20}).waitUntilGone(Target::of<TipFloater>());
    robot.tap(Resource::RES_DAILYTASK_CLOSE).waitUntilGone("今日活跃度:");
    openBoard();
    robot.tap(Resource::RES_SIGN_BOX_CLOSE(1)).waitFor("已领取");
}

TEST_F(DailyTasksJourney, AnAnswerWithoutToDosKeepsTheRowsAndReplacesTheBoxes) {
    enterHub(veteran());
    openBoard();
    const size_t rows = dailyTasksData().todos.size();
    // The to-do list is left out, which must not be taken as an order to clear the rows, while the
    // single box does replace the old set.
    server.push(DAILY_TODO_OpenRespose{.currAct = 0, .totleActive = 120, .dailyTaskTreasure = {{.progressId = 1}}});
    EXPECT_EQ(dailyTasksData().todos.size(), rows);
    EXPECT_EQ(dailyTasksData().boxes.size(), 1);
    robot.step(2);
    EXPECT_TRUE(robot.sees("恢复体力"));
}

TEST_F(DailyTasksJourney, AClosedToDoSaysWhatOpensItAndABarWithoutScaleStillSpreadsItsBoxes) {
    enterHub(veteran());
    // Keeps the server's own lists away, so the board is built from the answer pushed below.
    server.withholdNext<DAILY_TODO_OpenRequest>();
    robot.tap(Resource::RES_HOME_DAILYTASK);
    const DailyTodo closed{.taskId = 1, .taskName = "神秘任务", .active = 10, .taskState = DailyTodo::State::NotOpen};
    server.push(DAILY_TODO_OpenRespose{
        .dailyTaskItems = {closed},
        .currAct = 30,
        .totleActive = 0,
        .dailyTaskTreasure = {{.progressId = 1, .nextActive = 20}, {.progressId = 2, .nextActive = 40}}});
    robot.waitFor("30点");
    const float first = middleOf(robot.find(Resource::RES_SIGN_BOX_CLOSE(1))).x;
    const float last = middleOf(robot.find(Resource::RES_SIGN_BOX_CLOSE(2))).x;
    // A total of 0 gives no scale to place the boxes by, yet the two must still stand 275 apart
    // instead of falling on one spot.
    EXPECT_NEAR(last - first, 275, 1);
    robot.tap("神秘任务").waitFor(Target::containing("主角25级左右通关"));
    robot.screenshot("closed_to_do");
}

}  // namespace
}  // namespace velmoran
