/*
 * Plays the bounty board from the outside: a robot taps and reads the screen, while the test's
 * server counts requests, withholds or refuses replies and pushes messages of its own. Journeys
 * start in the hub, and the helpers of the fixture then open the board, finish missions or replace
 * what the board shows. Checks compare three places that must agree: the screen, the client's data
 * such as bountyMissonData(), and the server's role. Waits stand between a tap and its checks
 * because replies and animations take time.
 */
#include <cmath>

#include "features/hub/home_layer.h"
#include "features/story/bounty/bounty_misson.h"
#include "protocol/reward_task.h"
#include "server/daily_tasks.h"
#include "shell/widgets/home_icon.h"
#include "shell/widgets/prize_cell.h"
#include "support/journey.h"
#include "ui/popups/waiting_dialog.h"
#include "ui/progress_bar.h"

namespace velmoran {
namespace {

constexpr auto kGreeting = "奉天庭之命,招募天界\n将士完成天庭任务\n能者多劳必有重赏。";
constexpr auto kPraise = "干的不错,继续努力！";

const Target kAccept{Resource::RES_BOUNTY_MISSON_LINGQU};
const Target kClaimPoints{Resource::RES_BOUNTY_MISSON_LINGJIANG};
const Target kClaimTier{Resource::RES_BOUNTY_MISSON_KELINGQU};

// Two of item 320. The first journey counts the same id in the player's bag when it claims a tier,
// and the tier journey uses this record to fill prize cells.
ItemRecord peaches() {
    return {.count = 2, .name = "蟠桃", .iconId = 320, .itemId = 320};
}

class BountiesJourney : public Journey {
protected:
    BountiesJourney() : Journey("bounties") {}

    void openBoard() { robot.tap(Resource::RES_HOME_BOUNTYMISSON).waitFor("累计积分兑换奖励").wait(0.5); }

    /// Does every kind of chore often enough to finish any mission.
    void doChores() {
        // Forty advances in all, ten for each of four kinds, run on the server's side. Callers
        // therefore needn't know which kind the accepted mission asks for.
        onServer([](server::Call& call) {
            for (const std::string_view kind :
                 {server::chore::kStage, server::chore::kElite, server::chore::kFate, server::chore::kStamina}) {
                for (int time = 0; time < 10; ++time) server::advanceDailyTask(call, kind);
            }
        });
    }

    /// Takes on the first mission, finishes it and claims its points; gives them.
    int32_t earnPoints() {
        // Needs the board open with a mission still to accept. The button's change to 放弃 shows
        // that the mission is taken, and the chores wait for that.
        robot.tap(kAccept.nth(1)).waitFor("放弃");
        doChores();
        robot.waitFor(kClaimPoints);
        // Read after the mission is done but before the claim, so that the difference returned is
        // this claim's points alone.
        const int32_t before = bountyMissonData().nowScore;
        robot.tap(kClaimPoints).waitUntil([&] { return bountyMissonData().nowScore > before; });
        return bountyMissonData().nowScore - before;
    }

    // Dereferences the hub layer, so it may be called only while the hub exists. A widget of
    // another type makes the cast throw std::bad_cast.
    QHomeIcon& hubIcon() { return dynamic_cast<QHomeIcon&>(*HomeLayer::inst->findWidget(FUNCTION_XUANSHANG)); }

