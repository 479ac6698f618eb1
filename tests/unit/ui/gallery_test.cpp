/*
 * Puts the widgets on a stage, lets them run for a moment and takes a screenshot of each group.
 * Loose widgets go through the fixture's shelves, which fill the screen from the top left in rows,
 * while whole screens and dialogs are added to the scene directly and place themselves. Few values
 * are checked, because drawing without a missing picture or glyph is the main test. The waits
 * decide which moment of an animation the picture shows.
 */
#include "content/amount.h"
#include "support/toolkit_test.h"
#include "ui/activity_cell.h"
#include "ui/activity_mark.h"
#include "ui/check_box.h"
#include "ui/cloud.h"
#include "ui/edit_box.h"
#include "ui/flip_card.h"
#include "ui/hand_tip.h"
#include "ui/hour_glass.h"
#include "ui/light.h"
#include "ui/particle.h"
#include "ui/progress_bar.h"
#include "ui/projectile.h"
#include "ui/radio_button.h"
#include "ui/role_items.h"
#include "ui/scroll_view.h"
#include "ui/stars.h"
#include "ui/vertical_label.h"
#include "ui/vip_label.h"
#include "ui/widgets.h"

// Every kind of widget, drawn with the real package to be looked at. A missing picture or glyph fails the test.
namespace velmoran {
namespace {

using namespace Resource;

// Keeps a pen that moves right as widgets are shelved and drops to a new shelf when the next one
// would cross the right edge. The plain layer at z -1 lies behind them all, whatever the order of
// adding.
class GalleryTest : public ToolkitTest {
protected:
    GalleryTest() { scene().add<QLayer>(Color{36, 52, 78}).z(-1); }

    /// Adds a widget to the right of the last one, or on the next shelf.
    template <class T, class... Args>
    T& shelve(Args&&... args) {
        constexpr float kGap = 16;
        T& widget = scene().add<T>(std::forward<Args>(args)...).get();
        // The widget is on the stage before it is measured, so its world size, scale included,
        // decides where it goes.
        const Size size = widget.worldBounds().size;
        // The new shelf starts one gap below the lowest widget so far, not below the last one, so
        // a tall widget is never overlapped by the shelf under it.
        if (pen_.x + size.width > sw()) pen_ = {kGap, shelfBottom_ - kGap};
        Placing(widget).at(pen_, ANCHOR_TOPLEFT);
        pen_.x += size.width + kGap;
        // y grows upwards, so the lowest edge is the smallest value. On a shelf with heights 60
        // and 90, the 90 wins.
        shelfBottom_ = std::min(shelfBottom_, pen_.y - size.height);
        return widget;
    }

    // Makes one widget of each kind, in the order listed, since a fold over the comma runs from
    // left to right. The arguments are passed on as const references and not moved, because every
    // kind needs them again.
    template <class... Kinds>
    void shelveEach(const auto&... args) {
        (shelve<Kinds>(args...), ...);
    }

private:
    // The top left corner of the next widget.
    Point pen_{16, sh() - 16};
    // The lower edge of the lowest widget shelved so far. It starts at the top of the screen, so
    // the first widget sets it.
    float shelfBottom_ = sh();
};

/// A screen such as the game has many of.
class Market : public QWindow {
public:
    // Builds the window from the outside in: tabs on the left, a panel over the remaining width,
    // and a bar below it. The panel's and the bar's sizes are derived from the pieces before them,
    // so the order matters.
    Market() : QWindow("集 市") {
        auto& tabs = add<QList>(110, contentHeight()).inside(ANCHOR_TOPLEFT);
        tabs.add<QRoleTabItem>(Figure::kPlayer, "云中子", 2, true);
        tabs.add<QRoleTabItem>(169, "貂蝉", 4, true);
        tabs.add<QRoleTabItem>(14, "诸葛亮", 3);
        tabs.setFocusIndex(2);

        // Leaves 60 px of the height under the panel for the bar.
        auto& panel = add<QPanelT1>(contentWidth() - tabs.w(), contentHeight() - 60).inside(ANCHOR_TOPRIGHT);
        auto& wares = panel.add<QList>(panel.contentBox().size).inside(ANCHOR_CENTER);
        wares.setMargin(6);
        // The rows exist before the purse does. That works because a buy button looks the purse up
        // when it is clicked, not when it is built.
        for (int index = 1; index <= 8; ++index) addWare(wares.add<QListItemYellow>(wares.w(), 96), index);
        wares.setFocusIndex(1);

        auto& bar = add<QWidget>(panel.w(), 64).inside(ANCHOR_BOTTOMRIGHT);
        purse_ = bar.add<QTongbiLabel>(returnResNum(copper_)).inside(ANCHOR_LEFTCENTER, 10);
        bar.add<QHourGlass>(3661, HourGlassOptions{.withIcon = true, .fontSize = 20}).inside(ANCHOR_CENTER);
        bar.add<QButtonOrange>("刷 新").inside(ANCHOR_RIGHTCENTER);
    }

private:
    // Fills one row of the list. The price, the item's picture, the amount and the glow all follow
    // from the index, counted from 1: row 3 costs 3000, shows item 403 three times and glows at
    // quality 3.
    void addWare(QListItem& row, int index) {
        const int price = 1000 * index;
        auto& cell =
            row.add<QActivityCell>(getItemResName(400 + index), index, ActivityCellOptions{.glowQuality = 6 - index})
                .inside(ANCHOR_LEFTCENTER);
        // The name and the description hang on the cell's corners, so they follow if the cell's
        // size changes.
        row.add<QLabel>("锦囊", heading(24, COLOR_GOLD).outlined()).at(cell.topRight() + Point{12, 0}, ANCHOR_TOPLEFT);
        row.add<QText>("打开可得<c70e970>稀有材料</c>一份", 300)
            .at(cell.bottomRight() + Point{14, 6}, ANCHOR_BOTTOMLEFT);
        row.add<QTongbiLabel>(price).at(430, cell.y(), ANCHOR_LEFTCENTER);
        auto& buy = row.add<QButtonGreen>("购 买").inside(ANCHOR_RIGHTCENTER);
        // The price is captured by value because the local is gone by the time of the click. The
        // subtraction happens inside the argument, so the label gets the sum that is left.
        buy.onClicked = [this, price] { purse_->setTitle(returnResNum(copper_ -= price)); };
    }

