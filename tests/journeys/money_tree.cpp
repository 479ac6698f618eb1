/*
 * Follows a shake of the money tree through its stages: the request, the rain, the collect button,
 * the result, and the controls coming back. The robot taps and the server can refuse or hold back
 * a reply, which lets the tests put the reply before or after the end of the rain. Checks look at
 * the requests sent, the button's current words and whether a button still listens for touches.
 */
#include "features/modes/money_tree/money_tree.h"

#include "model/player.h"
#include "model/vip_tables.h"
#include "server/role/gains.h"
#include "shell/widgets/shortage.h"
#include "support/journey.h"
#include "ui/buttons.h"
#include "ui/label.h"

namespace velmoran {
namespace {

// Stands on screen only while a result is shown, so the tests wait for it to come and to go to
// mark where a result starts and ends.
constexpr auto kWon = "恭喜获得铜钱";
/// 350 ticks of a 60th of a second, and some.
constexpr Seconds kRain = 6;

class MoneyTreeJourney : public Journey {
protected:
    MoneyTreeJourney() : Journey("money_tree") {}

    /// A role of VIP 0, who may shake five times a day, with some shakes already used.
    void enter(int used = 0, int64_t premium = 500) {
        enterHub(veteran().withVip(0).withPremium(premium));
        // Shakes left are 5 less those used: enter(2) leaves 3, and the tree then offers single
        // shakes.
        if (used > 0) {
            onServer([used](server::Call& call) {
                server::changeRole(call, [used](server::Role& role) { role.uses[VIP_ID_MONEYTREE].paid = used; });
            });
        }
    }

    void openTree() { robot.tap(Resource::RES_HOME_YAOQIANSHU).waitFor(Target::of<MoneyTree>()).wait(0.5); }

