/*
 * Walks the rankings window through its boards and counts the requests sent, which is how a board
 * shown from the cache is told from one asked for. rankingData() holds the rows of the board on
 * show in mrd and the tab header in tpd, and pushed replies replace them to try long, short and
 * bare boards. Claims of a board's event go through the campaign messages and campaignData()
 * instead. Each change of tab is followed by settle(), since rows read earlier may still be those
 * of the board before.
 */
#include <chrono>

#include "content/amount.h"
#include "features/growth/other_player/other_player.h"
#include "features/hub/home_layer.h"
#include "features/rewards/campaigns/campaign_data.h"
#include "features/rewards/campaigns/fantastic_active.h"
#include "features/rewards/rankings/ranking_data.h"
#include "features/rewards/rankings/sky_list_layer.h"
#include "protocol/campaign.h"
#include "protocol/team.h"
#include "support/journey.h"
#include "ui/dialog.h"
#include "ui/list.h"
#include "ui/panel.h"
#include "ui/window.h"

namespace velmoran {
namespace {

constexpr int32_t kBoardEvent = 108;
// Board ids as the requests carry them, not positions in the tab list. This one is 名人榜.
constexpr int32_t kSpecialBoard = 14;
constexpr int32_t kCopperBoard = 17;

class RankingsJourney : public Journey {
protected:
    RankingsJourney() : Journey("rankings") {}

    static SkyListLayer& window() { return *SkyListLayer::inst; }

    // Waits for the block of a pending request to lift, then a little longer for the rows to be
    // laid out. With nothing pending, as for a cached board, only the short wait remains.
    void settle() {
        robot.waitUntil([] { return !Dialog::state().modal; }).wait(0.4);
    }

    // Picks a tab by its caption and returns with its board on show. The list is dragged once at
    // most, so a tab further down than that drag reaches would not be found.
    void openTab(std::string_view name) {
        const Target tab = Target(name).in(Target::of<QTabItem>());
        // Five tabs are in view; the later ones are scrolled to.
        if (!robot.sees(tab)) robot.drag(Target::of<QTabItem>().nth(1), {0, 300}, 0.5).wait(1);
        robot.tap(tab);
        settle();
    }

