/*
 * Works a scrolling list through taps, drags and calls, and compares the callbacks it sends with
 * an expected log. Positions count from 1 and are renumbered when a row goes, while the labels
 * keep the number a row was made with, which tells the two apart. Scrolling takes effect as the
 * list steps, so a step follows each scroll before anything is measured. Lazy rows are made near
 * the view and dropped again far from it.
 */
#include "support/toolkit_test.h"
#include "ui/role_items.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

/// A list over y = 100 to 350, of rows 100 high.
class ListTest : public ToolkitTest {
protected:
    ListTest() {
        // Members are initialized before the constructor's body runs, so the list and the log both
        // exist here.
        list.onSelected = [this](int position) { events += fmt::format("selected {}, ", position); };
    }

    // Adds rows that log their own number. The list logs the position instead, so after a removal
    // "got 4, selected 2" is a correct pair.
    void fill(int rows) {
        for (int row = 1; row <= rows; ++row) {
            QListItem& item = list.add<QListItemYellow>(200, 100);
            item.add<QLabel>(row).centered();
            item.onGotFocus = [this, row] { events += fmt::format("got {}, ", row); };
            item.onLostFocus = [this, row] { events += fmt::format("lost {}, ", row); };
        }
    }

    QList& list = scene().add<QList>(200, 250).at(100, 100, ANCHOR_BOTTOMLEFT);
    std::string events;
};

TEST_F(ListTest, ATapMovesTheFocusAndADragOnlyScrolls) {
    fill(6);
    robot.tap("1").tap("2").tap("2");
    // A tap on the focused row still runs the whole round of lost, got and selected. The exchange
    // empties the log for the next step.
    EXPECT_EQ(std::exchange(events, ""), "got 1, selected 1, lost 1, got 2, selected 2, lost 2, got 2, selected 2, ");

    // The view ends at y = 100. The tap at 90 misses it, and the press at 103 starts inside but is
    // lifted at 96, outside.
    robot.tapAt({200, 90});
    robot.press({200, 103}).moveTo({200, 96}).release();
    robot.drag("2", {0, 120});
    EXPECT_EQ(events, "") << "below the view, lifted outside it, dragged";
    // The drag by 120 moves the first row, 100 high, fully out of the view.
    EXPECT_FALSE(robot.sees("1"));

    // Position 0 takes the focus off the row, but the list still reports the last position.
    list.setFocusIndex(0);
    EXPECT_FALSE(list.get(2)->isFocused());
    EXPECT_EQ(list.getFocusIndex(), 2);
}

TEST_F(ListTest, RowsAreRenumberedHoweverOneGoes) {
    fill(4);
    // Takes row 2 out, and there is no ninth to remove. Once the first row has removed itself,
    // rows 3 and 4 stand at positions 1 and 2.
    list.remove(2);
    list.remove(9);
    list.get(1)->removeFromParent();
    robot.tap("4");
    EXPECT_EQ(events, "got 4, selected 2, ");
    // 350 is the top of the view: the remaining rows have moved up to fill the space.
    EXPECT_EQ(list.get(1)->worldBounds().top(), 350);

    list.add<QListItemYellow>(200, 100).add<QLabel>(5).centered();
    list.add<QListItemYellow>(200, 100).add<QLabel>(6).centered();
    list.removeFirst();
    list.removeLast();
    ASSERT_EQ(list.count(), 2);
    EXPECT_TRUE(robot.sees("4") && robot.sees("5"));
    EXPECT_FALSE(robot.sees("3") || robot.sees("6"));
    // Two rows are left, so the third call and the removeFirst after it meet an empty list.
    list.removeLast();
    list.removeLast();
    list.removeLast();
    list.removeFirst();
    EXPECT_EQ(list.count(), 0) << "an empty list has nothing to lose";
}

