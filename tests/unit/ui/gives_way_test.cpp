/*
 * Opens and closes windows over a screen and checks when its title and back button are hidden. On
 * the scenery fixture they hide while at least one window stands and return with the last one's
 * removal. At the design's own shape they stay.
 */
#include "support/scenery_test.h"
#include "ui/gives_way.h"
#include "ui/title_plate.h"
#include "ui/window.h"

namespace velmoran {
namespace {

using GivesWayTest = SceneryTest;

TEST_F(GivesWayTest, AScreensChromeHidesUntilTheLastWindowGoesAndWhatTheScreenHidStaysHidden) {
    QFunctionTitle& title = screen->add<QFunctionTitle>("帮派").get();
    QButtonBackToSky& way = screen->add<QButtonBackToSky>().get();
    // An ordinary button does not hide by itself, so the behaviour is added to it. It is then
    // hidden by the screen, before a window opens.
    QButton& spare = screen->add<QButtonGreen>("说明").at(400, 500);
    spare.add<GivesWayToWindows>();
    spare.setVisible(false);

    QWindow& first = screen->add<QWindow>("帮派信息").get();
    QWindow& second = screen->add<QWindow>("帮派仓库").get();
    // Negating the "or" demands that both are hidden; with "and", one left visible would pass.
    EXPECT_FALSE(title.isVisible() || way.isVisible());
    first.removeFromParent();
    EXPECT_FALSE(title.isVisible() || way.isVisible()) << "one window still stands over the screen";
    second.removeFromParent();
    EXPECT_TRUE(title.isVisible() && way.isVisible());
    EXPECT_FALSE(spare.isVisible()) << "the screen had hidden it for reasons of its own";

    // What comes on the stage under a window hides at once.
    QWindow& third = screen->add<QWindow>("任务").get();
    QButtonBackToSky& late = screen->add<QButtonBackToSky>().get();
    EXPECT_FALSE(late.isVisible());
    third.removeFromParent();
    EXPECT_TRUE(late.isVisible());
}

/// At the shape that the screens were drawn for.
class GivesWayAtTheDesignsShape : public ToolkitTest {
protected:
    // Only the stage size differs from the tests above, and it reverses the outcome.
    GivesWayAtTheDesignsShape() : ToolkitTest(STD_DESIGN_SIZE) {}
};

TEST_F(GivesWayAtTheDesignsShape, AScreensChromeStandsAsDrawnUnderAWindow) {
    QLayer& screen = scene().add<QLayer>().get();
    QFunctionTitle& title = screen.add<QFunctionTitle>("帮派").get();
    QButtonBackToSky& way = screen.add<QButtonBackToSky>().get();
    screen.add<QWindow>("帮派信息");
    EXPECT_TRUE(title.isVisible() && way.isVisible());
}

}  // namespace
}  // namespace velmoran
