/*
 * Checks the workshop's rules as plain functions of their arguments: prices, cool-down limits,
 * last levels, results to show, and the layout of items and pages. Most tests are tables whose
 * rows sit on both sides of a limit, so a changed comparison shows up at once.
 */
#include <gmock/gmock.h>

#include "features/growth/workshop/workshop_rules.h"

namespace velmoran {
namespace {

using namespace workshop;

TEST(Workshop, PayingOffTheCoolDownCostsItsStartedMinutesAtTheirPrice) {
    struct Row {
        int64_t rest;
        int32_t payCost;
        int64_t price;
    };
    // The prices fit (|rest| + 59) * payCost / 6000, cut to a whole number only at the end. So 659
    // at 200 gives 718 * 200 / 6000 = 23.9 and costs 23, while rounding to eleven minutes first
    // would give 22.
    for (const Row& row :
         std::vector<Row>{{600, 100, 10}, {601, 100, 11}, {0, 100, 0}, {659, 200, 23}, {-120, 100, 2}}) {
        EXPECT_EQ(payOffPrice(row.rest, row.payCost), row.price) << row.rest << " at " << row.payCost;
    }
}

TEST(Workshop, TenMinutesOfCoolDownOrAnyBelowNothingMustBePaidOffAndStaySo) {
    EXPECT_FALSE(mustPayOff(599, false));
    EXPECT_TRUE(mustPayOff(600, false));
    EXPECT_TRUE(mustPayOff(-1, false));
    // The flag says that paying off was already due: it then stays due even with 10 left, far
    // below the 600 that starts it.
    EXPECT_TRUE(mustPayOff(10, true));
}

TEST(Workshop, AFailureShowsBelowTenMinutesOfCoolDownEitherWayOrWhileThePieceMayGoHigher) {
    struct Row {
        int32_t coolDown;
        bool mayGoOn;
        bool shows;
    };
    // Without the flag only the distance from zero counts: -300 shows and -600 doesn't. With it,
    // even 900 shows.
    for (const Row& row : std::vector<Row>{{-300, false, true},
                                           {599, false, true},
                                           {600, false, false},
                                           {900, false, false},
                                           {-600, false, false},
                                           {900, true, true}}) {
        EXPECT_EQ(showsFailure(row.coolDown, row.mayGoOn), row.shows) << row.coolDown << " " << row.mayGoOn;
    }
}

TEST(Workshop, BluePiecesEndAtThirtyAndOthersAtNinety) {
    EXPECT_TRUE(isAtLastLevel({.level = 30, .quality = 3}));
    EXPECT_FALSE(isAtLastLevel({.level = 29, .quality = 3}));
    EXPECT_FALSE(isAtLastLevel({.level = 30, .quality = 4}));
    EXPECT_TRUE(isAtLastLevel({.level = 90, .quality = 5}));
}

TEST(Workshop, EachGainShowsItsOwnResult) {
    using enum EnhanceResult;
    // A gain of 5 counts as double, not as something higher, and only exactly -1 is a failure; -2
    // shows nothing.
    const std::vector<std::pair<int, EnhanceResult>> rows{{3, SuccessX3}, {2, SuccessX2}, {5, SuccessX2}, {1, Success},
                                                          {-1, Failure},  {0, None},      {-2, None}};
    for (const auto& [gain, result] : rows) EXPECT_EQ(resultOf(gain), result) << gain;
}

TEST(Workshop, CompoundItemsStandOnAHalfCircleFromTheRightEndOverTheTop) {
    // The places come from angles in floating point, so exact equality would fail on rounding
    // alone.
    const auto near = [](Point a, Point b) { return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f; };
    EXPECT_TRUE(near(materialPlace(1, 1, 150), {150, 0}));
    EXPECT_TRUE(near(materialPlace(1, 2, 150), {150, 0}));
    EXPECT_TRUE(near(materialPlace(2, 2, 150), {-150, 0}));
    EXPECT_TRUE(near(materialPlace(3, 5, 100), {0, 100}));
    // Five items divide the half circle into four steps of 45 degrees, so the second stands at 45.
    // A lone item has no step and stays at the right end.
    EXPECT_TRUE(near(materialPlace(2, 5, 100), {70.7107f, 70.7107f}));
}

TEST(Workshop, TheGemBagAlwaysHasACellToSpare) {
    EXPECT_EQ(gemBagPages(0), 1);
    // A page has 12 cells: 11 gems leave one free, while 12 fill the page and call for a second.
    EXPECT_EQ(gemBagPages(11), 1);
    EXPECT_EQ(gemBagPages(12), 2);
    EXPECT_EQ(gemBagPages(13), 2);
}

TEST(Workshop, ASynthesisCostsByTheLevelMadeAndTheCountAndKnowsNoLevelAboveNine) {
    EXPECT_EQ(synthesisCost(1, 1), 4000);
    // Level 2 costs 10000 for each piece, three times over. Levels outside 1 to 9 have no price,
    // which differs from a price of 0.
    EXPECT_EQ(synthesisCost(2, 3), 30000);
    EXPECT_EQ(synthesisCost(9, 1), 2000000);
    EXPECT_EQ(synthesisCost(10, 1), std::nullopt);
    EXPECT_EQ(synthesisCost(0, 1), std::nullopt);
}

TEST(Workshop, MaterialSlotsShowTheChosenCountOrOneForEachGemBelowFive) {
    // Twelve gems: two sets, of which one is chosen.
    for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(slotCount(slot, 12, 1), 1) << slot;
    // With nothing chosen, the slots show all the whole sets of five: 12 / 5 = 2, and the two gems
    // left over don't count.
    for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(slotCount(slot, 12, 0), 2) << slot;
    // Three gems: the first three slots are lit.
    EXPECT_THAT((std::vector{slotCount(1, 3, 0), slotCount(3, 3, 0), slotCount(4, 3, 0), slotCount(5, 3, 0)}),
                testing::ElementsAre(1, 1, 0, 0));
}

}  // namespace
}  // namespace velmoran
