/*
 * Checks the arena's display helpers and how its data is built from a reply made of parallel
 * lists, one list for each property of an opponent. Uneven or out-of-range input is brought to
 * something that can be shown instead of being refused.
 */
#include <gtest/gtest.h>

#include "content/resource.h"
#include "features/modes/arena/arena_data.h"

namespace velmoran {
namespace {

TEST(Arena, TheCoolDownReadsAsMinutesAndSecondsWithoutLeadingZeros) {
    // 125 seconds are 2 minutes and 5 seconds, without padding; a negative time is shown as zero.
    const std::pair<int32_t, std::string_view> shown[] = {{125, "2:5"}, {60, "1:0"}, {0, "0:0"}, {-1, "0:0"}};
    for (const auto& [seconds, text] : shown) EXPECT_EQ(coolDownText(seconds), text) << seconds;
}

TEST(Arena, FiguresAreChosenBySexAndJobAndOddJobsTakeTheNearest) {
    using namespace Resource;
    // Comparing as string_view compares the text of the paths, not their addresses.
    EXPECT_EQ(arenaFigure(ArenaFigure::Gold, 1, 1), std::string_view(RES_DOUSHEN_GOLD_WUSHENNAN));
    EXPECT_EQ(arenaFigure(ArenaFigure::Gold, 0, 2), std::string_view(RES_DOUSHEN_GOLD_DOUHUANGNV));
    EXPECT_EQ(arenaFigure(ArenaFigure::Crush, 1, 7), std::string_view(RES_DOUSHEN_ARM_TIANSHINAN));
    EXPECT_EQ(arenaFigure(ArenaFigure::Crush, 0, 0), std::string_view(RES_DOUSHEN_ARM_WUSHENNV));
}

TEST(Arena, TheOpponentsStopAtTheShortestOfTheirLists) {
    // The levels have two entries and the other lists three, so the third opponent is dropped.
    BATTLE_RankListArenaResponse reply{.ids = {1, 2, 3},
                                       .sex = {1, 0, 1},
                                       .level = {10, 20},
                                       .jobId = {1, 2, 3},
                                       .rank = {4, 5, 6},
                                       .winRate = {1, 2, 3},
                                       .name = {"甲", "乙", "丙"},
                                       .nameColor = {0, 1, 0}};
    DoushenData data;
    data.load(reply);
    ASSERT_EQ(data.playerNum(), 2);
    EXPECT_EQ(data.opponents[1].name, "乙");
    EXPECT_EQ(data.opponents[1].nameColor, 1);
}

}  // namespace
}  // namespace velmoran
