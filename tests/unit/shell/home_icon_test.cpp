/*
 * Checks the number badge and the animations of a home icon on a live scene, where the robot lets
 * time pass. What counts is the state after a stop: position, visibility and actions left over.
 */
#include "shell/widgets/home_icon.h"
#include "support/toolkit_test.h"

namespace velmoran {
namespace {

class HomeIconTest : public ToolkitTest {
protected:
    QHomeIcon& icon = scene().add<QHomeIcon>(Resource::RES_HOME_DAILYTASK, FUNCTION_DAILYTASK, [](QHomeIcon&) {}).get();
};

TEST_F(HomeIconTest, TheBadgeShowsOnlyANumberAboveZero) {
    QHomeIconNum& badge = *icon.num;
    // Ends with a shown number after hidden ones, so the badge must also come back.
    for (const auto& [number, shown] : {std::pair{12, true}, {0, false}, {-3, false}, {1, true}}) {
        badge.setNumber(number);
        EXPECT_EQ(badge.isVisible(), shown) << number;
        EXPECT_EQ(badge.num->isVisible(), shown) << number;
        if (shown) {
            EXPECT_EQ(badge.num->caption(), std::to_string(number));
        }
    }
}

TEST_F(HomeIconTest, ASecondBounceReplacesTheFirstAndOneStopEndsIt) {
    icon.num->setNumber(3);
    // The second bounce starts while the badge may be off its place, so it must not take that
    // point for the place of rest.
    const Point rest = icon.num->pos();
    icon.runEffect();
    robot.wait(0.4);
    icon.runEffect();
    robot.wait(0.4);
    icon.stopRunEffect();
    EXPECT_FALSE(icon.num->hasActions());
    EXPECT_EQ(icon.num->pos(), rest);
}

TEST_F(HomeIconTest, StoppingTheEffectPutsTheIconBackAndHidesTheBadge) {
    icon.num->setNumber(2);
    icon.stopEffect();
    EXPECT_TRUE(icon.num->isVisible());  // nothing ran, so nothing changes

    icon.playEffect();
    robot.wait(0.5);
    icon.stopNotify();
    EXPECT_FALSE(icon.playing());
    EXPECT_FALSE(icon.effect->isVisible());
    EXPECT_FALSE(icon.num->isVisible());
    EXPECT_FALSE(icon.button->hasActions());
}

}  // namespace
}  // namespace velmoran
