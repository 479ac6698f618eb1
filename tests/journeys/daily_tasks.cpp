#include "server/daily_tasks.h"

#include "features/hub/daily_tasks/daily_task.h"
#include "model/badges.h"
#include "protocol/trade.h"
#include "support/journey.h"

namespace velmoran {
namespace {

constexpr int32_t kPeach = 320;

class DailyTasksJourney : public Journey {
protected:
    DailyTasksJourney() : Journey("daily_tasks") {}

    void openBoard() { robot.tap(Resource::RES_HOME_DAILYTASK).waitFor("今日活跃度:").wait(0.5); }
};

TEST_F(DailyTasksJourney, AClaimedToDoFloatsItsPointsAndOpensTheFirstBox) {
    enterHub(veteran().withStamina(10));
    robot.tap(Resource::RES_HOME_ADD_POWER).waitFor(Target::containing("是否立即恢复40点体力")).tap(strings::sys_ok);
    robot.waitFor(Target::containing("50/"));
    EXPECT_EQ(server.requests<TRADE_PhsicalPowerRequest>().back().amount, 40);
    robot.waitUntil([] { return badges().dailyTaskTime == 1; });

    openBoard();
    robot.screenshot("board");
    robot.tap("恢复体力").waitFor("+20点活跃度");
    EXPECT_TRUE(robot.sees("20点"));
    EXPECT_TRUE(robot.sees("可领取"));
    robot.wait(0.5).screenshot("claimable");

    const int peaches = player().findAllItemCount(kPeach);
    robot.tap(Resource::RES_SIGN_BOX_CLOSE(1)).waitFor("已领取");
    EXPECT_EQ(player().findAllItemCount(kPeach), peaches + 2);
    robot.wait(1).screenshot("claimed");
    EXPECT_EQ(badges().dailyTaskTime, 0);
}

}  // namespace
}  // namespace velmoran