    // The copper left. The label shows it but does not hold it, so both change together in the
    // click handler.
    int copper_ = 9000;
    // Assigned near the end of the constructor and read by the click handlers.
    Handle<QMoneyLabel> purse_;
};

TEST_F(GalleryTest, AScreenOfTabsAndRows) {
    scene().add<Market>();
    // nth counts from 1, so this is the third row at 3000, and 9000 - 3000 leaves the 6000
    // expected below.
    robot.tap(Target("购 买").nth(3)).wait(1).screenshot("window");
    EXPECT_TRUE(robot.sees("6000"));
}

TEST_F(GalleryTest, ADialogOverAFullScreen) {
    scene().add<QBackground>(RES_LOADING_BG_ALL);
    scene().add<Cloud>();
    scene().add<QBackgroundEdge>();
    scene().add<QFunctionTitle>("蟠桃园");
    scene().add<QButtonBackToSky>();
    QDialog& dialog = scene().add<QDialog>("提 示").get();
    dialog.addButtons({strings::sys_ok, strings::sys_cancel});
    QPanel& panel = *dialog.panel;
    panel.add<QLineTitle>("获得奖励", panel.contentWidth()).inside(ANCHOR_TOPCENTER);
    // One text with each kind of markup mixed in: a colour, an item link, a link of another sort
    // and bold digits side by side.
    panel
        .add<QText>("击败<cffa800>万妖皇</c>，得到<i4:0:1:1005>青龙剑</i>和<s5:0:551>上上签</s>，可喜可贺<b>1</b><b>2</"
                    "b>,,明日再来",
                    panel.contentWidth())
        .inside(ANCHOR_BOTTOMLEFT);
    // The buttons must have been added by now, since front() of an empty container is undefined.
    HandTip::over(*dialog.buttons.front(), HandTip::Look::Hand);
    robot.wait(3).screenshot("dialog");
}

TEST_F(GalleryTest, ControlsAndLabels) {
    shelveEach<QButtonGreen, QButtonOrange, QButtonBlue, QButtonGreenSmall, QButtonNoBorder>("强 化");
    shelve<QButtonGreen>("一键强化全部装备").setEnabled(false);
    shelve<QButton>(getItemResName(1005)).setImageButtonGray();
    shelve<QArmatureButton>(RES_TANHAO);
    shelveEach<QButtonClose, QButtonBackArrow, QCheckBox>();
    shelve<QCheckBox>(true);
    shelve<QRadioButtonGroup>(4).setFocusIndex(2);
    shelve<QLabel>("普通 Plain 123").setBlueShadow();
    shelve<QLabel>("描边标题", heading(28, COLOR_TITLE).outlined(COLOR_TITLE_BG));
    shelve<QLabel>("这一段文字会在给定的宽度内换行", plain(18).wrapped(150, Align::Center));
    shelve<QEdgeLabel>("描边");
    shelve<QVerticalLabel>("封神榜", heading().outlined());
    shelveEach<QTianbiLabel, QTongbiLabel, QJinghuaLabel, QSuipianLabel, QShouhunLabel>(1280);
    // 2075 contains a zero and differing digits, so a font that lacks one of these pictures shows
    // up here.
    shelveEach<QImageNumberBigRed, QImageNumberBigYellow, QImageNumberHP46, QImageNumberMP46, QImageNumberShenshou,
               QImageNumberBagCell>(2075);
    shelveEach<QImageNumberHP26, QImageNumberHP31, QImageNumberMP26, QImageNumberMP31, QVipLabel, QStars>(5);
    shelve<QVipLabel>(12);
    shelve<QActivityMark>("exp");
    // 90061 s is one day, one hour, one minute and one second, so every unit has something to show
    // when the clock form is off.
    shelve<QHourGlass>(90'061, HourGlassOptions{.clockForm = false});
    // The ends and two points between: empty, a sliver that is 12 px of 200, more than half, and
    // full.
    for (const double fraction : {0.0, 0.06, 0.6, 1.0})
        shelve<QProgressBar>(RES_EXP_RENWU, RES_EXP_RENWU_BG, 200, 4, fraction);
    shelve<QProgressBar>(RES_EXP_RENWU, RES_EXP_RENWU_BG, 300, 4, 0.4).setHead(make<QLoadingHead>());
    shelve<QPanelInput>(240, QEditBox::STD_HEIGHT).add<QEditBox>(232, QEditBox::STD_HEIGHT).centered();
    // The target is found by type, which is clear because this stage has a single edit box.
    robot.type(Target::of<QEditBox>(), "云中子").wait(0.3).screenshot("controls");
}

TEST_F(GalleryTest, PanelsAndRows) {
    shelveEach<QPanelT1, QPanelDialog, QPanelPopDown, QPanelPopUp, QPanelInput, QPanelText, QPanelBlueMask,
               QPanelGoldMask>(120, 90);
    shelveEach<QPanelTabItemOnFocus, QPanelTabItemUnFocus, QPanelListItemOnFocus, QPanelListItemUnFocus>(120, 60);
    shelve<QRoleListItem>(QRoleListItem::Role{311, "关羽", 35, 12480, 4}, 260, 100);
    // The focus picture is shown by hand, as no list is there to give this row the focus.
    shelve<QListItemLine>(160, 60).onfocus->setVisible(true);
    shelve<QSkyListItem>(180, 60).setFocus(true);
    shelveEach<QSkyListItem, QPanelSeparateLine>(180, 60);
    shelve<QActivityCell>("", 0, ActivityCellOptions{.opened = false});
    shelve<QActivityCell>(getItemResName(301), 25'000).sel->setVisible(true);
    shelve<QScrollView>(Size{100, 100}).add(make<QImage>(Figure(168).portrait()));
    // Draws a picture of the button at half opacity in the corner, next to the original on its
    // shelf, to compare the two.
    scene().add(getRenderNode(shelve<QButtonBlue>("留 影"))).opacity(128).at(sw() - 100, 60);
    robot.wait(0.6).screenshot("panels");
}

TEST_F(GalleryTest, EffectsInMotion) {
    shelve<QWindowFrame>(Size{200, 150}).add<QLight>().centered();
    shelve<QAnimation>(166, CtnAnimate::RIGHT_WAIT);
    shelve<QWidget>(120, 120).add<QParticle>(RES_TEXIAO(1)).centered();
    HandTip::over(shelve<QPanelText>(100, 100), HandTip::Look::HandOverPlant);
    HandTip::over(shelve<QPanelText>(100, 100), HandTip::Look::Glow);
    // The two cards differ in duration only. At the shot after 0.6 s the first is still turning
    // and the second, at 0.4 s, is done.
    shelve<QFlipCard>(make<QImage>(Figure(169).portrait()), make<QImage>(Figure(168).portrait()), 2).flip();
    shelve<QFlipCard>(make<QImage>(Figure(169).portrait()), make<QImage>(Figure(168).portrait()), 0.4).flip();
    auto& arrow = scene().add<QProjectile>().at(100, 60);
    arrow.add<QImage>(RES_ARROW_UP).rotation(90);  // The head ahead.
    // The flight takes 1.2 s, so the shot at 0.6 s catches the arrow halfway, still in the air and
    // visible.
    arrow.jumpTo(1.2, {sw() - 100, 60}, 160);
    robot.wait(0.6).screenshot("effects");
    EXPECT_TRUE(arrow.isVisible());
}

}  // namespace
}  // namespace velmoran
