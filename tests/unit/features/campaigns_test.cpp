/*
 * Runs the lottery wheel tick by tick, and hands built replies and raw bytes to the campaign page,
 * the wire decoder and the event list, then compares what each holds. In the wheel tests the seed
 * is also the winning cell and fixes the whole run, so no reply is needed. The page tests load a
 * reply first and ask for rows afterwards, because rows reach their prizes through lists shared by
 * key. The wire tests spell out their bytes, which pins field order and counts.
 */
#include <gtest/gtest.h>

#include "features/rewards/campaigns/campaign_data.h"
#include "features/rewards/campaigns/lottery_wheel.h"
#include "protocol/lottery.h"
#include "support/hex.h"

namespace velmoran {
namespace {

TEST(WheelRun, StopsOnTheWinningCellAtItsTickAfterSpeedingUpAndSlowingDown) {
    // Cell 1 wins after 80 advances, five rounds of the 16 cells, and each cell further on adds
    // one advance at the fastest step of 2 ticks. Seed 16 therefore takes 80 + 15 = 95 advances
    // and stops at tick 421 + 15 * 2 = 451.
    const struct {
        int seed;
        int stopTick;
        int advances;
    } cases[] = {{1, 421, 80}, {2, 423, 81}, {7, 433, 86}, {16, 451, 95}};
    for (const auto& [seed, stopTick, advances] : cases) {
        WheelRun run{.seed = seed};
        std::vector<int> lit;
        std::vector<int> times;
        int fastest = WheelRun::kFirstStep;
        WheelRun::Advance advance;
        // The advance that stops the wheel ends the loop before it is recorded, so lit lacks the
        // winning cell and the count below adds 1 for it.
        while (!(advance = run.tick()).stopped) {
            if (advance.moved) {
                lit.push_back(advance.cell);
                times.push_back(advance.time);
            }
            fastest = std::min(fastest, run.step);
            // Ends the test if the wheel never stops, which would otherwise loop for ever; the
            // longest run here stops at tick 451.
            ASSERT_LT(run.refreshTime, 1000) << seed;
        }
        EXPECT_EQ(run.refreshTime, stopTick) << seed;
        EXPECT_EQ(int(lit.size()) + 1, advances) << seed;
        EXPECT_EQ(advance.cell, seed);
        EXPECT_EQ(run.step, WheelRun::kFirstStep) << "the last advance is at the slowest step";
        EXPECT_EQ(fastest, 2);
        // Clockwise from the second cell, and 16 is followed by 1.
        EXPECT_EQ(std::vector(lit.begin(), lit.begin() + 3), (std::vector{2, 3, 4}));
        // The trail goes by the tick of each advance: 20, then 18 and 16 ticks later.
        EXPECT_EQ(std::vector(times.begin(), times.begin() + 3), (std::vector{20, 38, 54}));
        // The first 16 is the fifteenth cell lit, long before the end of even the shortest run, so
        // the element after it exists.
        const auto sixteen = std::ranges::find(lit, 16);
        ASSERT_NE(sixteen, lit.end());
        EXPECT_EQ(*(sixteen + 1), 1);
    }
}

TEST(WheelRun, TheTrailFollowsOnlyWhileTheRingIsFast) {
    // Flattens a trail to pairs of cell and opacity, head first, so that one comparison covers the
    // cells, their order, their fading and the length.
    const auto cells = [](int cell, int tick, int seed) {
        std::vector<std::pair<int, int>> lit;
        for (const WheelTrail& one : trailOf(cell, tick, seed)) lit.emplace_back(one.cell, one.opacity);
        return lit;
    };
    using Lit = std::vector<std::pair<int, int>>;
    EXPECT_EQ(cells(5, 30, 3), (Lit{{5, 255}}));
    EXPECT_EQ(cells(5, 100, 3), (Lit{{5, 255}, {4, 200}}));
    // The trail runs backwards round the ring, so behind cell 2 come 1 and then 16.
    EXPECT_EQ(cells(2, 150, 3), (Lit{{2, 255}, {1, 200}, {16, 150}}));
    EXPECT_EQ(cells(1, 150, 3), (Lit{{1, 255}, {16, 200}, {15, 150}}));
    EXPECT_EQ(cells(9, 350, 16), (Lit{{9, 255}, {8, 200}}));
    // At the stop only the winner is lit.
    EXPECT_EQ(cells(7, 0, 7), (Lit{{7, 255}}));
}

// Builds a tier holding only the given items and fates, with none of its one time used.
CampaignTier tier(CampaignPage kind, int32_t key, std::vector<ItemRecord> items, std::vector<Fate> fates = {}) {
    return {.kind = kind, .key = key, .prizes = {std::move(items), std::move(fates), {}}, .times = 0, .allTimes = 1};
}

TEST(ActivityJoinData, TiersGoByKindTheFirstKindNamesThePageAndSharedKeysShareTheirPrizes) {
    const ItemRecord peach{.name = "蟠桃"};
    const ItemRecord purse{.name = "钱袋"};
    const Fate lamp{.name = "莲花灯"};
    Campaign_OpenUIResponse reply{
        .campaignId = 7,
        .tiers = {tier(CampaignPage::Level, 30, {peach}), tier(CampaignPage::LoginDays, 2, {purse}),
                  tier(CampaignPage::Level, 30, {}, {lamp}), tier(CampaignPage(9), 45, {peach})},
        .rankListState = 3};
    ActivityJoinData page;
    page.loadPrizeInfo(reply);
    EXPECT_EQ(page.id, 7);
    // The size counts the tiers of the reply, including the one whose kind makes no row.
    EXPECT_EQ(page.size, 4);
    EXPECT_EQ(page.rankListState, 3);
    // A Level tier comes first in the reply, so the page's type does not follow the order of
    // arrival.
    EXPECT_EQ(page.type, CampaignPage::LoginDays);
    const std::vector<PrizeItemData>& levels = page.tiersOf(CampaignPage::Level);
    ASSERT_EQ(levels.size(), 2);
    EXPECT_EQ(page.tiersOf(CampaignPage::LoginDays).size(), 1);
    // A kind outside the five keeps its prizes but makes no row.
    EXPECT_EQ(page.allDataItem.at(45).size(), 1);
    // The key's lists hold both tiers' prizes, and each row shows the kinds that it counts.
    EXPECT_EQ(page.allDataItem.at(30).size(), 1);
    EXPECT_EQ(page.allDataFate.at(30).size(), 1);
    EXPECT_EQ(levels[0].prizeIndex, 1);
    // Both rows have key 30 and share its lists, yet the first shows only the item and the second
    // only the fate, as each tier brought just that kind.
    ASSERT_EQ(page.prizesOf(levels[0]).size(), 1);
    EXPECT_NE(page.prizesOf(levels[0]).front().item(), nullptr);
    ASSERT_EQ(page.prizesOf(levels[1]).size(), 1);
    EXPECT_NE(page.prizesOf(levels[1]).front().fate(), nullptr);

    // Loading again on the same page must also drop the Level rows of the first reply.
    reply.tiers = {tier(CampaignPage(0), 1, {peach})};
    page.loadPrizeInfo(reply);
    EXPECT_EQ(page.type, CampaignPage::None);
    EXPECT_TRUE(page.tiersOf(CampaignPage::Level).empty());
}

TEST(ActivityJoinData, AnExchangeRowShowsItsRewardBeforeItsCosts) {
    CampaignExchange row{.index = 5, .rewardKind = CampaignExchange::Fate, .times = 1, .allTimes = 3};
    row.costs.items = {ItemRecord{.name = "蟠桃"}, ItemRecord{.name = "元神丹"}};
    row.rewards.fates = {Fate{.name = "旧灯"}, Fate{.name = "莲花灯"}};
    // Kind 7 with no records at all: the row is kept, but it has nothing to show.
    CampaignExchange bare{.index = 6, .rewardKind = 7};
    ActivityJoinData page;
    page.loadPrizeInfoExchange({.campaignId = 2, .exchanges = {row, bare}});
    ASSERT_EQ(page.exchangeData.size(), 2);
    EXPECT_EQ(page.exchangeData[0].prizeData, 5);
    // Rows count from 1 here, while exchangeData is indexed from 0. The three records are one
    // reward and two costs; the earlier reward fate is left out.
    const std::vector<Prize> records = page.recordsOfRow(1);
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[0].name(), "莲花灯");  // the last record of the reward
    EXPECT_EQ(records[1].name(), "蟠桃");
    EXPECT_TRUE(page.recordsOfRow(2).empty());
}

TEST(CampaignWire, AnExchangeOfAnUnknownRewardKindReadsOnlyItsCount) {
    // Index 1, no costs, reward kind 9 with a count of 2 but no records, then the times and the state.
    const auto exchange =
        decode<CampaignExchange>(hex("00000001 00 00 00 00000009 02 00000000 00000003 00000000"), "x");
    // If the reader tried to read two records for kind 9, it would eat into the times, and
    // allTimes would not come out as 3.
    ASSERT_TRUE(exchange);
    EXPECT_EQ(exchange->allTimes, 3);
    EXPECT_TRUE(exchange->rewards.items.empty());
}

TEST(CampaignWire, TheWheelsPrizesTravelWithOneEntryMoreThanTheirCount) {
    // Code 0, an empty message, price 20, a count of 1, and two entries: one without an item, one with none either.
    const Bytes two = hex("00000000 00000000 00000014 0001  00000005 00000000 00  00000005 00000000 00");
    const auto reply = decode<SLOT_ItemsResponse>(two, "slot");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->entries.size(), 2);
    EXPECT_FALSE(reply->entries[0].item);
    // A count of 0 still brings one entry.
    const auto one = decode<SLOT_ItemsResponse>(hex("00000001 00000000 00000014 0000  00000005 00000000 00"), "slot");
    ASSERT_TRUE(one);
    EXPECT_EQ(one->entries.size(), 1);
    // A code other than 0 does not keep the entries from being read.
    EXPECT_EQ(one->code, 1);
}

TEST(CampaignData, AnEmptyListKeepsTheEventsAndOnlyBoardsOneToTwentyAreIndexed) {
    CampaignData data;
    data.takeList({{.id = 1, .activitySoleIdentify = 3, .lingQu = 2},
                   {.id = 2, .activitySoleIdentify = 21},
                   {.id = 3, .activitySoleIdentify = 0, .lingQu = 1},
                   {.id = 4, .activitySoleIdentify = 3}});
    // The second, empty list must not clear the four events of the first.
    data.takeList({});
    EXPECT_EQ(data.fantasticActive.size(), 4);
    // Boards 21 and 0 are out of range and the two events on board 3 share one entry, which leaves
    // one.
    EXPECT_EQ(data.activitySkyList.size(), 1);
    EXPECT_EQ(data.boardEntry(3)->id, 4);  // the later of two on one board
    EXPECT_EQ(data.boardEntry(21), nullptr);
    // The sum of lingQu, 2 + 1; the event on board 0 counts although it is not indexed.
    EXPECT_EQ(data.claimableCount(), 3);
}

}  // namespace
}  // namespace velmoran
