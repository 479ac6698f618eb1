#include "ui/popups/confirm.h"

#include "ui/image.h"
#include "ui/text.h"

namespace velmoran {
namespace {

constexpr float kFrameSink = 20;
constexpr float kHostOffset = -40;
constexpr float kTextSideMargins = 130;
constexpr float kTextSpareHeight = 20;
constexpr float kTextDrop = 48;
constexpr float kButtonMargin = 12;

}  // namespace

ConfirmFrame::ConfirmFrame() {
    const QImage& left = add<QImage>(Resource::RES_CONFIRM).at(0, 0, ANCHOR_BOTTOMLEFT);
    add<QImage>(Resource::RES_CONFIRM).at(left.w(), 0, ANCHOR_BOTTOMLEFT).setFlippedX(true);
    setSize(2 * left.w(), left.h());
}

Confirm::Confirm(std::string_view text, Choice first, std::optional<Choice> second) {
    auto& frame = add<ConfirmFrame>().at(middle() - Point{0, kFrameSink});
    frame.add<QImage>(Resource::RES_HULIJING).at(kHostOffset, 0, ANCHOR_BOTTOMCENTER);
    frame.add<QText>(Size{frame.w() - kTextSideMargins, frame.h() - kTextSpareHeight}, plain(27, COLOR_GRAY))
        .at(frame.w() / 2, frame.h() - kTextDrop, ANCHOR_TOPCENTER)
        .setText(text);
    ok_button = addButton(frame, std::move(first), second ? -1 : 0);
    if (second) cancel_button = addButton(frame, std::move(*second), 1);
}

/// `side` is -1 for left of the centre line, 0 for on it and 1 for right of it.
QButtonGreen& Confirm::addButton(Node& frame, Choice choice, int side) {
    QButtonGreen& button = frame.add<QButtonGreen>(choice.title).get();
    button.setPos(frame.w() / 2 + side * (kButtonMargin + button.w() / 2), kButtonMargin + button.h() / 2);
    // Gone first, it cannot become the parent of a dialog that the action opens.
    button.onClicked = [this, action = std::move(choice.action)] {
        removeFromParent();
        action();
    };
    return button;
}

}  // namespace velmoran
