/*
 * Builds the stock buttons from QButton by choosing their pictures, sizes and effects, and leaves
 * the handling of touches to it. The green button also changes the press rules: it has a lock
 * apart from that of the plain buttons, and takes presses while disabled. The two that lead back
 * place themselves on the screen and hang their titles at the foot.
 */
#include "ui/buttons.h"

#include "ui/gives_way.h"
#include "ui/toolkit.h"

namespace velmoran {
namespace {

ButtonOptions backArrowOptions() {
    constexpr float kTitleRoom = 24;
    const Size face = pictureSize(Resource::RES_BACK_ARROW);
    // A face 80 high makes a button 104 high, so the strip with the caption can be tapped too.
    return {.title = heading(20, CLR_ITEM_WHITE), .faceSize = face, .size = Size{face.width, face.height + kTitleRoom}};
}

}  // namespace

QButtonGreen::QButtonGreen(std::string_view text) : QButton(Resource::RES_BTN_GREEN, text) {
    // Comes before the held face is made, which copies the width that the title may have forced.
    fixSize();
    setPushDownImage(Resource::RES_BTN_ORANGE, pushup->size());
    setClickedEffect(ClickEffect::ChangeImageAndZoomIn);
    setDefaultEffect();
}

void QButtonGreen::setEnabled(bool enabled) {
    QButton::setEnabled(enabled);
    // Changing only the skin keeps the width that was fitted to the title.
    pushup->setSkin(enabled ? Resource::RES_BTN_GREEN : Resource::RES_BTN_GRAY);
    pushdown->setSkin(enabled ? Resource::RES_BTN_ORANGE : Resource::RES_BTN_GRAY);
}

QButton::PressRules QButtonGreen::pressRules() const {
    return {.lock = toolkit().heldGreenButton, .refusesWhenDisabled = false, .maskOffset = {-100, -100}};
}

QButtonNoBorder::QButtonNoBorder(std::string_view text) : QButton(Resource::RES_BTN_NOBORDER, text) {
    setPushDownImage(Resource::RES_BTN_NOBORDER_DOWN);
    setClickedEffect(ClickEffect::ChangeImageAndZoomIn);
}

QButtonClose::QButtonClose() : QButton(Resource::RES_CLOSE) {
    setPushDownImage(Resource::RES_CLOSE_DOWN, pushup->size());
    setClickedEffect(ClickEffect::ChangeImageAndZoomIn);
}

QButtonBackToSky::QButtonBackToSky()
    : QButton(Resource::RES_BACK_TO_SKY, "回天界", {.title = heading(22, CLR_ITEM_WHITE)}) {
    setScale(1.15f);
    Placing(*title).at(w() / 2, 0, ANCHOR_BOTTOMCENTER);
    setPos(sw() - w(), sh() - h());
    onClicked = [] { toolkit().backToHub(); };
    add<GivesWayToWindows>();
}

QButtonBackArrow::QButtonBackArrow(std::string_view caption)
    : QButton(Resource::RES_BACK_ARROW, caption, backArrowOptions()) {
    constexpr float kCornerGap = 20;
    pushup->setScale(0.9f);
    Placing(*title).at(w() / 2, 0, ANCHOR_BOTTOMCENTER);
    // The position is that of the middle, so a button 80 wide stands 20 + 40 = 60 from the right
    // edge.
    setPos(sw() - kCornerGap - w() / 2, sh() - kCornerGap - h() / 2);
}

}  // namespace velmoran
