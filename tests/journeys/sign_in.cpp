/*
 * Plays the daily sign-in window through a robot against a scripted server and compares the words
 * on screen with the badge count, the premium currency and the sign-in data. Two ways lead into
 * the window: a role with a sign-in due gets it from the hub unasked, while the other tests open
 * it from the hub's icon. State then changes either through a tap, which sends a request, or
 * through a sync pushed by the server, which replaces calendar and boxes at once. The last test
 * needs no client and checks the arithmetic of the progress bar alone.
 */
#include "content/util.h"
#include "features/hub/home_layer.h"
#include "features/rewards/sign_in/sign_every_day.h"
#include "features/rewards/sign_in/sign_every_day_data.h"
#include "model/badges.h"
#include "protocol/daily_prizes.h"
#include "shell/tips/tip_floater.h"
#include "shell/widgets/prize_cell.h"
#include "support/journey.h"
#include "support/text_lines.h"
#include "ui/dialog.h"
#include "ui/progress_bar.h"

namespace velmoran {
namespace {

class SignInJourney : public Journey {
protected:
    SignInJourney() : Journey("sign_in") {}

    // Dereferences the live instance, so call it only while the window is up; after closing, inst
    // tests false.
    SignEveryDay& window() { return *SignEveryDay::inst; }

