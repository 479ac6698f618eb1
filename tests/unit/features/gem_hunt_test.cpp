/*
 * Feeds gem hunt replies and VIP settings into the shared model and reads back positions,
 * multipliers and who may pick. Gems and tiers are looked up by positions that count from 1, and a
 * position with nothing in it gives an empty record instead of failing.
 */
#include "features/modes/gem_hunt/gem_seek_data.h"
#include "model/vip_tables.h"
#include "unit/model/model_test.h"

namespace velmoran {
namespace {

using GemHunt = ModelTest;

TEST_F(GemHunt, ShorterListsOverwriteByPositionAndKeepTheRest) {
    receive(GEM_GamingOpenResponse{.gems = {{1, 11, ATTR_GEMSTONE_HP, 1}, {2, 12, ATTR_GEMSTONE_MAGIC, 2}},
                                   .tiers = {{1, 0, 0}, {2, 0, 0}, {5, 3, 4}}});
    // This reply has one gem and one tier, so only position 1 of each list changes. Gem 2 and tier
    // 3 must still show the first reply's values.
    receive(GEM_GamingOpenResponse{.gems = {{7, 17, ATTR_GEMSTONE_STRIKE, 3}}, .tiers = {{3, 0, 0}}, .initResult = -1});
    const GemSeekData& data = gemSeekData();
    EXPECT_EQ(data.gemAt(1).id, 7);
    EXPECT_EQ(data.gemAt(2).type, ATTR_GEMSTONE_MAGIC);
    EXPECT_EQ(data.gemAt(6).id, 0) << "never sent";
    EXPECT_EQ(data.gemAt(0).id, 0);
    EXPECT_EQ(data.gemCaption(2), "法防宝石");
    EXPECT_EQ(data.gemCaption(6), "0") << "a position without a gem";
    EXPECT_EQ(data.tierAt(1).multiple, 3);
    EXPECT_EQ(data.tierAt(3).openLv, 4);
    EXPECT_TRUE(data.findPending());
    EXPECT_EQ(data.gemSeekTimes, 0) << "only the token reply tells the uses left";
}

TEST_F(GemHunt, TheTargetIsTheFirstTierOfItsMultiplierAndNoneReadsAsNoTier) {
    GemSeekData& data = gemSeekData();
    // Two tiers share multiplier 2. A target of 2 must pick position 2 with VIP level 1, not
    // position 3 with level 3.
    data.gemMulInfo = {{1, 0, 0}, {2, 0, 1}, {2, 0, 3}, {5, 0, 6}};
    const std::tuple<int32_t, int32_t, int, int, bool> rows[] = {
        // current, target, target's position, VIP level it needs, at the last tier
        {1, 2, 2, 1, false},
        {2, 5, 4, 6, false},
        {5, 7, 0, 0, true},
    };
    for (const auto& [current, target, position, level, last] : rows) {
        data.multiple.multipleCur = current;
        data.multiple.multipleDst = target;
        EXPECT_EQ(data.getDstGemMulIndex(), position) << target;
        EXPECT_EQ(data.getMulCurOpenLv(), level) << target;
        EXPECT_EQ(data.isGemMulMaxRate(), last) << current;
    }
    EXPECT_EQ(getGemName(ATTR_GEMSTONE_POWER), "武防宝石");
    EXPECT_EQ(getGemName(GemKind(0)), "先攻宝石");
}

TEST_F(GemHunt, TheEntryAtOrBelowThePlayersVipLevelDecidesWhoPicks) {
    EXPECT_EQ(getVIPState(), SeekVipState::NONE) << "no entry";
    // Levels 4, 6 and 10 have no entry and use the nearest one below: 0, 5 and 9. The pay count of
    // that entry then decides: 0 is visible, 1 open, -1 hidden, and 4 gives no state at all.
    vipTables().vipSettings[VIP_ID_GEM_SEEK].levelInfo[0] = {.vipLevel = 0, .payCount = 0};
    vipTables().vipSettings[VIP_ID_GEM_SEEK].levelInfo[5] = {.vipLevel = 5, .payCount = 1};
    vipTables().vipSettings[VIP_ID_GEM_SEEK].levelInfo[8] = {.vipLevel = 8, .payCount = -1};
    vipTables().vipSettings[VIP_ID_GEM_SEEK].levelInfo[9] = {.vipLevel = 9, .payCount = 4};
    const std::pair<int, SeekVipState> rows[] = {{0, SeekVipState::SEEK_VIP_VISIBEL},
                                                 {4, SeekVipState::SEEK_VIP_VISIBEL},
                                                 {6, SeekVipState::SEEK_VIP_OPEN},
                                                 {8, SeekVipState::SEEK_VIP_UNVISIBEL},
                                                 {10, SeekVipState::NONE}};
    for (const auto& [level, state] : rows) {
        // The state is worked out from the current level at each call, so the settings need no
        // reload between rows.
        player().updateVipLevel(level);
        EXPECT_EQ(getVIPState(), state) << level;
    }
}

}  // namespace
}  // namespace velmoran
