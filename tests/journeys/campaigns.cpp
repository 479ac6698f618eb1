/*
 * Plays the campaigns window: a list of tabs, one for each event, whose pages are asked for with
 * Campaign_OpenUIRequest, and among them a wheel with its own messages. Dialog::state().modal is
 * the lock that matters throughout: while it is set the window doesn't answer, so the helpers wait
 * for it to clear before the next tap. Many journeys push a reply at an awkward moment, such as
 * during a wheel's run or after its tab was left. They then check campaignData(), the badges and
 * the window's own fields to see that nothing stale remains and the lock is gone.
 */
#include "features/hub/home_layer.h"
#include "features/rewards/campaigns/fantastic_active.h"
#include "features/rewards/campaigns/lottery_wheel.h"
#include "features/social/chat/chat.h"
#include "model/badges.h"
#include "protocol/chat.h"
#include "protocol/lottery.h"
#include "support/journey.h"
#include "ui/activity_cell.h"
#include "ui/dialog.h"
#include "ui/edit_box.h"
#include "ui/hour_glass.h"
#include "ui/list.h"

namespace velmoran {
namespace {

constexpr int32_t kLevelEvent = 101;
constexpr int32_t kWheelEvent = 107;
// Serves both as the item's id when the bag is counted and as the icon of prizes made up here.
constexpr int32_t kPeach = 320;
constexpr int32_t kGoldBox = 403;

class CampaignsJourney : public Journey {
protected:
    CampaignsJourney() : Journey("campaigns") {}

    // Valid only while the window is open, since it dereferences the instance. Journeys that close
    // the window check the title or the instance itself afterwards.
    FantasticActive& window() { return *FantasticActive::inst; }

    void openWindow() {
        robot.tap(Resource::RES_HOME_XINFUHUODONG).waitFor("精彩活动");
        // The title appears before the first page has arrived, so the lock is waited for as well.
        robot.waitUntil([] { return !Dialog::state().modal; }).wait(0.5);
    }

    void openTab(std::string_view name) {
        // Limited to the list, because an event's name may also stand elsewhere on the screen.
        const Target tab = Target(name).in(Target::of<QList>());
        // The list shows five tabs; the later ones are scrolled to.
        if (!robot.sees(tab)) robot.drag(Target::of<QList>().nth(1), {0, 300}, 0.5).wait(1);
        robot.tap(tab);
        // Returns once the lock has cleared, whether or not a page came. The wheel's run sets the
        // same lock, so a tab can't be opened this way in the middle of one.
        robot.waitUntil([] { return !Dialog::state().modal; }).wait(0.3);
    }

