/*
 * Shows a pile that blinks until told to stop, and turns one touch into two calls: onPressed when
 * the finger lands, then onChosen when it strays or lifts.
 */
#include "features/companions/pavilion/button_deal.h"

#include "content/resource.h"
#include "engine/actions.h"
#include "ui/audio_manager.h"

namespace velmoran {
namespace {

constexpr Seconds kGlowFrame = 0.5;  // two frames a second

}  // namespace

ButtonDeal::ButtonDeal(int tier, std::string_view picture, std::string_view glow)
    : QWidget(pictureSize(picture)), id(tier) {
    add<QImage>(picture).centered();
    glow_ = add<QImage>(glow).z(-1).centered();
    // One round lasts a second, the first half lit and the second dark.
    glow_->runAction(
        act::forever(act::sequence({act::delay(kGlowFrame), act::hide(), act::delay(kGlowFrame), act::show()})));
    setEnableTouch(true, true);
}

void ButtonDeal::quench() {
    if (glow_) glow_->removeFromParent();
}

bool ButtonDeal::onTouchBegan(const Touch& touch) {
    if (!QWidget::onTouchBegan(touch)) return false;
    // Cleared at each touch, so that straying and then lifting the finger choose once, not twice.
    chosen_ = false;
    AudioManager::playEffect(Resource::RES_SOUND_BUTTON);
    onPressed();
    return true;
}

void ButtonDeal::onTouchMoved(const Touch& touch) {
    if (!chosen_ && isCancelClickEvent(touch)) choose();
}

void ButtonDeal::onTouchEnded(const Touch& /*touch*/) {
    if (!chosen_) choose();
}

void ButtonDeal::choose() {
    chosen_ = true;
    onChosen();
}

}  // namespace velmoran