    // Describes the rows without holding them: each use searches again, so it stays right after a
    // change of board or a scroll.
    const Target rowsOnShow() const { return Target::of<QListItemLine>(); }
};

TEST_F(RankingsJourney, EachBoardIsAskedForOnceWhileTheWindowStaysOpen) {
    enterHub(veteran());
    robot.tap(*HomeLayer::inst->findWidget(FUNCTION_TIANBANG)).waitFor(strings::skylist_title);
    settle();
    robot.screenshot("level_board");
    ASSERT_EQ(server.requests<RANKLIST_RanklistRequest>().size(), 1);
    EXPECT_EQ(server.lastRequest<RANKLIST_RanklistRequest>().boardId, RANKLIST_RanklistRequest::kTabList);
    EXPECT_TRUE(robot.sees("剑指苍穹")) << "the first board's rows came with the tab list";
    EXPECT_TRUE(robot.sees(strings::skylist_currentLevel));
    // Kept for the end of the test, where the same board must come back with as many rows.
    const size_t levelRows = rankingData().mrd.size();

    openTab("名人榜");
    EXPECT_EQ(server.lastRequest<RANKLIST_RanklistRequest>().boardId, kSpecialBoard);
    EXPECT_TRUE(robot.sees(strings::skylist_caoCao));
    EXPECT_FALSE(robot.sees(strings::skylist_currentLevel)) << "the special board has no value heading";
    robot.screenshot("special_board");

    openTab("等级榜");
    openTab("名人榜");
    // The two are the tab list, which brought the level board with it, and 名人榜. Going back to each
    // of them added none.
    EXPECT_EQ(server.requests<RANKLIST_RanklistRequest>().size(), 2) << "cached boards are shown without asking";

    openTab("胜率榜");
    EXPECT_TRUE(robot.sees(Target::containing("%").in(rowsOnShow())));
    openTab("铜钱消费");
    EXPECT_EQ(server.lastRequest<RANKLIST_RanklistRequest>().boardId, kCopperBoard);
    // Refers into the rows on show, so it is good only until the next reply replaces them.
    const MyReadData& richest = rankingData().mrd.front();
    ASSERT_GE(richest.value, 10000);
    EXPECT_TRUE(robot.sees(Target(returnResNum(richest.value)).in(rowsOnShow())));
    robot.screenshot("copper_board");

    // A longer board shown last leaves none of its rows under the first tab of the next window.
    RANKLIST_RanklistResponse longer;
    // Five rows more than the level board has. If they were left behind, the last check would find
    // levelRows + 5.
    for (int32_t place = 1; place <= int32_t(levelRows) + 5; ++place) longer.rows.push_back({.playerID = place});
    server.push(longer);
    robot.tap(Target::of<QButtonClose>().in(Target::of<SkyListLayer>())).waitUntilGone(Target::of<SkyListLayer>());
    open(route::Rankings{});
    settle();
    // Four from the first window, for the tab list, 名人榜, 胜率榜 and 铜钱消费, and one from the new
    // window.
    EXPECT_EQ(server.requests<RANKLIST_RanklistRequest>().size(), 5) << "a new window asks for everything again";
    EXPECT_EQ(rankingData().mrd.size(), levelRows);
}

TEST_F(RankingsJourney, ARowOpensItsPlayerAndAChestTellsThePlacesReward) {
    enterHub(veteran());
    open(route::Rankings{});
    settle();
    // A copy, since it is still compared after another window has been opened and closed.
    const MyReadData first = rankingData().mrd.front();
    robot.tap(Target(first.playername).in(rowsOnShow())).waitFor(Target::of<NetPlayerInfo>()).wait(1);
    robot.screenshot("player");
    EXPECT_EQ(server.lastRequest<USER_LookPlayerInfoRequest>().playerId, first.playerID);
    EXPECT_EQ(lookedAtTeam().lookNetPlayerVipLevel, first.viplevel);
    robot.tap(Target::of<QButtonClose>().in(Target::of<NetPlayerInfo>()));
    robot.waitUntilGone(Target::of<NetPlayerInfo>());

    // The first ten places of the level board carry rewards; the power board's none.
    EXPECT_EQ(robot.count(Target(Resource::RES_SKYLIST_BAOXIANG)), robot.count(rowsOnShow()));
    // nth counts from 1, so this is the chest of the first row and its text must be that row's
    // awardDes.
    robot.tap(Target(Resource::RES_SKYLIST_BAOXIANG).nth(1)).waitFor(first.awardDes);
    robot.screenshot("place_reward");
    openTab("战力榜");
    EXPECT_FALSE(robot.sees(Resource::RES_SKYLIST_BAOXIANG));
}

TEST_F(RankingsJourney, ABoardOfTwentyFiveThousandPlacesMakesOnlyTheRowsInViewAndMoreAsItScrolls) {
    enterHub(veteran());
    open(route::Rankings{});
    settle();
    const TenPlayerData& header = *rankingData().tpd;
    // The names and ids of the tabs are copied from the present header, so that the reply reads as
    // the tab list with its first board and goes to the tab on show.
    RANKLIST_RanklistResponse reply{.ranknames = header.ranknames, .rankids = header.rankids};
    for (int32_t place = 1; place <= 25'000; ++place) {
        reply.rows.push_back({.playerID = place, .viplevel = 1, .playername = "玩家" + std::to_string(place)});
    }
    const auto started = std::chrono::steady_clock::now();
    // It froze the window for 18 seconds.
    server.push(reply);
    robot.wait(0.1);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
    EXPECT_LT(spent.count(), 10) << "a loose guard, for slow builds too";
    EXPECT_TRUE(robot.sees(Target("玩家1").in(rowsOnShow())));
    EXPECT_LE(robot.count(rowsOnShow()), 12);

    robot.drag(Target("玩家3").in(rowsOnShow()), {0, 600}, 1).wait(1);
    EXPECT_FALSE(robot.sees(Target("玩家1").in(rowsOnShow())));
    // After the scroll the count is still bounded, so rows that left the view are not kept beside
    // the new ones.
    EXPECT_LE(robot.count(rowsOnShow()), 14);
    const std::vector<Node*> later = Target::containing("玩家").in(rowsOnShow()).findAll();
    ASSERT_FALSE(later.empty()) << "places further down are made as they come into view";
    robot.screenshot("long_board");
    // Copied before the tap, because the row's node may be remade once the list changes.
    const std::string name(later.back()->caption());
    robot.tap(Target(name).in(rowsOnShow())).wait(0.5);
    // The bytes of 玩家 are cut off and the rest is the place: 玩家17 gives 17. Each row's playerID
    // was set to its place, so the request must carry the same number.
    EXPECT_EQ(server.lastRequest<USER_LookPlayerInfoRequest>().playerId, std::stoi(name.substr(std::strlen("玩家"))));
}

TEST_F(RankingsJourney, ABoardsEventIsClaimedFromItsBoardOnce) {
    enterHub(veteran());
    robot.tap(Resource::RES_HOME_XINFUHUODONG).waitFor("精彩活动");
    settle();
    const Target tab = Target("冲级争霸").in(Target::of<QList>());
    if (!robot.sees(tab)) robot.drag(Target::of<QList>().nth(1), {0, 300}, 0.5).wait(1);
    robot.tap(tab);
    settle();
    // The event's own button leads to the board it belongs to, where the claim is then made.
    robot.tap(strings::task_leaveFor).waitFor(Target::of<SkyListLayer>());
    settle();
    robot.screenshot("board_event");
    EXPECT_TRUE(robot.sees(Target::containing("冲榜大礼")));
    const int64_t premium = player().currency;
    robot.tap(Target(strings::online_award).in(Target::of<SkyListLayer>())).waitFor("领取成功");
    const Campaign_AwardRequest claim = server.lastRequest<Campaign_AwardRequest>();
    EXPECT_EQ(claim.campaignId, kBoardEvent);
    EXPECT_EQ(claim.tierKey, 1);
    EXPECT_EQ(player().currency, premium + 500);
    settle();
    robot.screenshot("event_claimed");
    EXPECT_TRUE(robot.sees(Target(strings::fantastic_receive).in(Target::of<SkyListLayer>())));

    // The button stays tappable after the claim but only gives a message; the count of 1 shows
    // that no second claim went out.
    robot.tap(Target(strings::fantastic_receive).in(Target::of<SkyListLayer>())).waitFor(strings::fantastic_DES1);
    EXPECT_EQ(server.requests<Campaign_AwardRequest>().size(), 1);
    openTab("战力榜");
    EXPECT_FALSE(robot.sees(Target(strings::fantastic_receive).in(Target::of<SkyListLayer>())))
        << "a board without an event has no claim";
    EXPECT_FALSE(robot.sees(Target::of<QPanelText>().in(Target::of<SkyListLayer>()))) << "nor an empty strip";
    openTab("等级榜");
    EXPECT_TRUE(robot.sees(Target::containing("冲榜大礼"))) << "and its own board shows its event again";

    // A state beyond the table: a claim's leaves the look as it was, a board's looks not yet earned; neither claims.
    server.push(Campaign_AwardResponse{.state = static_cast<PrizeState>(7)});
    robot.wait(0.3);
    EXPECT_TRUE(robot.sees(Target(strings::fantastic_receive).in(Target::of<SkyListLayer>())));
    robot.tap(Target(strings::fantastic_receive).in(Target::of<SkyListLayer>())).waitFor(strings::fantastic_DES2);
    // Goes from board 1 to its event and sets a state that the table of looks lacks. The window
    // picks it up when the board is shown again, hence the change of tab and back.
    campaignData().fantasticActive.at(campaignData().activitySkyList.at(1)).activityBtn = 7;
    openTab("战力榜");
    openTab("等级榜");
    robot.tap(Target(strings::fantastic_drawNo).in(Target::of<SkyListLayer>())).wait(0.3);
    EXPECT_EQ(server.requests<Campaign_AwardRequest>().size(), 1);
}

TEST_F(RankingsJourney, ATabBeyondTheListOpensTheFirstAndABareReplyKeepsTheTabs) {
    enterHub(veteran());
    open(route::Rankings{.tab = 30});
    settle();
    EXPECT_EQ(window().desId, 1);
    EXPECT_EQ(server.requests<RANKLIST_RanklistRequest>().size(), 1);
    EXPECT_TRUE(robot.sees("剑指苍穹"));

    // An answer without tab names is the tab asked for last, and lays out nothing else.
    const std::vector<std::string> tabs = rankingData().tpd->ranknames;
    const size_t rows = rankingData().mrd.size();
    ASSERT_GT(rows, 1);
    server.push(RANKLIST_RanklistResponse{.rows = {{.playerID = 9040, .viplevel = 1, .playername = "独行客"}}});
    settle();
    EXPECT_EQ(rankingData().tpd->ranknames, tabs);
    EXPECT_EQ(rankingData().mrd.front().playername, "独行客");
    EXPECT_EQ(rankingData().mrd.size(), 1) << "the rows sent are the whole board";
}

}  // namespace
}  // namespace velmoran
