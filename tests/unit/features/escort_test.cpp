/*
 * Checks how the board dice are seeded from the clock, and how the escort news is laid out in its
 * strip. The first part compares random draws with a generator of known seed; the second inspects
 * the nodes drawn into a real widget.
 */
#include "engine/clip_node.h"
#include "features/modes/escort/escort_strips.h"
#include "features/modes/escort/sky_xun_bao.h"
#include "support/toolkit_test.h"
#include "ui/text.h"
#include "unit/model/model_test.h"

namespace velmoran {
namespace {

using Escort = ModelTest;

TEST_F(Escort, TheFirstBoardOfARunSeedsTheDiceWithTheClocksDigitsBackwards) {
    // Reversing 1767225600 gives 0065227671, whose leading zeros vanish in the number. A time
    // below zero gives seed 0.
    const std::pair<int64_t, uint64_t> rows[] = {{1767225600, 65227671}, {120, 21}, {7, 7}, {0, 0}, {-5, 0}};
    for (const auto& [seconds, seed] : rows) EXPECT_EQ(boardSeed(seconds), seed) << seconds;

    run.clock.set(1767225600);
    run.random = Random(1);
    seedBoardDice();
    Random expected(65227671);
    EXPECT_EQ(run.random.next(), expected.next());
    // The clock now reads differently, so a second seeding would break the match with the expected
    // generator's next draw.
    run.clock.advance(3600);
    seedBoardDice();
    EXPECT_EQ(run.random.next(), expected.next()) << "once a run";
}

using EscortStrips = ToolkitTest;

TEST_F(EscortStrips, TheNewsIsCutAtItsStripHoweverNarrowTheScreenAndTheNewestAlwaysShows) {
    const std::string line = "凌云子劫走了烟雨江南的喜宝，抢得1748铜钱";
    std::string tall;
    // Thirty copies in one entry make a newest line too tall for the strip.
    for (int times = 0; times < 30; ++times) tall += line;
    const std::vector<std::string> usual(4, line);
    const std::vector<std::string> tallNewest{line, line, tall};
    for (const float width : {378.0F, 316.0F, 200.0F}) {
        for (const auto* news : {&usual, &tallNewest}) {
            QWidget& strip = scene().add<QWidget>(width, kEscortStripHeight).get();
            drawNewsLines(strip, *news);
            ASSERT_EQ(strip.children().size(), 1u);
            const auto* area = dynamic_cast<const ClipNode*>(strip.children().front().get());
            ASSERT_TRUE(area) << "what hangs past the strip is cut";
            EXPECT_EQ(area->frame(), (Rect{{}, strip.size()}));
            int lines = 0;
            for (const Owned<Node>& child : area->children()) {
                if (!dynamic_cast<QText*>(child.get())) continue;
                ++lines;
                EXPECT_LT(child->bottom(), strip.h()) << width;
                EXPECT_LE(child->right(), width) << width;
            }
            // Several short lines must leave at least two in view, while the over-tall newest one
            // may stand alone.
            EXPECT_GE(lines, news == &usual ? 2 : 1) << width << ": the newest lines are there";
            strip.removeFromParent();
        }
    }
}

}  // namespace
}  // namespace velmoran
