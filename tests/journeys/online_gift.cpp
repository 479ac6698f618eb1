/*
 * Plays the timed online gift from the hub icon through its window, and checks the state that each
 * USER_SyncPrizeEveryday message leaves in prizeDataOnline(). One test lets the clock run out and
 * claims with the real buttons; the others push sync messages by hand to reach remaining times and
 * answers of their choosing. A claim sets isClick until the next sync arrives, so an answer has to
 * be withheld before the claim is tapped if that state is to be seen.
 */
#include "features/hub/home_layer.h"
#include "features/rewards/online_gift/on_line_award.h"
#include "features/rewards/online_gift/prize_data_online.h"
#include "model/badges.h"
#include "protocol/daily_prizes.h"
#include "shell/tips/tip_floater.h"
#include "shell/widgets/prize_cell.h"
#include "support/journey.h"
#include "ui/dialog.h"

namespace velmoran {
namespace {

class OnlineGiftJourney : public Journey {
protected:
    OnlineGiftJourney() : Journey("online_gift") {}

    // Looks the icon up anew at each call, so the hub must be up. The cast is to a reference: a
    // widget of another class throws and fails the test instead of being read wrongly.
    QHomeIcon& giftIcon() { return dynamic_cast<QHomeIcon&>(*HomeLayer::inst->findWidget(FUNCTION_ZAIXIANJIANGLI)); }
};

TEST_F(OnlineGiftJourney, TheGiftCountsDownOnTheHubIsClaimedAtZeroAndTheNextOneStarts) {
    enterHub(veteran());
    robot.waitFor(strings::sys_time(1, 0));
    EXPECT_FALSE(giftIcon().num->isVisible());
    robot.screenshot("counting_down");
    robot.tap(Resource::RES_HOME_ZAIXIANJIANGLI).waitFor(strings::online_title).wait(0.5);
    robot.screenshot("waiting_window");
    // Too early: the button only closes the window.
    robot.tap("稍后再来").waitUntilGone(strings::online_title);
    EXPECT_TRUE(server.requests<USER_PrizeEverydayGetRequest>().empty());

    // Uses up the whole minute that the icon showed on entering.
    skipTime(60);
    robot.waitFor(Target(strings::online_award).in(Target::of<HomeLayer>()), 2);
    EXPECT_TRUE(giftIcon().num->isVisible());
    // Read before the claim, so that the gain of 5000 is measured whatever the role starts with.
    const int64_t copper = player().money;
    robot.tap(Resource::RES_HOME_ZAIXIANJIANGLI).waitFor("领 取").wait(0.3).screenshot("ready");
    robot.tap("领 取");
    // The next gift's window opens by itself, counting down from five minutes.
    robot.waitFor(strings::online_title).waitFor(strings::sys_time(4, 59), 2);
    EXPECT_EQ(player().money, copper + 5000);
    EXPECT_EQ(prizeDataOnline().prizeType, PlayerPrize::PRIZE_EVERYDAY_TYPE_PHYSICALPOWER);
    EXPECT_TRUE(robot.sees("稍后再来"));
    // The hub counts the next gift down too, its badge hidden until that one is ready.
    robot.wait(0.5).screenshot("next_gift");
    // Half a second after the window first read 4:59 the icon must still read the same; a wait of
    // a second or more could turn it to 4:58.
    EXPECT_EQ(dynamic_cast<QLabel&>(*giftIcon().time).getString(), strings::sys_time(4, 59));
    EXPECT_FALSE(giftIcon().num->isVisible());
}

TEST_F(OnlineGiftJourney, AGiftWithoutItsRecordShowsNoneAndTheSecondsRoundDown) {
    enterHub(veteran());
    server.push(USER_SyncPrizeEveryday{.prizeType = PlayerPrize::PRIZE_EVERYDAY_TYPE_ITEM,
                                       .prizeCount = 1,
                                       .remainingMs = 1999,
                                       .item = ItemRecord{.count = 3, .name = "蟠桃", .iconId = 320}});
    // 1999 ms is one whole second and a part, and the part is dropped: 1, not 2.
    EXPECT_EQ(prizeDataOnline().remaining(), 1);
    // A gift's record is named once, whatever its count.
    open(route::OnlineGift{});
    robot.waitFor("蟠桃 X1")
        .wait(0.5)
        .screenshot("item_gift")
        .tap(Target::of<PrizeCell>())
        .waitFor(Target("蟠桃").in(Target::of<TipFloater>()));
    EXPECT_FALSE(robot.find<PrizeCell>().sel->isVisible()) << "no frame";
    robot.tapAt(screenCenter() + Point{0, 250}).waitUntilGone(Target::of<TipFloater>());
    robot.tap(OnLineAward::inst->backButton).waitUntilGone(strings::online_title);
    server.push(
        USER_SyncPrizeEveryday{.prizeType = PlayerPrize::PRIZE_EVERYDAY_TYPE_ITEM, .prizeCount = 1, .remainingMs = -1});
    // Dividing -1 ms by 1000 as integers would give 0, which is what a ready gift reads, as 999 ms
    // does below. The two cases together pin both sides of zero.
    EXPECT_EQ(prizeDataOnline().remaining(), -1) << "a time just below zero leaves no gift";
    server.push(USER_SyncPrizeEveryday{
        .prizeType = PlayerPrize::PRIZE_EVERYDAY_TYPE_ITEM, .prizeCount = 1, .remainingMs = 999});
    EXPECT_EQ(prizeDataOnline().remaining(), 0);
    open(route::OnlineGift{});
    robot.waitFor(strings::online_title).wait(0.3);
    // The type says item but the message carried no record, so the peach of the earlier message
    // must not show through.
    EXPECT_FALSE(robot.sees(Target::of<PrizeCell>()));
    EXPECT_FALSE(robot.sees("蟠桃 X1"));
}

TEST_F(OnlineGiftJourney, AClaimAnsweredByTheLastGiftLeavesNoClaimWaitingAndTheIconGoes) {
    enterHub(veteran());
    skipTime(60);
    robot.tap(Resource::RES_HOME_ZAIXIANJIANGLI).waitFor("领 取");
    // The server's answer is held back, and says instead that none is left today.
    server.withholdNext<USER_SyncPrizeEveryday>();
    robot.tap("领 取").wait(0.2);
    // The claim is sent and its answer held back, so the flag is still up here.
    EXPECT_TRUE(prizeDataOnline().isClick);
    server.push(USER_SyncPrizeEveryday{.prizeType = 0, .prizeCount = 0, .remainingMs = -1000});
    EXPECT_EQ(prizeDataOnline().remaining(), -1);
    EXPECT_FALSE(prizeDataOnline().isClick);
    robot.wait(0.5);
    // The window, the block on input and the hub icon all go with the one message.
    EXPECT_FALSE(OnLineAward::inst);
    EXPECT_FALSE(Dialog::state().modal);
    EXPECT_FALSE(robot.sees(Resource::RES_HOME_ZAIXIANJIANGLI));
}

}  // namespace
}  // namespace velmoran
