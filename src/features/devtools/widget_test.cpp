/*
 * Builds a window of sample widgets, laid out by hand in one pass from the constructor. Backdrop
 * panels go in at z 0, the shelf, buttons and blinking text at z 5, and dialogs opened by a click
 * at z 100, so a dialog covers what was built before. Positions are measured from the top edge by
 * rows of kRow and from the left or right inset by columns of kPitch. Clicks act on the widgets
 * themselves or write to the log, which is where the effect of callbacks without a visible result
 * can be read.
 */
#include "features/devtools/widget_test.h"

#include <array>

#include "core/log.h"
#include "engine/actions.h"
#include "ui/bag/bag_grid.h"
#include "ui/check_box.h"
#include "ui/edit_box.h"
#include "ui/frame_animate.h"
#include "ui/gives_way.h"
#include "ui/image_number.h"
#include "ui/label.h"
#include "ui/list.h"
#include "ui/page_view.h"
#include "ui/progress_bar.h"
#include "ui/role_items.h"
#include "ui/stars.h"
#include "ui/title_plate.h"

namespace velmoran {
namespace {

// The backdrop panels step by this much to the right and down, so their left edges fall at 30, 90,
// 150, 210 and 270 and a strip of each stays in view.
constexpr float kStagger = 60;
constexpr float kInset = 30;
constexpr float kRow = 64;
// Column width for the buttons and the shelf; half a pitch is added where a widget is centred in
// its column.
constexpr float kPitch = 130;
constexpr Size kListSize{420, 230};
constexpr Size kRowSize{400, 80};
constexpr Size kEditSize{400, 50};
constexpr Seconds kTint = 0.05;
constexpr Seconds kBlink = 1;
constexpr int kBlinks = 3;
constexpr int kStarFrames = 4;
constexpr Seconds kStarRun = 0.6;
constexpr Seconds kStarPause = 3;

// The name is only a view, here of string literals that last as long as the program.
// QRoleListItem::Role is given a std::string built from it.
struct Sample {
    int id;
    std::string_view name;
    int level;
    int64_t power;
    int quality;
};

/// Companions of the game, each shown by its own head.
constexpr std::array<Sample, 10> kSamples{{{314, "黄忠", 60, 98000, 5},
                                           {62, "张飞", 55, 86000, 5},
                                           {312, "马超", 52, 79000, 4},
                                           {324, "张辽", 48, 64000, 4},
                                           {171, "花木兰", 45, 58000, 4},
                                           {170, "小乔", 40, 47000, 3},
                                           {315, "大乔", 36, 40000, 3},
                                           {224, "猪八戒", 30, 33000, 2},
                                           {169, "貂蝉", 25, 26000, 2},
                                           {185, "城隍", 20, 18000, 1}}};

/// A screen's own title and way back step aside for windows; shown here, they would step aside for this very window.
void keepInSight(Node& screenControl) {
    // The cast yields null for a child that does not implement GivesWayToWindows, so the search
    // stops at the first one that does. Further matches would stay in place.
    const auto givesWay = std::ranges::find_if(screenControl.children(), [](const Owned<Node>& child) {
        return dynamic_cast<GivesWayToWindows*>(&*child) != nullptr;
    });
    // Removal waits until the search is over, so the child list does not change while it is being
    // walked. A control without such a child is left as it is.
    if (givesWay != screenControl.children().end()) (*givesWay)->removeFromParent();
}

}  // namespace

QWidgetTest::QWidgetTest() : QWindow("封神殿") {
    buildPanels();
    buildDialogButtons();
    buildShelf();
    buildBlink();
}

void QWidgetTest::buildPanels() {
    const Size half{sw() / 2, sh() / 2};
    // Y runs upwards: h() is the top edge, and a step down the window subtracts from y.
    Point at{kInset, h()};
    add<QPanelS>(half).z(0).at(at, ANCHOR_TOPLEFT);
    at += {kStagger, -kStagger};
    add<QPanelT1>(half).z(0).at(at, ANCHOR_TOPLEFT);
    at += {kStagger, -kStagger};
    add<QPanelT2>(half).z(0).at(at, ANCHOR_TOPLEFT);
    at += {kStagger, -kStagger};
    add<QPanelPopUp>(half).z(0).at(at, ANCHOR_TOPLEFT);
    at += {kStagger, -kStagger};
    add<QPanelPopDown>(half).z(0).at(at, ANCHOR_TOPLEFT);
}

// Shared start of the sample dialogs: centred in this window, with a single button. That button
// has no action yet, so the caller fills `dialog.panel` and sets `dialog.buttons[0]->onClicked`;
// index 0 is valid because one label is passed.
QDialog& QWidgetTest::openDialog(std::string_view title) {
    auto& dialog = add<QDialog>(title, QDialog::STD_SIZE, Color{0, 0, 0, 120}).z(100).get();
    dialog.setPos(size().at(ANCHOR_CENTER));
    dialog.addButtons({"确定"});
    return dialog;
}

void QWidgetTest::buildDialogButtons() {
    // The order is tied to the switch below, which goes by index and not by name. A new name in
    // the middle shifts the cases, and one at the end falls into `default`, which opens the bag
    // grid.
    const std::array<std::string_view, 4> names{"listview", "pageview", "textfield", "bagpage"};
    for (size_t index = 0; index < names.size(); ++index) {
        // Half a pitch centres the button in its column: index 0 lies at 30 + 130 * 0.5 = 95,
        // index 1 at 225, index 3 at 485.
        auto& button = add<QButtonGreen>(names[index]).z(5).at(kInset + kPitch * (index + 0.5f), h() - kRow);
        // The index is copied, because the loop variable is gone by the time a button is clicked.
        button.onClicked = [this, index] {
            switch (index) {
                case 0: {
                    QDialog& dialog = openDialog("火烧赤屁");
                    auto& list = dialog.panel->add<QList>(kListSize).centered();
                    for (const Sample& sample : kSamples) {
                        list.add<QRoleListItem>(QRoleListItem::Role{Figure(sample.id), std::string(sample.name),
                                                                    sample.level, sample.power, sample.quality},
                                                kRowSize.width, kRowSize.height);
                    }
                    // List positions count from 1, so this focuses the first sample. It comes
                    // after the rows are added, since an empty list has no first row.
                    list.setFocusIndex(1);
                    // Position 3 reads kSamples.at(2), which is 马超. A position outside 1 to 10
                    // would make at() throw, so the rows must match the samples one for one.
                    list.onSelected = [](int position) {
                        log::info("listview: {} {}", position, kSamples.at(position - 1).name);
                    };
                    // Unlike the other dialogs, this one shakes on its button instead of closing.
                    dialog.buttons[0]->onClicked = [&dialog] { dialog.shake(); };
                    break;
                }
                case 1: {
                    QDialog& dialog = openDialog("pageview");
                    auto& pages = dialog.panel->add<QPageView>(kListSize).centered();
                    // Static storage lets the onTurned callback use the names without capturing
                    // them, and keeps them alive after this click handler has returned.
                    static constexpr std::array<std::string_view, 2> kPages{"panel1", "panel2"};
                    for (std::string_view name : kPages) {
                        pages.addPage<QPanelT1>(kListSize).add<QLabel>(name, heading(30)).centered();
                    }
                    // Pages count from 1 as list positions do: page 2 logs "panel2".
                    pages.onTurned = [](int page) { log::info("pageview: {}", kPages.at(page - 1)); };
                    dialog.buttons[0]->onClicked = [&dialog] { dialog.popClose(); };
                    break;
                }
                case 2: {
                    QDialog& dialog = openDialog("输入文字");
                    auto& frame = dialog.panel->add<QPanelInput>(kEditSize).centered();
                    frame.add<QEditBox>(kEditSize.width, kEditSize.height).centered();
                    dialog.buttons[0]->onClicked = [&dialog] { dialog.popClose(); };
                    break;
                }
                default: {
                    QDialog& dialog = openDialog("bagpage");
                    dialog.panel->add<QBagGrid>(4, 3, 12).centered();
                    dialog.buttons[0]->onClicked = [&dialog] { dialog.popClose(); };
                    break;
                }
            }
        };
    }
}

void QWidgetTest::buildShelf() {
    // The right-hand columns are measured leftwards from this edge, so they follow the window's
    // width while the left-hand ones stay put.
    const float right = w() - kInset;
    auto& bounce = add<QButton>(Resource::RES_BTN_GREEN, "弹跳",
                                ButtonOptions{.title = heading(FONT_SIZE_TITLE, COLOR_RED).outlined(kBlack)})
                       .z(5)
                       .at(kInset + kPitch * 0.5f, h() - kRow * 2);
    bounce.setPushDownImage(Resource::RES_BTN_BLUE_BIG);
    // Each click asks for the opposite of the current state, so one click starts the jumping and
    // the next ends it.
    bounce.onClicked = [&bounce] { bounce.jump(!bounce.jumping()); };

    add<QImageNumberBigRed>(240, 5).z(5).at(right - kPitch * 2, h() - kRow * 2);
    add<QImageNumberBigYellow>(673).z(5).at(right - kPitch, h() - kRow * 2);
    add<QImageNumberShenshou>(12).z(5).at(right, h() - kRow * 2, ANCHOR_RIGHTCENTER);

    auto& back = add<QButtonBackToSky>().z(5).at(kInset + kPitch * 1.5f, h() - kRow * 2 - 8);
    // Has to follow the creation of the button, as the child to remove exists only from then on.
    keepInSight(back);
    back.onClicked = [] { log::info("back to hub clicked"); };
    add<QLabel>("Label:选秀宫", plain(FONT_SIZE_TITLE, Color{139, 20, 20, 255}).outlined(Color{255, 240, 200, 255}))
        .z(5)
        .at(right - kPitch * 2, h() - kRow * 3);
    auto& check = add<QCheckBox>().z(5).at(right - kPitch, h() - kRow * 3);
    check.onStateChanged = [](bool state) { log::info("check box: {}", state); };

    add<QTabItem>(true).z(5).at(right - kPitch * 2, h() - kRow * 4);
    add<QTabItem>(false).z(5).at(right - kPitch, h() - kRow * 4);

    add<QProgressBar>(Resource::RES_EXP_RENWU, Resource::RES_EXP_RENWU_BG, kPitch * 3, 1, 0.6)
        .z(5)
        .at(right, h() - kRow * 5, ANCHOR_RIGHTCENTER);

    auto& row = add<QListItem>(Size{kPitch * 1.5f, 50}, Resource::RES_BUZHEN, Resource::RES_BUZHEN_DOWN)
                    .z(5)
                    .at(right - kPitch * 2.5f, h() - kRow * 6);
    row.add<QLabel>("表项1", plain()).z(1).centered();
    // The same first sample as in the list dialog, so the row can be compared in both places; here
    // it is kPitch * 2 = 260 wide instead of 400.
    const Sample& first = kSamples[0];
    auto& role = add<QRoleListItem>(QRoleListItem::Role{Figure(first.id), std::string(first.name), first.level,
                                                        first.power, first.quality},
                                    kPitch * 2, 80)
                     .z(5)
                     .at(right - kPitch, h() - kRow * 6 - 10);
    role.setFocus(true);
    keepInSight(add<QFunctionTitle>("选秀宫").z(5).at(right - kPitch * 2, kRow * 1.5f));

    auto& star = add<QFrameAnimate>(Resource::RES_FENGSHEN_STAR_PREFFIEX, kStarRun, kStarFrames,
                                    FrameOptions{.interval = kStarPause})
                     .z(5)
                     .scale(2)
                     .at(right - kPitch * 0.5f, kRow * 1.5f);
    star.play();
    add<QStars>(5).z(5).scale(0.5f).at(right - kPitch * 0.5f, kRow * 0.6f);
}

void QWidgetTest::buildBlink() {
    auto& label = add<QLabel>("闪烁文字", heading(24)).z(5).at(kInset + kPitch * 0.5f, kRow * 0.8f);
    auto& button = add<QButtonGreen>("闪烁效果").z(5).at(kInset + kPitch * 1.8f, kRow * 0.8f);
    button.onClicked = [&label] {
        // The steps run one after another: a tint to green in 0.05 s, three blinks within 1 s,
        // then the new text. Nothing here restores colour or text, so a second click blinks a
        // label that is already green and already reads as finished.
        label.runAction(act::sequence({act::tintTo(kTint, COLOR_GREEN), act::blink(kBlink, kBlinks),
                                       act::call([&label] { label.setString("闪烁完毕"); })}));
    };
}

}  // namespace velmoran
