#include "features/modes/escort/sky_xun_bao.h"
#include "unit/model/model_test.h"

namespace velmoran {
namespace {

using Escort = ModelTest;

TEST_F(Escort, TheFirstBoardOfARunSeedsTheDiceWithTheClocksDigitsBackwards) {
    const std::pair<int64_t, uint64_t> rows[] = {{1767225600, 65227671}, {120, 21}, {7, 7}, {0, 0}, {-5, 0}};
    for (const auto& [seconds, seed] : rows) EXPECT_EQ(boardSeed(seconds), seed) << seconds;

    run.clock.set(1767225600);
    run.random = Random(1);
    seedBoardDice();
    Random expected(65227671);
    EXPECT_EQ(run.random.next(), expected.next());
    run.clock.advance(3600);
    seedBoardDice();
    EXPECT_EQ(run.random.next(), expected.next()) << "once a run";
}

}  // namespace
}  // namespace velmoran