    // Tells a held control from a free one by its listener.
    static bool takesTouches(const Handle<QButton>& button) { return button->hasTouchListener(); }
};

TEST_F(MoneyTreeJourney, ABatchAsksItsTotalThenRainsCopperAndTheTreeIsSpentForTheDay) {
    enter();
    openTree();
    robot.screenshot("tree");
    EXPECT_TRUE(robot.sees("批量摇"));
    EXPECT_TRUE(robot.sees(strings::moneytree_spareTime(5)));
    EXPECT_TRUE(robot.sees(strings::moneytree_vip_change(1, 10)));
    // The count starts at the 5 shakes left, so one step up wraps to 1 and one step down from
    // there returns to 5, the size of the batch below.
    robot.tap(MoneyTree::inst->addBtn);
    EXPECT_EQ(MoneyTree::inst->temp(), 1) << "past the shakes left it wraps to 1";
    robot.tap(MoneyTree::inst->subBtn);
    EXPECT_EQ(MoneyTree::inst->temp(), 5) << "below 1 it wraps to the shakes left";

    const int64_t copper = player().money;
    robot.tap("批量摇").waitFor(Target::containing("现在狂摇5次吗？"));
    // A batch sends two requests: this one fetches the price for the question, and the shake
    // itself goes out only after the player agrees.
    EXPECT_EQ(server.lastRequest<USER_RockMoreTimeRequest>().count, 5);
    EXPECT_TRUE(robot.sees(Target::containing("累计花费19天币")));
    robot.screenshot("batch_quote").tap(strings::sys_ok).waitFor("立即收取");
    EXPECT_EQ(server.lastRequest<USER_RockRequest>().mark, 30);
    EXPECT_EQ(server.lastRequest<USER_RockRequest>().count, 5);
    robot.wait(1).screenshot("raining");
    robot.waitFor(kWon, kRain).wait(0.5).screenshot("won");
    // Checked while the result is still up, so the grey look must not wait for it to go.
    EXPECT_TRUE(MoneyTree::inst->rockOneBtn->pushup->isGrey()) << "spent for the day, and it looks it at once";
    // The copper won is not fixed here, so any gain will do, while the premium spent must match
    // the 19 quoted.
    EXPECT_GT(player().money, copper);
    EXPECT_EQ(player().currency, 500 - 19);

    robot.waitUntilGone(kWon, 3);
    EXPECT_TRUE(robot.sees("明日再来！"));
    EXPECT_TRUE(robot.sees("摇一摇"));
    robot.tap("摇一摇").waitFor(Target::containing("充值VIP1级可使用10次摇钱树"));
    robot.screenshot("spent");
}

TEST_F(MoneyTreeJourney, ASingleShakeIsCollectedAtOnceAndFreesTheTreeAfterItsResult) {
    enter(2);
    openTree();
    EXPECT_TRUE(robot.sees("摇一摇"));
    EXPECT_FALSE(MoneyTree::inst->addBtn->isVisible()) << "fewer than five shakes pick no count";
    robot.tap("摇一摇").waitFor("立即收取");
    EXPECT_EQ(server.lastRequest<USER_RockRequest>().count, 1);
    // The back button is held during the rain and freed when the result appears; the shake button
    // stays held until the result has gone.
    EXPECT_FALSE(takesTouches(MoneyTree::inst->backButton));
    robot.wait(0.5).tap("立即收取").waitFor(kWon);
    EXPECT_TRUE(takesTouches(MoneyTree::inst->backButton));
    EXPECT_FALSE(takesTouches(MoneyTree::inst->rockOneBtn)) << "the result holds the tree still";
    robot.waitUntilGone(kWon, 3);
    EXPECT_TRUE(takesTouches(MoneyTree::inst->rockOneBtn));
    // Two used before and one now leave 2 of the 5.
    EXPECT_TRUE(robot.sees(strings::moneytree_spareTime(2)));
}

TEST_F(MoneyTreeJourney, ARefusedShakeGivesTheControlsBack) {
    enter(2);
    openTree();
    server.refuseNext<USER_RockRequest>("摇钱树正在休息");
    robot.tap("摇一摇").waitFor("摇钱树正在休息");
    robot.wait(0.5);
    EXPECT_TRUE(takesTouches(MoneyTree::inst->rockOneBtn));
    EXPECT_TRUE(takesTouches(MoneyTree::inst->backButton));
    EXPECT_TRUE(robot.sees("摇一摇"));
    // A second shake that gets its reply proves that the controls work again, beyond having their
    // listeners.
    robot.tap("摇一摇").waitFor("立即收取");
}

TEST_F(MoneyTreeJourney, ARainThatEndsWithoutItsReplyShowsNoOldCopper) {
    enter(2);
    openTree();
    // A whole shake comes first, so that there is an earlier win which the next rain could wrongly
    // show.
    robot.tap("摇一摇").waitFor("立即收取").tap("立即收取").waitFor(kWon).waitUntilGone(kWon, 3);

    server.withholdNext<USER_RockResponse>();
    robot.tap("摇一摇").wait(kRain);
    EXPECT_FALSE(robot.sees(kWon)) << "the last shake's copper is no new win";
    // The rain is over but the reply is still owed, so the button stays held and no second shake
    // can start.
    EXPECT_FALSE(takesTouches(MoneyTree::inst->rockOneBtn));
    server.release();
    robot.waitFor("立即收取").tap("立即收取").waitFor(kWon);
}

TEST_F(MoneyTreeJourney, AReplyAfterTheRainIsCollectedByTheTapThatBeganOnCollect) {
    enter();
    openTree();
    // Wraps the count from 5 to 1, which makes a batch of one: it still asks first, unlike a
    // single shake.
    robot.tap(MoneyTree::inst->addBtn);
    robot.tap("批量摇").waitFor(Target::containing("现在狂摇1次吗？"));
    server.withholdNext<USER_RockResponse>();
    robot.tap(strings::sys_ok).wait(kRain);
    server.release();
    robot.waitFor("立即收取");

    // The finger is down on collect while the rain's result runs out under it.
    robot.press(middleOf(robot.find("立即收取"))).wait(3);
    EXPECT_TRUE(robot.sees("立即收取")) << "a reply not yet collected keeps its face";
    // The steps after the release give a wrongly sent request time to reach the server before the
    // count is read.
    robot.release().step(3);
    EXPECT_EQ(server.requests<USER_RockRequest>().size(), 1U) << "the tap collects, it does not shake again";
    robot.waitFor(kWon);
}

TEST_F(MoneyTreeJourney, ATapActsOnTheFaceThatItBeganOn) {
    enter(2);
    openTree();
    robot.tap("摇一摇").waitFor("立即收取").wait(0.5);
    // The rain runs out while the finger is down on collect: the face turns to shake, and the tap is spent.
    robot.press(middleOf(robot.find("立即收取"))).waitFor("摇一摇", kRain);
    robot.release().step(3);
    EXPECT_EQ(server.requests<USER_RockRequest>().size(), 1U);
    robot.waitUntilGone(kWon, 3).tap("摇一摇").waitFor("立即收取");
    EXPECT_EQ(server.requests<USER_RockRequest>().size(), 2U);
}

TEST_F(MoneyTreeJourney, TooLittlePremiumForAShakeSendsNothing) {
    // Three shakes are left and only 1 premium is held, so the price alone stops the shake.
    enter(2, 1);
    openTree();
    robot.tap("摇一摇").waitFor("天币不足！");
    EXPECT_TRUE(server.requests<USER_RockRequest>().empty());
}

TEST_F(MoneyTreeJourney, TheNotEnoughCopperPromptLeadsToTheTree) {
    enter();
    Dialog::showTongbi();
    robot.waitFor(strings::sys_notEnoughTongbi).tap(strings::sys_ok).waitFor(Target::of<MoneyTree>());
    robot.wait(0.5).screenshot("from_shortage");
    EXPECT_TRUE(robot.sees("批量摇"));
}

TEST_F(MoneyTreeJourney, AResultThatIsClosedTakesItsTimerAlong) {
    enter(2);
    openTree();
    robot.tap("摇一摇").waitFor("立即收取").tap("立即收取").waitFor(kWon);
    // Leaves while the result is up, which is possible because the back button is freed as soon as
    // the result appears.
    robot.tap(MoneyTree::inst->backButton).waitUntilGone(Target::of<MoneyTree>());

    openTree();
    // With its reply held back the second tree has no reason to free its button, so a freed one
    // could only come from the first tree's timer, and the wait of 3 outlasts that.
    server.withholdNext<USER_RockResponse>();
    robot.tap("摇一摇").wait(3);
    EXPECT_FALSE(takesTouches(MoneyTree::inst->rockOneBtn)) << "the closed tree's result frees nothing of this one";
    server.release();
    robot.waitFor("立即收取");
}

}  // namespace
}  // namespace velmoran
