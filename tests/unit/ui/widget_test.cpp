/*
 * Exercises the basic widgets: touch and clicks, placement, motion, delayed calls, figures,
 * windows, paged grids and event marks. Touch tests share a helper that adds a box counting its
 * clicks, and the robot presses at scene coordinates worked out from the box's centre and size.
 * Motion and timing tests let the clock run for set times, so their waits belong with the
 * durations in the same test.
 */
#include "engine/clip_node.h"
#include "support/toolkit_test.h"
#include "ui/activity_mark.h"
#include "ui/paged_grid.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

class WidgetTest : public ToolkitTest {
protected:
    /// A box of 100 by 100 that counts its clicks.
    static QWidget& addTarget(Node& parent, Point place, int& clicks, bool swallow = false) {
        // The place is the centre: a box at 200, 200 reaches from 150 to 250 on both axes.
        QWidget& target = parent.add<QWidget>(100, 100).at(place);
        target.setEnableTouch(true, swallow);
        // The counter is held by reference and must outlive the widget.
        target.onClicked = [&clicks] { ++clicks; };
        return target;
    }
};

TEST_F(WidgetTest, AClickSurvivesNineUnitsButNotTenEvenIfTheFingerReturns) {
    int clicks = 0;
    addTarget(scene(), {200, 200}, clicks);

    // Nine units along each axis are about 12.7 in a straight line and still count, so the limit
    // of ten holds for each axis by itself. The finger also leaves the box, whose edge is at 250.
    robot.press({248, 248}).moveTo({257, 257}).release();
    EXPECT_EQ(clicks, 1) << "it ended outside, but never strayed";
    // Once ten units away, the touch has lost its click for good, even back at its start.
    robot.press({200, 200}).moveTo({200, 190}).moveTo({200, 200}).release();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(toolkit().worldPosition, Point(200, 200));
}

TEST_F(WidgetTest, OnlyASwallowingWidgetKeepsATouchFromThoseBehind) {
    int behind = 0;
    int front = 0;
    addTarget(scene(), {200, 200}, behind);
    QWidget& cover = addTarget(scene(), {200, 200}, front);

    robot.tapAt({200, 200});
    cover.setEnableTouch(true, true);
    robot.tapAt({200, 200});
    EXPECT_EQ(front, 2);
    EXPECT_EQ(behind, 1);
}