    void openWindow() { robot.tap(Resource::RES_HOME_MEIRIQIANDAO).waitFor(strings::sign_title).wait(0.5); }
    // Waits for the modal state to end and then a moment more, so that the next tap meets the
    // window and not a dialog.
    void settle() {
        robot.waitUntil([] { return !Dialog::state().modal; }).wait(0.3);
    }
};

TEST_F(SignInJourney, TheHubOpensItOnceAndTheSignTurnsToSigned) {
    enterHub(veteran().withSignInDue());
    robot.waitFor(strings::sign_title).wait(0.5).screenshot("opened_by_the_hub");
    // The rules wrap to no line that a reader trips on.
    for (const Node* rules : Target::of<QText>().in(Target::of<SignEveryDay>()).findAll())
        EXPECT_EQ(wrapFault(shownLines(dynamic_cast<const QText&>(*rules))), "");
    // Badge count and currency are read before the tap, so the later checks compare differences
    // and hold for whatever the role starts with.
    const int todo = badges().canDoingNum;
    EXPECT_GE(todo, 1);
    const int64_t premium = player().currency;
    robot.tap("签到");
    robot.waitFor(strings::sign_tips2).wait(0.3).screenshot("signed_prize");
    EXPECT_EQ(player().currency, premium + 20);  // the prize of the 15th
    // The prize rises as it comes, like any gain, though the dialog names it too.
    robot.wait(0.3);
    EXPECT_TRUE(robot.sees(Target::of<FlyString>()));
    robot.tap(strings::sys_ok).waitUntilGone(strings::sign_tips2);
    EXPECT_TRUE(robot.sees("已签到"));
    EXPECT_EQ(badges().canDoingNum, todo - 1);
    EXPECT_TRUE(signEveryDayData().signedToday());
    // A second press says so and asks nothing.
    const size_t signs = server.requests<USER_PrizeSigninRequest>().size();
    // The button keeps its place but now answers with a message; the request count taken just
    // before proves that the client decided this without the server.
    robot.tap("已签到").waitFor("主人，今日已经签过了，明日再来吧。");
    EXPECT_EQ(server.requests<USER_PrizeSigninRequest>().size(), signs);

    robot.tap(window().backButton).waitUntilGone(strings::sign_title);
    // Going home again would bring the window back if the hub offered it on each entry; the
    // second's wait gives it time to appear before the check for its absence.
    open(route::Home{});
    waitForScene(SCENE_ID_HOME);
    robot.wait(1);
    EXPECT_FALSE(SignEveryDay::inst) << "once a run";
}

TEST_F(SignInJourney, AMissedDayIsMadeUpAndTheTwoDayBoxIsClaimed) {
    enterHub(veteran());
    const int64_t premium = player().currency;
    openWindow();
    robot.screenshot("calendar");
    // Checked before the make-up, so that the claimable box seen later can be put down to the
    // made-up day.
    EXPECT_FALSE(robot.sees("可领取"));
    robot.tap("补签");
    robot.waitFor(strings::sign_tips2);
    robot.tap(strings::sys_ok).waitUntilGone(strings::sign_tips2);
    // The balance ends 20 lower once the prize dialog is closed, so this is the net effect of the
    // make-up.
    EXPECT_EQ(player().currency, premium - 20);
    EXPECT_TRUE(signEveryDayData().getIsSign(1));
    // The flag must be down again after success, just as the refusal test demands after a failure.
    EXPECT_FALSE(window().isBuqian);
    EXPECT_TRUE(robot.sees("已补签"));
    EXPECT_TRUE(robot.sees(strings::sign_buqian1(2)));
    robot.tap("已补签").waitFor("今日已补签");

    // Two signed days open the first box.
    robot.waitFor("可领取").screenshot("box_claimable");
    robot.tap(Resource::RES_SIGN_BOX_CLOSE(1)).waitFor(strings::sign_getTip3).wait(0.3).screenshot("box_dialog");
    robot.tap(strings::sign_get);
    settle();
    EXPECT_TRUE(robot.sees("已领取"));
    // State 2 goes with the claimed caption just read from the screen.
    EXPECT_EQ(signEveryDayData().boxState(1), 2);
    robot.screenshot("box_claimed");
    // Its dialog now only closes.
    robot.tap(Resource::RES_SIGN_BOX_OPENHUISE(1)).waitFor("关闭");
}

TEST_F(SignInJourney, ARefusedMakeUpLeavesNoneWaitingAndASyncRedrawsTheCalendar) {
    enterHub(veteran());
    openWindow();
    // The refusal is armed before the tap, since it applies to the next request of this type.
    server.refuseNext<USER_PrizeFillSigninRequestIos>("天币不足");
    robot.tap("补签").waitFor("天币不足");
    settle();
    EXPECT_FALSE(window().isBuqian);

    USER_SyncPrizeSignin sync{
        .days = 31, .today = -15, .siginCount = 2, .signinDays = {3, 15}, .buQianConst = 3, .buQianCost = 20};
    // The prizes are copied from the loaded data, so the sync changes the days and the claimed
    // boxes but not what the boxes hold.
    sync.prizes = signEveryDayData().prizeMap;
    sync.prizeGotDays = {1, 0, 0, 0, 0};
    server.push(sync);
    EXPECT_TRUE(signEveryDayData().getIsSign(3));
    robot.wait(0.3).screenshot("redrawn");
    // Two check marks for the two entries of signinDays, 3 and 15.
    EXPECT_EQ(robot.count(Resource::RES_CHECKBOX), 2);

    // However many days it names, the bar is full at most.
    sync.siginCount = 40;
    server.push(sync);
    EXPECT_DOUBLE_EQ(robot.find<QProgressBar>().percent(), 1.0);
}

TEST_F(SignInJourney, ABoxShowsItsItemByItsOwnCountAndACompanionNotAtAll) {
    enterHub(veteran());
    // With no day signed and no box claimed, tapping a box brings the dialog that shows its
    // contents, closed by 关闭, and not the claiming one.
    USER_SyncPrizeSignin sync{.days = 30, .today = 15, .siginCount = 0, .buQianConst = 3, .buQianCost = 20};
    sync.prizes = signEveryDayData().prizeMap;
    // Entries count from 0 and box pictures from 1: prizes[0] is the box tapped as number 1,
    // prizes[1] the one tapped as number 2.
    sync.prizes[0] = {.dayCount = 2,
                      .prizeType = PlayerPrize::PRIZE_EVERYDAY_TYPE_ITEM,
                      .prizeCount = 3,
                      .item = ItemRecord{.count = 3, .name = "蟠桃", .quality = 2, .iconId = 320}};
    sync.prizes[1] = {.dayCount = 5,
                      .prizeType = PlayerPrize::PRIZE_EVERYDAY_TYPE_COMPANION,
                      .companion = SignBoxCompanion{.compName = "哪吒", .compHead = 1, .compQuality = 2}};
    sync.prizeGotDays = {0, 0, 0, 0, 0};
    server.push(sync);
    openWindow();
    EXPECT_TRUE(robot.sees(" 1"));

    robot.tap(Resource::RES_SIGN_BOX_CLOSE(1)).waitFor(strings::sign_tips).wait(0.3).screenshot("box_item");
    // A cast to a reference throws if the node found is no QLabel, so the cast checks the type as
    // well.
    const auto& name = dynamic_cast<QLabel&>(robot.find("蟠桃 X3"));
    EXPECT_EQ(name.style().color, Util::getCompNameQualityColor(2));
    EXPECT_TRUE(robot.find<PrizeCell>().bg->picture().empty()) << "the item's icon stands bare";
    robot.tap(Target::of<PrizeCell>()).waitFor(Target("蟠桃").in(Target::of<TipFloater>()));
    EXPECT_TRUE(robot.find<PrizeCell>().sel->isVisible()) << "framed while its tip is open";
    robot.tapAt(screenCenter() + Point{0, 250}).waitUntilGone(Target::of<TipFloater>());
    robot.tap("关闭").waitUntilGone(strings::sign_tips);
    robot.tap(Resource::RES_SIGN_BOX_CLOSE(2)).waitFor(strings::sign_tips).wait(0.3);
    EXPECT_FALSE(robot.sees(Target::of<PrizeCell>()));
    EXPECT_FALSE(robot.sees(Target::containing("哪吒")));
    robot.tap("关闭").waitUntilGone(strings::sign_tips);

    // A day's prize names its item the same way.
    window().openSignDialog({.kind = PlayerPrize::PRIZE_EVERYDAY_TYPE_ITEM,
                             .item = ItemRecord{.count = 2, .name = "仙丹", .quality = 3, .iconId = 324}});
    robot.waitFor(strings::sign_tips2);
    // This prize sets no prizeCount, so the 2 in the caption comes from the item's own count.
    EXPECT_EQ(dynamic_cast<QLabel&>(robot.find("仙丹 X2")).style().color, Util::getCompNameQualityColor(3));
}

TEST(SignFill, HalfTheBarAtTenDaysAndTheWholeAtThirty) {
    // The bar has two slopes. On a width of 800 the first ten days fill 40 each, up to 400, and
    // the next twenty fill 20 each: day 11 gives 400 + 20 = 420, day 20 gives 400 + 200 = 600.
    // Beyond 30 it stays at 800, and below 0 it stays at 0.
    const struct {
        int days;
        float fill;
    } cases[] = {{0, 0}, {2, 80}, {10, 400}, {11, 420}, {20, 600}, {30, 800}, {45, 800}, {-3, 0}};
    for (const auto& [days, fill] : cases) EXPECT_FLOAT_EQ(signFill(days, 800), fill) << days;
}

}  // namespace
}  // namespace velmoran
