/*
 * Drives the bag's grid of cells, its pages and the socket panel through a robot's touches. The
 * fixture puts a grid in a window and notes each cell index reported as selected, so a test can
 * tell a click from a swipe or a drag. Cells and pages count from 1. At twenty cells to a page,
 * the ninety cells fill four pages and half of a fifth.
 */
#include "support/toolkit_test.h"
#include "ui/bag/bag_grid.h"
#include "ui/bag/button_panel.h"
#include "ui/bag/equip_cell.h"
#include "ui/window.h"

namespace velmoran {
namespace {

class BagTest : public ToolkitTest {
protected:
    BagTest() {
        window = scene().add<QWindow>("背 包");
        grid = window->add<QBagGrid>(5, 4, QBagGrid::BAG_COUNT).at(640, 270);
        grid->onSelected = [this](QBagCell&, int index) { selected.push_back(index); };
    }

    // The wait lets the page come to rest before a test reads the focus or swipes again.
    void swipe(float dx) { robot.drag(*grid->pageview, {dx, 0}).wait(0.4); }
    // A hidden picture reads as none, so a cell that was emptied compares equal to one that was
    // never filled.
    std::string_view pictureIn(int index) const {
        const auto& icon = grid->getCell(index)->icon;
        return icon && icon->isVisible() ? icon->picture() : "";
    }

