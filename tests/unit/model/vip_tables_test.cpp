/*
 * Covers the lookups by VIP level, the counters and states that the server syncs, and the progress
 * toward the next level. The tests write rows straight into the shared tables from vipTables() and
 * gameFunction(), set the player's level, and then ask. A lookup without a match gives null, zero
 * or a zeroed counter, depending on the call.
 */
#include "model/game_function.h"
#include "model/vip_tables.h"
#include "unit/model/model_test.h"

namespace velmoran {
namespace {

using Privileges = ModelTest;

// Turns a missing entry into -1, so that a row can expect "none" as a plain number.
int levelOf(const VIPLevelInfo* entry) {
    return entry ? entry->vipLevel : -1;
}

TEST_F(Privileges, AnAllowanceIsFoundAtBelowOrAboveThePlayersLevel) {
    constexpr VipId id = VIP_ID_ARENA_TIME;
    VipTables& vip = vipTables();
    // Entries follow the paid counts at 1, 5 and 7. The free count at 30 makes none, as level 12
    // finds no next entry, and level 5, without a free count, gets 0.
    vip.vipSettings[id] = VIPSetting({.freeCounts = {{1, 10}, {30, 99}}, .payCounts = {{1, 2}, {5, 4}, {7, 4}}});

    // At level 3 no entry matches exactly, 1 is the last one reached and 5 is the next.
    const std::array<int, 4> exactReachedNext[] = {{0, -1, -1, 1}, {1, 1, 1, 5}, {3, -1, 1, 5}, {12, -1, 7, -1}};
    for (const auto& [level, exact, reached, next] : exactReachedNext) {
        player().updateVipLevel(level);
        EXPECT_EQ(levelOf(vip.getPlayerVipInfo(id)), exact) << level;
        EXPECT_EQ(levelOf(vip.getNowVipInfo(id)), reached) << level;
        EXPECT_EQ(levelOf(vip.getNextVipInfo(id)), next) << level;
    }
    EXPECT_EQ(*vip.findVipLevelInfo(id, 1), (VIPLevelInfo{1, 10, 2}));
    EXPECT_EQ(*vip.findVipLevelInfo(id, 5), (VIPLevelInfo{5, 0, 4}));
    // Levels 5 and 7 both pay 4 and the lower one is returned. The count must match exactly: 3
    // gives 0, although 4 would cover it.
    EXPECT_EQ(vip.getVipLevel(id, 4), 5);
    EXPECT_EQ(vip.getVipLevel(id, 3), 0);
    EXPECT_EQ(vip.getNowVipInfo(VIP_ID_PK), nullptr);
}

TEST_F(Privileges, AUseCostsWhatItsTierSays) {
    // Both ends of a tier belong to it: uses 1 to 3 cost 10 and uses 4 to 10 cost 20. Uses 0 and
    // 11 lie outside and cost nothing.
    vipTables().vipDataIos[VIP_ID_FARM_EXTEND] = {{1, 3, "", 10}, {4, 10, "", 20}};
    for (const auto& [use, price] : {std::pair(0, 0), {3, 10}, {4, 20}, {11, 0}}) {
        EXPECT_EQ(vipTables().getVipCost(VIP_ID_FARM_EXTEND, use), price) << use;
    }
    EXPECT_EQ(vipTables().getVipCost(VIP_ID_PK, 1), 0);
}

TEST_F(Privileges, ASyncChangesOnlyCountersThatThePlayerHas) {
    // The full list creates the counter; the single syncs after it may only update one that
    // exists, so the one for VIP_ID_PK adds no entry.
    receive(USER_SyncPlayerVIPLevelInfo{{{VIP_ID_MONEYTREE, 1, 2, 3}}});
    receive(USER_SyncVIPInfo{{VIP_ID_MONEYTREE, 0, 1, 6}});
    receive(USER_SyncVIPInfo{{VIP_ID_PK, 9, 9, 9}});

    EXPECT_THAT(vipTables().vipInfos, ElementsAre(testing::FieldsAre(VIP_ID_MONEYTREE, 0, 1, 6)));
    // Counters that the player lacks count as none left.
    EXPECT_THAT(vipTables().countersOf(VIP_ID_PK), testing::FieldsAre(VIP_ID_PK, 0, 0, 0));
}

using HubFunctions = ModelTest;

TEST_F(Privileges, TheProgressFillsTowardTheNextLevelAndIsFullWithoutOne) {
    VipTables& vip = vipTables();
    // The target is the min of the level after the player's own. At level 6 that is 20000, so
    // 15000 fills 0.75 and leaves 5000.
    vip.vipLevels[7] = {.level = 7, .min = 20000};
    vip.vipLevels[8] = {.level = 8, .min = 0};
    struct Row {
        int level;
        int64_t total;
        double share;
        std::string_view text;
        int64_t needed;
    };
    // Past the target the share stops at 1 and the need at 0, not -5000. A target of 0 must count
    // as full without a division by it, and at the top the text has no slash.
    const Row rows[] = {
        {6, 15000, 0.75, "15000/20000", 5000},
        {6, 25000, 1, "25000/20000", 0},
        {7, 25000, 1, "25000/0", 0},  // a level that asks for nothing
        {8, 25000, 1, "25000", 0},    // the top
    };
    for (const Row& row : rows) {
        player().updateVipLevel(row.level);
        player().totalCharge = row.total;
        const VipProgress progress = vipProgress();
        EXPECT_DOUBLE_EQ(progress.share, row.share) << row.level;
        EXPECT_EQ(progress.text, row.text) << row.level;
        EXPECT_EQ(progress.needed, row.needed) << row.level;
    }
}

TEST_F(HubFunctions, OnlyAnOpenedFunctionShowsTheStateOfTheLastSync) {
    gameFunction().openFunction(FUNCTION_ZHENXING);
    gameFunction().openFunction(FUNCTION_TASK);
    receive(USER_SyncStatusOfAll{{{FUNCTION_TASK, 1}}});
    // Each sync replaces the whole list, so FUNCTION_TASK, missing here, falls back to 0.
    // FUNCTION_BANGHUI was never opened: its state is kept but shows only through
    // getBuildStateWithoutOpen.
    receive(USER_SyncStatusOfAll{{{FUNCTION_ZHENXING, 1}, {FUNCTION_BANGHUI, 1}}});

    EXPECT_EQ(gameFunction().getBuildState(FUNCTION_TASK), 0);
    EXPECT_EQ(gameFunction().getBuildState(FUNCTION_ZHENXING), 1);
    EXPECT_EQ(gameFunction().getBuildState(FUNCTION_BANGHUI), 0);
    EXPECT_EQ(gameFunction().getBuildStateWithoutOpen(FUNCTION_BANGHUI), 1);
}

}  // namespace
}  // namespace velmoran
