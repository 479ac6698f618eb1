/*
 * Drives list and page views with simulated fingers and checks the resulting offset, which grows
 * as the content moves up or to the left. Time matters as much as distance: a pause before release
 * stops a glide, and a fast drag counts as a flick.
 */
#include "engine/list_view.h"
#include "engine/page_view.h"
#include "support/stage_test.h"

namespace velmoran {
namespace {

class EngineScrolling : public StageTest {
protected:
    /// Twenty rows of 50 in a view 200 high.
    static ListView& addList() {
        ListView& list = scene().add<ListView>(Size{200, 200}).get();
        for (int row = 0; row < 20; ++row) list.pushItem(make<Node>()).setSize(100, 50);
        return list;
    }
};

TEST_F(EngineScrolling, AListFollowsTheFingerGlidesOnAndSpringsBack) {
    ListView& list = addList();
    // Holding still for half a second kills the speed, so the list stays at exactly the 100 the
    // finger moved. Row 2 then sits at the top, and being 100 wide in a view of 200 it is centered
    // at x 50.
    robot.press({100, 50}).moveTo({120, 150}).wait(0.5).release().wait(1);
    EXPECT_NEAR(list.offset().y, 100, 0.01);
    EXPECT_NEAR((list.item(2)->worldBounds().origin - Point(50, 150)).length(), 0, 0.01);

    robot.drag({100, 50}, {0, 100}).wait(3);
    // The drag alone would reach 200; the rest is the glide.
    EXPECT_GT(list.offset().y, 280);

    list.jumpTo({});
    robot.press({100, 150}).moveTo({100, 50});
    EXPECT_LT(list.offset().y, -10);
    robot.release().wait(2);
    EXPECT_EQ(list.offset(), Point());

    // Starts at x 300, outside the view, which is 200 wide.
    robot.drag({300, 50}, {0, 100});
    EXPECT_EQ(list.offset(), Point());
}

TEST_F(EngineScrolling, AListThatShrinksStaysWithinItsItems) {
    ListView& list = addList();
    list.jumpTo({0, 9999});
    list.removeItem(0);
    // Nineteen rows are 950 high, less the view's 200 gives 750.
    EXPECT_EQ(list.offset().y, 750);
    EXPECT_EQ(list.item(18)->worldBounds().bottom(), 0);
    list.removeAllItems();
    EXPECT_EQ(list.offset().y, 0);
}

TEST_F(EngineScrolling, PagesTurnOneAtATimeByADragPastTheMiddleOrAFlick) {
    PageView& pages = scene().add<PageView>(Size{400, 200}).get();
    for (int page = 0; page < 3; ++page) pages.addEmptyPage();
    int settled = -1;
    pages.onPageSettled = [&](int page) { settled = page; };
    const struct {
        float by;
        Seconds time;
        int page;
    } drags[] = {{-100, 2, 0}, {-900, 0.1, 1}, {-250, 2, 2}, {-250, 0.2, 2}, {80, 0.05, 1}};
    // The drags build on one another. A page is 400 wide, so 100 is too short, 900 still turns one
    // page, a slow 250 passes the middle, the next finds no further page, and a quick 80 turns
    // back.
    for (const auto& [by, time, page] : drags) {
        robot.drag({200, 100}, {by, 0}, time).wait(0.5);
        EXPECT_EQ(std::exchange(settled, -1), page) << by;
        EXPECT_EQ(pages.offset().x, 400 * page) << by;
    }
}

}  // namespace
}  // namespace velmoran
