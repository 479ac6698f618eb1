/*
 * Checks the arithmetic of the peach garden: which touches hit a field's diamond, what a speed-up
 * costs, and how the records of a reply fill the fields. None of it needs a scene or a running
 * game.
 */
#include <gtest/gtest.h>

#include "features/modes/peach_garden/farm_field.h"
#include "features/modes/peach_garden/pantao_block.h"

namespace velmoran {
namespace {

TEST(PeachGarden, OnlyTouchesInsideTheDiamondReachAField) {
    const Size size = Block::kGround.size;
    const float w = size.width;
    const float h = size.height;
    // The diamond joins the midpoints of the rectangle's sides. A point at a quarter of both width
    // and height lies exactly on an edge; the upper edges belong to the field and the lower ones
    // do not, so one unit higher is inside.
    const std::vector<std::pair<Point, bool>> touches{
        {{w / 2, h / 2}, true},
        {{2, 2}, false},  // the four corners of the rectangle
        {{w - 2, 2}, false},
        {{2, h - 2}, false},
        {{w - 2, h - 2}, false},
        {{w / 4, h * 3 / 4}, true},  // on the upper left edge
        {{w * 3 / 4, h * 3 / 4}, true},
        {{w * 3 / 4, h / 4}, false},  // on the lower right edge
        {{w / 4, h / 4}, false},
        {{w / 4, h / 4 + 1}, true},
        {{w / 2, h - 1}, true},
        {{w / 2, 0.5f}, true},
    };
    for (const auto& [point, inside] : touches) {
        EXPECT_EQ(Block::insideDiamond(point, size), inside) << point.x << ", " << point.y;
    }
}

TEST(PeachGarden, ASpeedUpCostsAShareOfEachWholeMinuteLeftAndOneMore) {
    // The rate is a percentage. 6000 seconds leave 99 whole minutes once the current second is set
    // aside; 20 percent of that is 19.8, cut to 19, plus one makes 20. The added one also keeps
    // the price at 1 when no time is left or the rate is 0.
    const std::vector<std::tuple<int32_t, int32_t, int32_t>> prices{
        {3600, 10, 6},  // 59 minutes, the second under way aside
        {60, 10, 1},   {61, 10, 1}, {121, 20, 1}, {6000, 20, 20}, {1, 10, 1}, {0, 10, 1}, {6000, 0, 1},
    };
    for (const auto& [seconds, rate, price] : prices) {
        EXPECT_EQ(speedUpPrice(seconds, rate), price) << seconds << " s at " << rate;
    }
}

TEST(PeachGarden, EachRecordTakesTheFieldOfItsIdAndNoOther) {
    // Ids 9 and -1 match no field and must be skipped, not written past the ends.
    FINCA_InitResponse reply;
    reply.farmFields = {
        {.id = 4, .type = FarmPlant::MoneyTree, .state = FarmFieldState::STATE_HADBUY, .cdtime = 30, .quality = 9},
        {.id = 9, .type = FarmPlant::PeachTree, .state = FarmFieldState::STATE_HADBUY},
        {.id = -1, .state = FarmFieldState::STATE_CANBUYBUTNOBUY},
        {.id = 0, .state = FarmFieldState::STATE_HADBUY_ADV},
        {.id = 1, .state = FarmFieldState::STATE_CANBUYBUTNOBUY},
        {.id = 2, .state = FarmFieldState(7)},
    };
    const FarmFields fields = fieldsOf(reply);
    EXPECT_TRUE(fields[0].candig) << "state 3 is owned";
    EXPECT_TRUE(fields[1].canbuy && !fields[1].candig);
    EXPECT_TRUE(fields[2].candig) << "any other state is owned";
    EXPECT_TRUE(fields[4].isplanted);
    EXPECT_EQ(fields[4].plantlevel, kSeedGrades - 1) << "a grade beyond the best shows the best";
    // The reply gives seconds and the field keeps milliseconds.
    EXPECT_EQ(fields[4].time, 30'000);
    for (size_t id : {3, 5, 6, 7, 8}) {
        EXPECT_EQ(fields[id].id, int8_t(id));
        EXPECT_FALSE(fields[id].isplanted || fields[id].canbuy || fields[id].candig) << "left out: locked " << id;
    }
}

}  // namespace
}  // namespace velmoran