TEST_F(WidgetTest, WhatCannotBeSeenTakesNoTap) {
    int clicks = 0;
    Node& clip = scene().add<ClipNode>(Size{200, 200}).get();
    // The box spans 150 to 250 but the clip ends at 200, so a tap at 220 meets the hidden half and
    // one at 180 the visible half.
    addTarget(clip, {200, 100}, clicks);

    robot.tapAt({220, 100});
    EXPECT_EQ(clicks, 0);
    robot.tapAt({180, 100});
    EXPECT_EQ(clicks, 1);
    clip.setVisible(false);
    robot.tapAt({180, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, AFigureIsHitAboveItsFeetAndAnArmatureWhereTheFingerLifts) {
    std::string hits;
    QAnimation& figure = scene().add<QAnimation>(169).at(200, 200);
    figure.setEnableTouch(true);
    figure.onClicked = [&] { hits += "figure "; };
    // Of these three taps only the last counts: the first is 5 below the feet, the second 2 beyond
    // the right edge, the third 2 within the left edge.
    robot.tapAt({200, 195}).tapAt({200 + figure.w() / 2 + 2, 250}).tapAt({200 - figure.w() / 2 + 2, 250});

    QArmature& effect = scene().add<QArmature>(Resource::RES_GUIDE_CIRCLE).at(600, 300);
    effect.setEnableTouch(true);
    effect.onClicked = [&] { hits += "effect"; };
    robot.press({600, 300}).moveTo({900, 300}).release();
    // Unlike a plain widget, an armature looks only at where the finger is lifted, so straying 300
    // units and returning still clicks.
    robot.press({600, 300}).moveTo({900, 300}).moveTo({590, 290}).release();
    EXPECT_EQ(hits, "figure effect");
}

TEST_F(WidgetTest, TheContentBoxLiesWithinTheMargins) {
    QWidget& box = scene().add<QWidget>(200, 100).get();
    EXPECT_EQ(box.contentBox(), box.bounds());
    // The margins are top, bottom, left and right, in that order: the top left corner is at 3 and
    // 100 - 1 = 99, the bottom right at 200 - 4 = 196 and 2.
    box.setBorder({1, 2, 3, 4});
    EXPECT_EQ(box.inner(ANCHOR_TOPLEFT), Point(3, 99));
    EXPECT_EQ(box.inner(ANCHOR_BOTTOMRIGHT), Point(196, 2));

    // The gap of 5 counts from the content box: the right edge lies at 196 - 5 = 191 and the top
    // at 99 - 5 = 94, less the child's 20 by 10.
    EXPECT_EQ(box.add<QWidget>(20, 10).inside(ANCHOR_TOPRIGHT, 5).frame(), Rect({171, 84}, {20, 10}));
    // A centred axis ignores its gap, so the 50 has no effect: the middle is (2 + 99) / 2 = 50.5,
    // less half the height.
    EXPECT_EQ(box.add<QWidget>(20, 10).inside(ANCHOR_LEFTCENTER, {5, 50}).frame(), Rect({8, 45.5f}, {20, 10}));
    EXPECT_EQ(box.add<QWidget>(20, 10).inside(ANCHOR_CENTER).center(), box.inner(ANCHOR_CENTER));
    EXPECT_EQ(scene().add<Node>().inside(ANCHOR_TOPRIGHT).pos(), scene().bounds().at(ANCHOR_TOPRIGHT));
}

TEST_F(WidgetTest, ShakesAndJumpsLeaveAWidgetWhereItWas) {
    QWidget& widget = scene().add<QWidget>(100, 100).at(300, 300);
    const auto strayed = [&] { return (widget.pos() - Point{300, 300}).length(); };

    widget.shake();
    // A jolt during a shake is dropped, so nothing is left running after 0.27 seconds; the next
    // one, from rest, does move the widget.
    widget.crit2(40);
    robot.wait(0.27);
    EXPECT_FALSE(widget.isShaking()) << "the jolt came during the shake";
    widget.crit2(40);
    robot.step(2);
    EXPECT_GT(strayed(), 30);
    robot.wait(0.56);
    EXPECT_LT(strayed(), 0.01);

    widget.jump(true);
    robot.wait(0.2);
    // Asking again in mid-air must not take the raised position for home, or the widget would come
    // to rest too high.
    widget.jump(true);
    EXPECT_GT(strayed(), 20);
    widget.jump(false);
    robot.wait(4);
    EXPECT_LT(strayed(), 0.01);
}

TEST_F(WidgetTest, DelayedCallsRepeatOnTimeAndEndWithTheirOwner) {
    QWidget& owner = scene().add<QWidget>().get();
    int repeated = 0;
    int once = 0;
    // The first call comes after 1 second and the next ones every 0.5, so 2.1 seconds hold three:
    // at 1, 1.5 and 2.
    owner.runCallFunc([&] { ++repeated; }, 1, 0.5);
    startFunc([&] { ++once; }, 3, owner);
    startFunc([&] { once += 10; }, 5, owner);

    robot.wait(2.1);
    EXPECT_EQ(repeated, 3);
    // This ends the repeating call but not those made with startFunc: the one due at 3 still runs.
    // Closing the owner at 4.1 cancels the one due at 5, which would have made the count 11.
    owner.stopAllActions();
    robot.wait(2);
    owner.popClose();
    robot.wait(2);
    EXPECT_EQ(repeated, 3);
    EXPECT_EQ(once, 1);
}

TEST_F(WidgetTest, AFigureIsThePlayerForANegativeIdAndAStandInWithoutFiles) {
    toolkit().playerRole = [] { return Figure::Role{2, 0}; };
    EXPECT_EQ(Figure(-1).head(), getHeadResName(2, 0));
    EXPECT_EQ(Figure(-1).animation(), getCtnResName(2, 0));
    EXPECT_EQ(Figure(169).portrait(), getPortraitResName(169));
    EXPECT_EQ(Figure(54321).animation(), getCtnResName(Figure::kStandIn));
    EXPECT_EQ(Figure(9, 9).head(), getHeadResName(Figure::kStandIn));
}

TEST_F(WidgetTest, ABackgroundCoversTheScreenAndItsEdge) {
    EXPECT_FLOAT_EQ(QBackground::getBackgroundScale({960, 640}), 1136 / 960.0f);
    EXPECT_FLOAT_EQ(QBackground::getBackgroundScale({960, 640}, 40), (1136 + 80) / 960.0f);
    // The screen is 1136 by 640, and here the height decides. The edge of 40 is meant for the
    // width, so on the height it shrinks in proportion: 80 * 640 / 1136 is about 45.
    EXPECT_FLOAT_EQ(QBackground::getBackgroundScale({2000, 500}, 40), (640 + 80 * 640 / 1136.0f) / 500);
}

TEST_F(WidgetTest, AWindowBlocksTheScreenAndAlwaysClosesButADialogMayStay) {
    int clicks = 0;
    addTarget(scene(), {50, 50}, clicks);
    bool told = false;
    scene().add<QWindow>("商店")->onClosed = [&] { told = true; };
    robot.tapAt({2, 2}).tap(Resource::RES_CLOSE);
    EXPECT_TRUE(told);
    EXPECT_FALSE(robot.sees("商店"));

    QDialog& dialog = scene().add<QDialog>("提示", Size{640, 300}).get();
    dialog.addButtons({"甲", "乙", "丙"});
    // Three buttons divide the width of 640 into quarters, at 160, 320 and 480.
    EXPECT_EQ(dialog.buttons.back()->x(), 480);
    // With no onClosed the dialog stays open when its close button is tapped, and it goes on
    // blocking the box behind it until the callback is put back.
    const Callback<> close = std::exchange(dialog.onClosed, nullptr);
    robot.tapAt({2, 2}).tap(Resource::RES_CLOSE);
    EXPECT_EQ(clicks, 0);
    dialog.onClosed = close;
    robot.tap(Resource::RES_CLOSE).tapAt({2, 2});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, APagedGridHasAsManyPagesAsItsTilesNeed) {
    const QPagedGrid::Layout layout{.columns = 4, .rows = 4, .tile = {50, 20}, .gap = {10, 15}};
    // A page holds 4 * 4 = 16 tiles, so the 17th starts a second page; a grid without tiles still
    // has one page.
    const std::pair<int, int> rows[] = {{0, 1}, {16, 1}, {17, 2}, {32, 2}, {33, 3}};
    for (const auto& [tiles, pages] : rows) {
        QPagedGrid& grid = scene().add<QPagedGrid>(layout, tiles, [](int index) { return make<QLabel>(index); }).get();
        EXPECT_EQ(grid.getPageCount(), pages) << tiles;
        EXPECT_EQ(std::ssize(grid.pagenum->buttons), pages) << tiles;
        if (tiles > 0) {
            // Tiles and pages are counted from 1, so the last tile has the number of tiles as its
            // index and sits on the last page.
            EXPECT_EQ(grid.tile(tiles)->parent(), grid.pageview->getPage(pages)) << tiles;
        }
        EXPECT_EQ(grid.tile(tiles + 1), nullptr) << tiles;
        grid.removeFromParent();
    }
}

TEST_F(WidgetTest, AnEventMarkShowsOnlyAPlainNameFromItsOwnFolder) {
    struct Case {
        std::string_view name;
        bool shown;
    };
    // The last name is given its length because a plain literal would end at the zero byte and
    // pass as "a".
    for (const Case& mark : {Case{"exp", true}, Case{"", false}, Case{"../../secret", false}, Case{"a/b", false},
                             Case{"a\\b", false}, Case{std::string_view("a\0b", 3), false}}) {
        SCOPED_TRACE(mark.name);
        const QActivityMark& shown = scene().add<QActivityMark>(mark.name).get();
        EXPECT_EQ(shown.isVisible(), mark.shown);
        // A refused name never reaches the picture path; the hidden mark keeps the picture of
        // "exp".
        EXPECT_EQ(shown.image->pushup->picture(), Resource::RES_ACTIVE_Mark(mark.shown ? mark.name : "exp"));
    }
}

}  // namespace
}  // namespace velmoran
