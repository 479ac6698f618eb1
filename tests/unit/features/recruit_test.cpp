/*
 * Checks which companion the recruit list focuses first and what terms a row shows. Both weigh a
 * row's price and level against the tokens held and the player's level, and a companion who left
 * the team is treated apart.
 */
#include <gtest/gtest.h>

#include "features/companions/recruit/recruit_terms.h"

namespace velmoran::recruit {
namespace {

RecruitableCompanion row(int8_t quality, JadeColor color, int32_t count, int32_t level, int32_t flag = 3) {
    return {.recruitFlag = flag, .quality = quality, .resType = color, .resCount = count, .companionLevel = level};
}

TEST(RecruitTerms, TheFirstFocusIsTheBestRowWithTermsMetAndTheLaterOnATie) {
    using enum JadeColor;
    // Purple and Orange are absent, which differs from holding 0: even a price of 0 Purple is not
    // met below.
    const Brands brands{{Green, 30}, {Blue, 5}};
    struct Case {
        const char* what;
        std::vector<RecruitableCompanion> rows;
        int focus;
    };
    // The focus is a row number counted from 1, so 0 is left for the empty list. The player's
    // level is 60, which makes 61 one too high.
    const Case cases[] = {
        {"the better quality", {row(1, Green, 10, 1), row(3, Green, 30, 1), row(2, Green, 5, 1)}, 2},
        {"the later of two equals", {row(2, Green, 10, 1), row(2, Green, 20, 1), row(1, Green, 1, 1)}, 2},
        {"tokens short", {row(1, Green, 10, 1), row(4, Blue, 6, 1)}, 1},
        {"level short", {row(1, Green, 10, 1), row(4, Green, 6, 61)}, 1},
        {"a colour never received", {row(0, Green, 10, 1), row(5, Purple, 0, 1)}, 1},
        {"none qualifies: the last", {row(1, Purple, 1, 1), row(2, Orange, 1, 1), row(1, Blue, 9, 1)}, 3},
        {"an empty list", {}, 0},
    };
    for (const Case& each : cases) EXPECT_EQ(initialFocus(each.rows, brands, 60), each.focus) << each.what;
}

TEST(RecruitTerms, OneWhoLeftIsCalledBackFreeButStillNeedsTheLevel) {
    const Brands none{{JadeColor::Green, 0}};
    // Level 20 is short of 30 and no token is held, yet the price of 40 drops to 0 and the plate
    // is enabled.
    const Terms rejoin = termsOf(row(2, JadeColor::Green, 40, 30, kRejoinFlag), none, 20);
    EXPECT_TRUE(rejoin.rejoin);
    EXPECT_TRUE(rejoin.plateEnabled);
    EXPECT_FALSE(rejoin.levelEnabled);
    EXPECT_EQ(rejoin.shownCount, 0);
    EXPECT_TRUE(rejoin.active());  // it looks ready, and a tap says what the level lacks

    // Only exactly these flags call back: one who is in the team again pays as any other.
    const int32_t recruited = kRejoinFlag | RECURIT_FLAG_RECRUITED;
    // Here the level is enough and only the 40 tokens are lacking, which alone makes the row
    // inactive.
    const Terms other = termsOf(row(2, JadeColor::Green, 40, 30, recruited), none, 40);
    EXPECT_FALSE(other.rejoin);
    EXPECT_FALSE(other.plateEnabled);
    EXPECT_EQ(other.shownCount, 40);
    EXPECT_FALSE(other.active());
}

}  // namespace
}  // namespace velmoran::recruit