TEST_F(ListTest, ScrollToBringsARowToTheBottomAndSkipsOneThatIsGone) {
    fill(8);
    list.scrollTo(5);
    robot.step(2);
    // Five rows are 500 high and the view 250, so the fifth can rest on the lower edge at y = 100.
    EXPECT_EQ(list.get(5)->worldBounds().bottom(), 100);

    list.scrollTo(1);
    robot.step(2);
    // Nothing lies above the first row to scroll in, so the offset stays at zero instead of
    // pulling the row to the bottom.
    EXPECT_EQ(list.offset(), Point());

    list.scrollTo(8);
    // The scroll is still pending when the rows go. The new list has an eighth row too, but it
    // must not inherit the scroll.
    list.clear();
    fill(8);
    robot.step(2);
    EXPECT_EQ(list.offset(), Point());
}

TEST_F(ListTest, ALongLazyListMakesOnlyTheRowsNearTheViewAndKeepsItsFocusThroughThem) {
    constexpr int kRows = 100'000;
    int made = 0;
    list.addLazy(kRows, {200, 100}, [&](int position) {
        // Counts each making, so a row that is dropped and made again counts twice.
        ++made;
        auto row = make<QListItemYellow>(200, 100);
        row->add<QLabel>(position).centered();
        row->onGotFocus = [this, position] { events += fmt::format("got {}, ", position); };
        return row;
    });
    const auto madeNow = [&] { return std::ssize(list.getItems()); };
    ASSERT_EQ(list.count(), kRows);
    EXPECT_EQ(madeNow(), 0) << "rows are made as the list steps";
    robot.step();
    // The view is 250 high: three rows in view, and one more ahead.
    EXPECT_EQ(madeNow(), 4);
    // The content has the height of all rows, made or not, so the scroll range is right from the
    // start.
    EXPECT_EQ(list.content().h(), kRows * 100);
    robot.tap("2");
    EXPECT_EQ(std::exchange(events, ""), "got 2, selected 2, ");

    // Far away, the first rows go and the ones in view are made; coming back makes the focused row again, focused.
    list.scrollTo(kRows);
    robot.step(2);
    EXPECT_EQ(list.get(kRows)->worldBounds().bottom(), 100);
    EXPECT_EQ(list.get(2), nullptr);
    // Rows behind the view have to be dropped, not just left unseen, or the number would grow with
    // the distance scrolled.
    EXPECT_LE(madeNow(), 8);
    robot.tap(std::to_string(kRows - 1));
    EXPECT_EQ(std::exchange(events, ""), fmt::format("got {}, selected {}, ", kRows - 1, kRows - 1));
    list.setFocusIndex(2);
    EXPECT_EQ(std::exchange(events, ""), "selected 2, ") << "a row that is not made has no look to change";
    robot.drag(std::to_string(kRows - 1), {0, 200}).step(2);
    list.jumpTo({});
    robot.step();
    ASSERT_NE(list.get(2), nullptr);
    EXPECT_TRUE(list.get(2)->isFocused());
    // The callback that could not run while the row was missing comes now, when it is made again
    // with the focus.
    EXPECT_EQ(events, "got 2, ");
    EXPECT_LE(madeNow(), 8);
    // The bound for the whole journey: the rows skipped by the long jumps are never built.
    EXPECT_LT(made, 40);

    // Rows given made live beside lazy ones, and either kind can go.
    list.insert(make<QListItemYellow>(200, 100), 1);
    list.remove(2);
    EXPECT_EQ(list.count(), kRows);
    EXPECT_NE(list.get(1), nullptr);
    EXPECT_TRUE(list.isLazy(1));
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(madeNow(), 0);
}

TEST_F(ListTest, ATabsHeadStandsLeftExactlyWhileItHasTheFocus) {
    const auto refill = [&] {
        list.clear();
        for (const int id : {-1, 169}) list.add<QRoleTabItem>(id, "名字", 3);
    };
    refill();
    // Taken while no tab has the focus, as the base for the shift of 10.
    const float rest = list.get<QRoleTabItem>(1)->roleHead->x();
    list.setFocusIndex(2);
    // The focused tab is thrown away here, and the new ones must start at rest.
    refill();
    list.setFocusIndex(1);
    // Focusing the same tab again must not shift its head by another 10.
    list.setFocusIndex(1);
    EXPECT_EQ(list.get<QRoleTabItem>(1)->roleHead->x(), rest - 10);
    EXPECT_EQ(list.get<QRoleTabItem>(2)->roleHead->x(), rest);
}

}  // namespace
}  // namespace velmoran
