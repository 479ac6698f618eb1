/*
 * Assembles the two modal frames from a panel, a title, a close button and something that swallows
 * touches behind them. In a window, `onClosed` is a notice and closing follows by itself; in a
 * dialog, `onClosed` is the closing, so whoever replaces it must call `popClose` if the dialog is
 * to go.
 */
#include "ui/window.h"

#include "ui/gives_way.h"

namespace velmoran {
namespace {

constexpr Borders kFrameBorders{.top = 30, .bottom = 20, .left = 20, .right = 20};
constexpr int kTrimZ = 10;

constexpr int kWindowBodyZ = -10;
constexpr int kWindowBackdropZ = -20;
constexpr float kWindowTitleRise = 7;
constexpr Point kWindowCloseOffset{-22, 5};

constexpr int kDialogBodyZ = -100;
constexpr int kDialogBackdropZ = -200;
constexpr float kDialogSink = 20;
constexpr float kDialogTitleRise = 2;
constexpr Point kDialogCloseOffset{-21, 5};
constexpr float kBackdropExcess = 50;
constexpr float kButtonRowHeight = 65;

}  // namespace

QWindow::QWindow(std::string_view text, Size size) : QWidget(size) {
    setBorder(kFrameBorders);
    setPos(screenCenter() - Point{0, grap});
    add<QPanelWindow>(size).z(kWindowBodyZ).centered();
    title = add<QWindowTitle>(text).z(kTrimZ).at(w() / 2, h() + kWindowTitleRise).title;
    backButton = add<QButtonClose>().z(kTrimZ).at(size.at(ANCHOR_TOPRIGHT) + kWindowCloseOffset);
    backButton->onClicked = [this] {
        onClosed();
        popClose();
    };

    // A window that spans the screen one way is its own backdrop.
    const bool spans = w() == sw() || h() == sh();
    // The negated corner is the parent's origin seen from the window, so the layer does not shift
    // with the window's position.
    QWidget& backdrop = spans ? *this : static_cast<QWidget&>(add<QLayer>().z(kWindowBackdropZ).at(-bottomLeft()));
    backdrop.setEnableTouch(true, true);
    add<StandsOverScreen>();
}

QDialog::QDialog(std::string_view text, Size size, Color backdrop) : QWidget(size) {
    setBorder(kFrameBorders);
    setPos(screenCenter() - Point{0, kDialogSink});
    setEnableTouch(true, true);
    add<QPanelDialog>(size).z(kDialogBodyZ).centered();
    title = add<QDialogTitle>(text).z(kTrimZ).at(w() / 2, h() + kDialogTitleRise).title;
    backButton = add<QButtonClose>().z(kTrimZ).at(size.at(ANCHOR_TOPRIGHT) + kDialogCloseOffset);
    backButton->onClicked = [this] { onClosed(); };
    onClosed = [this] { popClose(); };

    // The layer is centred on the dialog, which sits 20 low. The excess adds 25 on each side, so
    // the layer still reaches 5 past the screen's top.
    con = add<QLayer>(backdrop, Size{sw() + kBackdropExcess, sh() + kBackdropExcess}).z(kDialogBackdropZ).centered();
    con->setEnableTouch(true, true);
}

void QDialog::addButtons(std::initializer_list<std::string_view> titles) {
    // Two buttons in a width of 510 give a pitch of 170, with centres at 170 and 340.
    const float pitch = w() / (titles.size() + 1);
    for (const std::string_view text : titles) {
        QButtonGreen& button = add<QButtonGreen>(text).get();
        buttons.emplace_back(button);
        // The button is already in the list, so the count starts at 1 and the first one stands a
        // full pitch from the edge.
        button.setPos(pitch * buttons.size(), border().bottom + button.h() / 2);
    }
    panel = add<QPanelT1>(contentWidth(), contentHeight() - kButtonRowHeight).inside(ANCHOR_TOPLEFT);
}

}  // namespace velmoran