    Handle<QWindow> window;
    Handle<QBagGrid> grid;
    std::vector<int> selected;
};

TEST_F(BagTest, ShowsStacksThenEmptyCellsThenLocks) {
    std::vector<QBagGrid::Stack> stacks(25);
    // Cell 25 holds i = 24, and 24 % 24 is 0, so it shows item 301 again.
    for (int i = 0; i < 25; ++i) stacks[i] = {301 + i % 24, i * 5};
    grid->refreshBag(40, stacks);
    EXPECT_EQ(pictureIn(25), getItemResName(301));
    EXPECT_EQ(pictureIn(40), "");
    EXPECT_EQ(pictureIn(41), Resource::RES_BAG_LOCK);
    EXPECT_EQ(pictureIn(90), Resource::RES_BAG_LOCK);
    // Cell 85 lies on the fifth page, which holds cells 81 to 90.
    EXPECT_EQ(grid->getItems(85).size(), 10);
    EXPECT_FALSE(grid->getCell(91));

    grid->getCell(7)->sel->setVisible(true);
    grid->getCell(19)->setFaceIcon(3);
    grid->getCell(20)->setHeadIcon(169);
    window->add<QEquipCell>(Resource::RES_BAG_UNLOCK, 1004).at(100, 400);
    robot.screenshot("bag");

    // One stack fewer and five more open cells: cell 25 has to lose its old picture and number,
    // and cell 41 its lock.
    stacks.resize(24);
    grid->refreshBag(45, stacks);
    EXPECT_EQ(pictureIn(25), "");
    EXPECT_FALSE(grid->getCell(25)->num->isVisible());
    EXPECT_EQ(pictureIn(41), "");
}

TEST_F(BagTest, ASwipeOfThirtyTurnsThePageAndItsDotAndClicksNothing) {
    // Starting on page 1, 60 to the right has no page to go to and 29 to the left falls one short
    // of a turn. A swipe of 200 still turns a single page.
    for (const auto& [dx, page] : {std::pair{60, 1}, {-29, 1}, {-30, 2}, {-200, 3}, {30, 2}}) {
        swipe(dx);
        EXPECT_EQ(grid->pageview->focusIndex(), page) << dx;
        EXPECT_EQ(grid->pagenum->focusIndex(), page) << dx;
    }
    EXPECT_TRUE(selected.empty());

    // With 82 cells open cell 90 is locked, yet its tap is still reported.
    grid->refreshBag(82, {});
    robot.tap(grid->pagenum->buttons.back()).tap(*grid->getCell(90)).screenshot("bag_last_page");
    swipe(-60);
    EXPECT_EQ(grid->pageview->focusIndex(), 5);

    // The page before lies there, out of sight.
    grid->pageview->setClippingEnabled(false);
    // Cell 65 belongs to page 4, to the left of the one in view. With the clipping off, the tap
    // must be refused for lying outside the page view, so selected keeps just the 90.
    robot.tapAt(middleOf(*grid->getCell(65)));
    EXPECT_EQ(selected, std::vector{90});
}

TEST_F(BagTest, ThePageThatASwipeEndsOnIsFilledFirst) {
    std::vector<int> filled;
    grid->pageview->onInitNextPage = [&](int page) { filled.push_back(page); };
    swipe(-60);
    const Point start = middleOf(*grid->pageview);
    // From page 2 the finger first leans left, which asks for page 3, then ends 60 to the right of
    // its start, which asks for page 1 before the page comes into view.
    robot.press(start).moveTo(start - Point{15, 0}).moveTo(start + Point{60, 0}).release().wait(0.4);
    EXPECT_EQ(filled, (std::vector{2, 3, 1}));
}

TEST_F(BagTest, ADragEndsOnceEvenWhenItIsCancelled) {
    QBagCell& cell = *grid->getCell(1);
    const Point start = middleOf(cell);
    std::vector<Point> ends;
    cell.fateEnded = [&](const Touch& touch) { ends.push_back(touch.point - start); };

    robot.press(start).moveTo(start - Point{0, 40}).moveTo(start - Point{0, 80}).release();
    robot.press(start).moveTo(start - Point{0, 5});
    // Switching touch off in mid-drag ends the drag at its starting point, not at the 5 it had
    // moved: hence the {0, 0}. The first drag ends where it was released.
    cell.setEnableTouch(false);
    EXPECT_EQ(ends, (std::vector<Point>{{0, -80}, {0, 0}}));
    EXPECT_TRUE(selected.empty());
}

TEST_F(BagTest, SocketsKeepOneSetOfLabelsAndAnswerWhileLocked) {
    // The counts below search the whole scene, so the grid's own cells must not be part of it.
    grid->removeFromParent();
    auto& panel =
        window->add<QButtonPanel>(std::vector<Point>{{50, 186}, {275, 186}, {50, 88}, {275, 88}}, Size{463, 236})
            .centered();
    panel.onSelected = [this](QBagCell&, int index) { selected.push_back(index); };
    panel.setBtnIconAndAttriByIndex(1, 642, "一级宝石", 2, "攻击+10");
    // Setting socket 1 again has to replace its labels, and resetting socket 2 has to remove them.
    // That leaves one text with 宝石 and one with a plus sign.
    panel.setBtnIconAndAttriByIndex(1, 645, "四级宝石", 4, "攻击+80");
    panel.setBtnIconFlagForUpdating(1, true);
    panel.setBtnIconAndAttriByIndex(2, 652, "取下的宝石", 2, "防御+10");
    panel.resetBtnIconByIndex(2);
    panel.setBtnColorGrayByIndex(3, true);
    panel.setBtnColorGrayByIndex(3, false);
    panel.setBtnTipsForUnlock(3, "点击开启");
    panel.setBtnColorGrayByIndex(4, true);
    robot.screenshot("button_panel").tap(*panel.getCell(4));

    EXPECT_EQ(robot.count(Target::containing("宝石")), 1);
    EXPECT_EQ(robot.count(Target::containing("+")), 1);
    EXPECT_EQ(robot.count(Resource::RES_BAG_LOCK), 2);
    EXPECT_TRUE(!panel.getCell(3)->icon->isGrey() && panel.getCell(4)->icon->isGrey());
    EXPECT_EQ(selected, std::vector{4});
    EXPECT_EQ(panel.getCellItems(),
              (std::vector{panel.getCell(1), panel.getCell(2), panel.getCell(3), panel.getCell(4)}));
}

}  // namespace
}  // namespace velmoran
