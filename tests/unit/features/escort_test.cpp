#include "features/modes/escort/escort_strips.h"
#include "features/modes/escort/sky_xun_bao.h"
#include "support/toolkit_test.h"
#include "ui/text.h"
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

using EscortStrips = ToolkitTest;

TEST_F(EscortStrips, TheNewsKeepsInsideItsStripHoweverNarrowTheScreen) {
    const std::vector<std::string> news(4, "凌云子劫走了烟雨江南的喜宝，抢得1748铜钱");
    for (const float width : {378.0F, 316.0F, 200.0F}) {
        QWidget& strip = scene().add<QWidget>(width, kEscortStripHeight).get();
        drawNewsLines(strip, news);
        int lines = 0;
        for (const Owned<Node>& child : strip.children()) {
            if (!dynamic_cast<QText*>(child.get())) continue;
            ++lines;
            EXPECT_GE(child->bottom(), 0) << width;
            EXPECT_LE(child->right(), width) << width;
        }
        EXPECT_GE(lines, 2) << width << ": the newest lines are there";
        strip.removeFromParent();
    }
}

}  // namespace
}  // namespace velmoran