    // Reads the number drawn on the icon, not the one in badges(), so comparing the two shows
    // whether the hub was redrawn.
    int hubBadge() {
        return dynamic_cast<QHomeIcon&>(*HomeLayer::inst->findWidget(FUNCTION_JINGCAIHUODONG)).num->number();
    }
};

TEST_F(CampaignsJourney, AClaimedTierTurnsGreyAndTheHubsBadgeDrops) {
    enterHub(veteran());
    const int before = badges().campaignClaims;
    // Guards the journey's premise: enough claims must be waiting for the badge to drop by one and
    // still show a number.
    ASSERT_GE(before, 3);
    EXPECT_EQ(hubBadge(), before);
    openWindow();
    robot.screenshot("level_tiers");
    // The first event with something to claim has the focus.
    EXPECT_EQ(server.lastRequest<Campaign_OpenUIRequest>().campaignId, kLevelEvent);
    EXPECT_TRUE(robot.sees("等级达到30级"));

    const int peaches = player().findAllItemCount(kPeach);
    robot.tap(Target(strings::online_award).in(Target::of<FantasticActive>()).nth(1)).waitFor("领取成功");
    robot.wait(0.5).screenshot("tier_claimed");
    EXPECT_EQ(player().findAllItemCount(kPeach), peaches + 5);
    EXPECT_TRUE(robot.sees(strings::fantastic_receive));
    EXPECT_EQ(badges().campaignClaims, before - 1);
    EXPECT_EQ(hubBadge(), before - 1);
    // The page that the server sends after the claim changes nothing more, and a claimed tier asks for nothing.
    EXPECT_FALSE(window().isRef);
    // Counted before the tap on the claimed tier and compared after its message, so any further
    // award request would show.
    const size_t awards = server.requests<Campaign_AwardRequest>().size();
    robot.tap(Target(strings::fantastic_receive).in(Target::of<FantasticActive>())).waitFor(strings::fantastic_DES1);
    EXPECT_EQ(server.requests<Campaign_AwardRequest>().size(), awards);
}

TEST_F(CampaignsJourney, AnExchangeTakesItsCostsAndCountsItself) {
    enterHub(veteran());
    openWindow();
    openTab("宝物兑换");
    robot.screenshot("exchanges");
    EXPECT_TRUE(robot.sees(Resource::RES_DENGHAO));
    const int peaches = player().findAllItemCount(kPeach);
    const int boxes = player().findAllItemCount(kGoldBox);
    // The first row trades three peaches for one gold box, and both sides are checked so that
    // neither half of the exchange can go missing.
    robot.tap(Target(strings::fantastic_exc).in(Target::of<FantasticActive>()).nth(1)).waitFor("兑换成功");
    EXPECT_EQ(player().findAllItemCount(kPeach), peaches - 3);
    EXPECT_EQ(player().findAllItemCount(kGoldBox), boxes + 1);
    robot.waitFor("(1");
}

TEST_F(CampaignsJourney, AGiftCodeComesAsAMail) {
    enterHub(veteran());
    const int mails = badges().prizeCount;
    openWindow();
    openTab("礼包序列号");
    robot.screenshot("gift_code");
    robot.type(Target::of<QEditBox>(), "NOSUCHCODE").tap(strings::fantastic_drawAward);
    robot.waitFor(Target::containing("礼包序列号无效"));
    // A refused code leaves the badge as it was. The valid code then raises it by exactly one,
    // since the gift arrives as a mail and not in the bag.
    EXPECT_EQ(badges().prizeCount, mails);
    robot.type(Target::of<QEditBox>(), "VELMORAN").tap(strings::fantastic_drawAward);
    robot.waitFor(Target::containing("恭喜您，领取成功"));
    EXPECT_EQ(badges().prizeCount, mails + 1);
}

TEST_F(CampaignsJourney, TheWheelRunsSlowsAndStopsOnTheServersCellAndShowsItsPrize) {
    enterHub(veteran());
    // Taken before the run, whose price of 20 must be gone once the wheel has stopped.
    const int64_t premium = player().currency;
    openWindow();
    openTab("幸运转盘");
    ASSERT_TRUE(window().hasWheel());
    EXPECT_FALSE(window().flyString);
    // The wheel's tab clears flyString, and leaving for another tab sets it again, as a later
    // journey checks.
    robot.screenshot("wheel");
    EXPECT_EQ(window().wheel()->cells().size(), size_t(lottery::kCells));

    robot.tap(strings::fantastic_trial);
    robot.waitUntil([&] { return window().wheel()->running(); });
    EXPECT_EQ(server.lastRequest<SLOT_StartRequest>().campaignId, kWheelEvent);
    robot.wait(3).screenshot("wheel_running");
    // While it runs, nothing on the window answers.
    robot.tapAt(middleOf(*window().backButton));
    // The tap on the back button came during the run, so the window must still be there.
    EXPECT_TRUE(FantasticActive::inst);
    // Given a longer limit than usual, because the wheel slows down before it stops on its cell.
    robot.waitUntil([&] { return !window().wheel()->running(); }, 12);
    EXPECT_EQ(player().currency, premium - 20);
    robot.wait(1).screenshot("wheel_prize");
    EXPECT_TRUE(robot.sees(Resource::RES_ACTIVE_AWARDBG));
    // The light stands on the server's cell, and the prize shown is that cell's.
    const int seed = window().wheel()->seed();
    // The seed counts cells from 1 and the prize list from 0, so seed 1 means lotteryData[0]. A
    // seed of 0 would turn into a huge index once cast to size_t, hence the assertion before the
    // lookup.
    ASSERT_GE(seed, 1);
    EXPECT_TRUE(robot.sees(Target::containing(campaignData().lotteryData[size_t(seed - 1)].name)));
    robot.tapAt({100, 100}).waitUntilGone(Resource::RES_ACTIVE_AWARDBG);
    EXPECT_FALSE(server.requests<SLOT_ItemsRequest>().empty());
}

TEST_F(CampaignsJourney, AStopOffTheRingOrAListThatMovesTheFocusDuringARunLeavesTheWindowAnswering) {
    enterHub(veteran());
    openWindow();
    openTab("幸运转盘");
    // Keeps the server's own stop away, so that the pushed one decides how this run ends.
    server.withholdNext<SLOT_StopResponse>();
    robot.tap(strings::fantastic_trial);
    // The ring has sixteen cells, so the light could never arrive at 17. The run must end at once
    // and give the lock back, or the window would stay deaf.
    server.push(SLOT_StopResponse{.code = 0, .cell = 17});
    robot.wait(0.5);
    EXPECT_FALSE(window().wheel()->running());
    EXPECT_FALSE(Dialog::state().modal);

    // A second stop during a run, then a shorter list that moves the focus off the wheel's tab: its page goes, and
    // with it the run's lock.
    robot.tap(strings::fantastic_trial);
    // hasWheel() is asked first, so that wheel() isn't used while the page is absent. The extra
    // second makes sure that the stop arrives in mid-run.
    robot.waitUntil([&] { return window().hasWheel() && window().wheel()->running(); }).wait(1);
    server.push(SLOT_StopResponse{.code = 0, .cell = 3});
    // A copy and not a reference, because the list pushed next replaces the vector that it comes
    // from.
    const ActivityMainData first = campaignData().fantasticActive.front();
    server.push(Campaign_ListResponse{.entries = {first}});
    robot.waitUntil([] { return !Dialog::state().modal; }).wait(0.3);
    EXPECT_FALSE(window().hasWheel());
    // The focus falls on the one event left, and the window asks for its page as if the tab had
    // been tapped.
    EXPECT_EQ(server.lastRequest<Campaign_OpenUIRequest>().campaignId, first.id);
    robot.tap(window().backButton).waitUntilGone("精彩活动");
}

TEST_F(CampaignsJourney, AWheelOfFewerPrizesLeavesItsOtherCellsEmptyAndOnlySixteenAreShown) {
    enterHub(veteran());
    openWindow();
    openTab("幸运转盘");
    // A list with a count replaces the prizes shown before, unlike the one with a count of 0
    // further down.
    SLOT_ItemsResponse few{.message = "三件宝物", .price = 20, .count = 2};
    for (int place = 0; place < 3; ++place) few.entries.push_back({ItemRecord{.name = "蟠桃", .iconId = kPeach}});
    server.push(few);
    const auto& cells = window().wheel()->cells();
    // Cells count from 0, so three prizes fill cells 0 to 2 and cell 3 is the first empty one. Its
    // icon may be absent or merely hidden; both pass.
    EXPECT_TRUE(cells[2]->icon->isVisible());
    EXPECT_FALSE(cells[3]->icon && cells[3]->icon->isVisible());
    robot.screenshot("three_prizes");

    // A list of no count adds to the last one: each was kept, though the wheel shows sixteen.
    const SLOT_ItemsResponse more{
        .message = "又一件", .price = 20, .count = 0, .entries = {{ItemRecord{.name = "仙丹", .iconId = kPeach}}}};
    for (int reply = 0; reply < 2'000; ++reply) server.push(more);
    robot.wait(0.2);
    // Three prizes and 2,000 more were sent, yet the list stops at sixteen. Without that limit it
    // would hold 2,003 and grow with each further reply.
    EXPECT_EQ(campaignData().lotteryData.size(), size_t(lottery::kCells));
    EXPECT_EQ(campaignData().lotteryData.back().name, "仙丹");
}

TEST_F(CampaignsJourney, APrizeListThatComesAfterTheTabWasLeftBuildsNoWheel) {
    enterHub(veteran());
    openWindow();
    server.withholdNext<SLOT_ItemsResponse>();
    // Tapped directly, because openTab() would wait for the lock, which here stays until the
    // client gives up on the withheld list.
    robot.tap(Target("幸运转盘").in(Target::of<QList>()));
    robot.waitUntil([&] { return !server.requests<SLOT_ItemsRequest>().empty(); });
    // The player gives up waiting and goes to another tab.
    robot.waitUntil([] { return !Dialog::state().modal; }, 32);
    openTab("宝物兑换");
    // Delivers the withheld list now that another tab has the focus. It must not build a wheel
    // over the exchanges.
    server.release();
    robot.wait(0.5);
    EXPECT_FALSE(window().hasWheel());
    EXPECT_TRUE(window().flyString);
    EXPECT_TRUE(robot.sees(strings::fantastic_exc));
}

TEST_F(CampaignsJourney, TheWheelSilencesChatUntilTheWindowCloses) {
    enterHub(veteran());
    openWindow();
    openTab("幸运转盘");
    // Compared with the cache after each message, because a silenced line is dropped before it is
    // stored.
    const size_t lines = chat().cache().size();
    server.push(CHANNEL_Chat{.srcId = 9001, .srcName = "剑指苍穹", .channel = CHANNEL_WORLD, .text = "有人组队吗"});
    EXPECT_EQ(chat().cache().size(), lines);
    // Leaving the wheel's tab isn't enough to bring chat back; the window itself has to close.
    openTab("冲级豪礼");
    server.push(CHANNEL_Chat{.srcId = 9001, .srcName = "剑指苍穹", .channel = CHANNEL_WORLD, .text = "还在吗"});
    EXPECT_EQ(chat().cache().size(), lines);
    robot.tap(window().backButton).waitUntilGone("精彩活动");
    server.push(CHANNEL_Chat{.srcId = 9001, .srcName = "剑指苍穹", .channel = CHANNEL_WORLD, .text = "走了"});
    // One line more, not three: those sent during the silence are lost and don't turn up later.
    EXPECT_EQ(chat().cache().size(), lines + 1);
}

TEST_F(CampaignsJourney, AClaimsReplyWithoutAPageLetsTheNextTabShowItsPage) {
    enterHub(veteran());
    openWindow();
    server.push(Campaign_AwardResponse{.result = 0, .times = 1, .state = PrizeState::Claimed});
    // The reply to a claim sets isRef, and the page that normally follows clears it. Here none
    // follows, so the flag stays up until the next tab's page arrives, which must be shown in full
    // all the same.
    EXPECT_TRUE(window().isRef);
    openTab("登录有礼");
    EXPECT_FALSE(window().isRef);
    EXPECT_TRUE(robot.sees("累计登录1天"));
}

TEST_F(CampaignsJourney, ATabWithoutAPageShowsNoRowsOfTheTabBefore) {
    enterHub(veteran());
    openWindow();
    EXPECT_TRUE(robot.sees("等级达到30级"));
    openTab("冲级争霸");
    // This event brings no page to replace the old rows, so they have to be cleared by the change
    // of tab itself.
    EXPECT_FALSE(robot.sees("等级达到30级"));
    EXPECT_TRUE(robot.sees(strings::task_leaveFor));
    robot.screenshot("board_event");
}

TEST_F(CampaignsJourney, AShorterListKeepsTheFocusOnItsLastTabAndAnEmptyOneKeepsTheOld) {
    enterHub(veteran());
    openWindow();
    openTab("礼包序列号");
    ASSERT_EQ(window().currActId, 4);
    // Copied, since the push below overwrites the client's list while its entries are still
    // needed.
    const std::vector<ActivityMainData> all = campaignData().fantasticActive;
    server.push(Campaign_ListResponse{.entries = {all[0], all[1]}});
    // Tabs count from 1, so the fourth no longer exists in a list of two and the focus moves to 2,
    // which is all[1].
    EXPECT_EQ(window().currActId, 2);
    EXPECT_EQ(server.lastRequest<Campaign_OpenUIRequest>().campaignId, all[1].id);
    // After the tabs were rebuilt, the focused tab asks again when it is tapped.
    robot.waitUntil([] { return !Dialog::state().modal; }).wait(0.3);
    // Counted after the request that the shorter list caused, so that the tap alone accounts for
    // the one more.
    const size_t opens = server.requests<Campaign_OpenUIRequest>().size();
    openTab(all[1].activityName);
    EXPECT_EQ(server.requests<Campaign_OpenUIRequest>().size(), opens + 1);
    // An empty list is ignored: the two events of the last one stay.
    server.push(Campaign_ListResponse{});
    EXPECT_EQ(campaignData().fantasticActive.size(), 2);
}

TEST_F(CampaignsJourney, WithNoEventTheWindowIsEmpty) {
    enterHub(veteran());
    // Emptied before the window opens, so that it is built with no event to focus and therefore no
    // page to ask for.
    campaignData().fantasticActive.clear();
    open(route::Campaigns{});
    robot.wait(0.5).screenshot("no_events");
    EXPECT_TRUE(FantasticActive::inst);
    EXPECT_TRUE(server.requests<Campaign_OpenUIRequest>().empty());
    // No remaining time either, for there is no event to count down.
    EXPECT_FALSE(robot.sees(strings::fantastic_surTime));
    EXPECT_FALSE(robot.sees(Target::of<QHourGlass>()));
}

}  // namespace
}  // namespace velmoran