    /// A board of the server's making, shown on the open board.
    void show(const REWARD_TASK_OpenResponse& board) {
        // Replaces the board's content without any request from the client. The pause lets the new
        // content settle before a test measures or counts it.
        server.push(board);
        robot.wait(0.5);
    }
};

TEST_F(BountiesJourney, MissionsAreRefreshedTakenGivenUpDoneAndTheirPointsOpenATier) {
    server::Role& role = enterHub(veteran());
    openBoard();
    EXPECT_TRUE(robot.sees(kGreeting));
    EXPECT_TRUE(robot.sees("剩余挑战次数5/5"));
    EXPECT_TRUE(robot.sees("刷新消耗:20天币"));
    robot.screenshot("board");

    // The role is held by reference, so role.premium gives the server's current balance, while
    // this copy keeps the one from before the refresh.
    const int64_t premium = role.premium;
    robot.tap("刷新").waitUntil([&] { return role.premium == premium - 20; });
    EXPECT_EQ(server.requests<REWARD_TASK_refTaskRequest>().size(), 1);

    robot.tap(kAccept.nth(1)).waitFor("放弃");
    EXPECT_TRUE(robot.sees(Resource::RES_BOUNTY_MISSON_QIANWANG));
    robot.wait(0.5).screenshot("accepted");
    robot.tap("放弃").waitFor("刷新");
    EXPECT_EQ(server.requests<REWARD_TASK_GiveUpTaskRequest>().size(), 1);
    // Giving up uses one of the five attempts, hence 5/5 becomes 4/5. It costs no currency: the
    // balance still lacks just the 20 of the refresh.
    EXPECT_TRUE(robot.sees("剩余挑战次数4/5"));
    EXPECT_EQ(role.premium, premium - 20);

    // Missions differ in worth, so they are repeated until the tier at 4 points is reached. With 3
    // points and then 2, the loop ends at 5 and the label must read 5/20. The sum matches the
    // label only because the player starts at zero.
    int32_t score = earnPoints();
    EXPECT_TRUE(robot.sees(Target::containing(kPraise)));
    robot.wait(0.5).screenshot("points_claimed");
    while (score < 4) score += earnPoints();
    EXPECT_TRUE(robot.sees(std::to_string(score) + "/20"));

    const int peachesBefore = player().findAllItemCount(320);
    robot.tap(kClaimTier.nth(1)).waitFor(Resource::RES_BOUNTY_MISSON_YILINGQU);
    EXPECT_EQ(player().findAllItemCount(320), peachesBefore + 2);
    EXPECT_FALSE(robot.sees(Target::of<WaitingDialog>()));
    robot.wait(0.5).screenshot("tier_claimed");
}

TEST_F(BountiesJourney, AMissionDoneWhileTheBoardIsClosedCallsAttentionToTheHubsIconUntilItOpens) {
    enterHub(veteran());
    openBoard();
    robot.tap(kAccept.nth(1)).waitFor("放弃");
    BountyMisson::inst->popClose();
    robot.waitUntil([] { return !BountyMisson::inst; });
    // Taking on a mission is not enough to set the icon playing; it starts once the chores are
    // done.
    EXPECT_FALSE(hubIcon().playing());

    doChores();
    robot.waitUntil([&] { return hubIcon().playing(); });
    robot.screenshot("hub_icon");
    openBoard();
    EXPECT_FALSE(hubIcon().playing());
    EXPECT_TRUE(robot.sees(kClaimPoints));
}

TEST_F(BountiesJourney, TheRefreshButtonGivesUpWhateverTheCurrencyAndOtherwiseChecksThePrice) {
    // One short of the refresh price of 20, so giving up must succeed and refreshing must fail.
    enterHub(veteran().withPremium(19));
    openBoard();
    robot.tap(kAccept.nth(1)).waitFor("放弃");
    robot.tap("放弃").waitFor("刷新");
    EXPECT_EQ(server.requests<REWARD_TASK_GiveUpTaskRequest>().size(), 1);

    robot.tap("刷新").waitFor(strings::sys_tianbiShort);
    // The client finds the shortage by itself: the message appears though no refresh request was
    // sent.
    EXPECT_TRUE(server.requests<REWARD_TASK_refTaskRequest>().empty());
    robot.screenshot("shortage");
}

TEST_F(BountiesJourney, TheKingAnswersTheBoldnessOfWhatIsTakenOnAndAFailedAcceptEndsItsWait) {
    enterHub(veteran());
    openBoard();
    struct Case {
        int32_t points;
        std::string_view words;
    };
    // A mission of any other worth leaves what he said before.
    for (const Case& taken : {Case{5, "有胆识有气魄"}, Case{2, "就不敢挑"}, Case{3, "就不敢挑"}}) {
        SCOPED_TRACE(taken.points);
        // A board of a single mission, so that kAccept can match just one button.
        show({.missions = {{.id = 99, .addScore = taken.points, .missonState = BountyMission::State::Acceptable}}});
        // Without its real reply the accept stays pending, and the failure pushed below is what
        // ends the wait.
        server.withholdNext<REWARD_TASK_ReceiveTaskRequest>();
        robot.tap(kAccept);
        EXPECT_TRUE(robot.sees(Target::containing(taken.words)));
        server.push(REWARD_TASK_ReceiveTaskResponse{.result = 1});
        robot.waitUntilGone(Target::of<WaitingDialog>());
        // The button still offers a refresh and not 放弃, so the refused mission was not taken on.
        EXPECT_TRUE(robot.sees("刷新"));
    }
    robot.screenshot("king_scornful");
}

TEST_F(BountiesJourney, TiersShowTheirOwnPrizesUnclaimedFirstAndABoardWithoutTiersAnEmptyBar) {
    enterHub(veteran());
    openBoard();
    using enum BountyTier::State;
    const Fate fate{.id = 3003, .baseId = 3003, .name = "铜铃", .quality = 2, .iconId = 3003, .count = 1};
    // The claimed tier is sent first on purpose, so that its place below the others must come from
    // the board's own sorting.
    show({.tiers = {{.score = 30, .state = Claimed, .prizes = {.items = {peaches(), peaches()}}},
                    {.score = 4, .state = Claimable, .prizes = {.items = {peaches()}, .fates = {fate}}},
                    {.score = 8, .state = Pending},
                    {.score = 12, .state = Pending, .prizes = {.items = {peaches()}}}},
          .nowScore = 6});
    robot.screenshot("tiers");
    // Two for the first tier, none for the empty one, one for the third, two for the claimed one.
    EXPECT_EQ(robot.count(Target::of<PrizeCell>()), 5);
    EXPECT_TRUE(robot.sees("8分"));
    EXPECT_TRUE(robot.sees("12分"));
    EXPECT_TRUE(robot.sees(Resource::RES_BOUNTY_MISSON_YILINGQU));
    // Heights grow upwards, so the smaller y of the claimed row means that it stands lower than
    // the 12-point tier.
    const float claimedRow = middleOf(robot.find(Resource::RES_BOUNTY_MISSON_YILINGQU)).y;
    EXPECT_LT(claimedRow, middleOf(robot.find("12分")).y);
    // The bar runs to 30, the highest score among these tiers.
    EXPECT_TRUE(robot.sees("6/30"));
    // A tier's second prize stands left of its first, its frame over the first's edge.
    const Target cell = Target::of<PrizeCell>();
    // Centres one picture's width less 10 apart make the two frames overlap by 10. The absolute
    // value lets the check hold whichever cell the robot finds first.
    EXPECT_FLOAT_EQ(std::abs(middleOf(robot.find(cell.nth(1))).x - middleOf(robot.find(cell.nth(2))).x),
                    pictureSize(Resource::RES_BOUNTY_MISSON_ICON).width - 10);

    // A refused claim says so and leaves the tier to claim.
    server.withholdNext<REWARD_TASK_ReceiveRewardRequest>();
    robot.tap(kClaimTier);
    // Tier 4 is the one with a score of 4, the only Claimable tier on this board.
    server.push(REWARD_TASK_ReceiveRewardResponse{.tier = 4, .result = 1});
    robot.waitFor("领取失败!");
    EXPECT_TRUE(robot.sees(kClaimTier));

    // With no tiers the bar has an end of zero. It must show 0 percent instead of dividing 5 by 0.
    show({.nowScore = 5});
    EXPECT_TRUE(robot.sees("5/0"));
    EXPECT_EQ(dynamic_cast<QProgressBar&>(robot.find(Target::of<QProgressBar>())).percent(), 0);
    EXPECT_EQ(robot.count(Target::of<PrizeCell>()), 0);
}

TEST_F(BountiesJourney, ABoardWhoseFirstAnswerDoesNotComeCloses) {
    enterHub(veteran());
    server.withholdNext<REWARD_TASK_OpenRequest>();
    // Long enough for the client to give up on the reply that never comes, after which the board
    // must have closed itself.
    robot.tap(Resource::RES_HOME_BOUNTYMISSON).wait(31);
    EXPECT_FALSE(BountyMisson::inst);
    server.refuseNext<REWARD_TASK_OpenRequest>("悬赏任务暂未开放");
    robot.tap(Resource::RES_HOME_BOUNTYMISSON).waitFor("悬赏任务暂未开放");
    robot.waitUntil([] { return !BountyMisson::inst; });
    // A third try with a normal answer shows that neither the silence nor the refusal keeps the
    // board from opening later.
    robot.tap(Resource::RES_HOME_BOUNTYMISSON).waitFor("累计积分兑换奖励");
}

TEST_F(BountiesJourney, AKingLeftAloneForDaysReproachesThePlayer) {
    enterHub(veteran());
    // The server's own answer would carry its own count, so it is held back and the pushed one
    // becomes the first that the board sees.
    server.withholdNext<REWARD_TASK_OpenRequest>();
    robot.tap(Resource::RES_HOME_BOUNTYMISSON);
    server.push(REWARD_TASK_OpenResponse{.anSuccessCount = 2});
    robot.waitFor(Target::containing("不想混了"));
    robot.wait(0.5).screenshot("reproach");
}

}  // namespace
}  // namespace velmoran
