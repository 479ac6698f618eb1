/*
 * Checks that battle timings are read from the runtime's stored settings. Numbers and text that is
 * wholly a number replace a default, while other text leaves it as it was.
 */
#include <gtest/gtest.h>

#include "core/runtime.h"
#include "features/battle/battle_timing.h"
#include "model/model.h"
#include "support/temp_folder.h"

namespace velmoran {
namespace {

class BattleTimingTest : public testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the folder exists before the
    // runtime uses it and outlasts it.
    TempFolder folder;
    Runtime run{folder.path(), folder / "data"};
    Model model;
};

TEST_F(BattleTimingTest, StoredValuesReplaceTheDefaultsAndOnesThatAreNoNumberKeepThem) {
    run.settings.setNumber("MOVE_TIME", 0.2);
    run.settings.setString("LINE_TIME", "0.75");
    run.settings.setString("PARABOLA_TIME", "fast");
    run.settings.setString("EFFECT_SCALE", "1.5x");
    run.settings.setBool("SPEED_SCALE", true);
    BattleTiming& timing = battleTiming();
    timing.loadSettings();

    EXPECT_DOUBLE_EQ(timing.MOVE_TIME, 0.2);
    EXPECT_DOUBLE_EQ(timing.LINE_TIME, 0.75) << "a number stored as text";
    EXPECT_DOUBLE_EQ(timing.PARABOLA_TIME, 0.3);
    EXPECT_DOUBLE_EQ(timing.EFFECT_SCALE, 1);
    EXPECT_DOUBLE_EQ(timing.SPEED_SCALE, 1);
    EXPECT_DOUBLE_EQ(timing.BLOOD_TIME, 0.6) << "the start-up default, not the battle's own 0.4";
    timing.TIME_SCALE = 0.5;
    // The scale multiplies the duration: 0.2 at 0.5 gives 0.1.
    EXPECT_DOUBLE_EQ(timing.scaled(timing.MOVE_TIME), 0.1);
}

}  // namespace
}  // namespace velmoran
