/*
 * Animates a die that keeps hopping until it is told to stop. roll() replaces the die's own
 * picture with a spinning child and starts hop(), which runs again after each landing and rest.
 * stop() only sets a flag that hop() reads on landing, so the die ends on the ground and then
 * reports through onStopped.
 */
#include "features/login/create_role/dice_button.h"

#include "engine/actions.h"
#include "engine/ease.h"
#include "ui/audio_manager.h"

namespace velmoran {
namespace {

constexpr int kFaces = 3;
constexpr Seconds kSpin = 0.3;
constexpr Seconds kHop = 0.7;
constexpr Seconds kRest = 0.2;
constexpr float kHopHeight = 1.5f;
constexpr float kPressed = 0.9f;

}  // namespace

DiceButton::DiceButton() : QImage(Resource::RES_CR_SHAIZI_PRE(0)) {
    setEnableTouch(true);
}

bool DiceButton::onTouchBegan(const Touch& touch) {
    if (!QWidget::onTouchBegan(touch)) return false;
    setScale(kPressed);
    AudioManager::playEffect(Resource::RES_SOUND_BUTTON);
    return true;
}

void DiceButton::onTouchMoved(const Touch& touch) {
    static_cast<void>(isCancelClickEvent(touch));
}

void DiceButton::onTouchEnded(const Touch& touch) {
    setScale(1);
    QWidget::onTouchEnded(touch);
}

void DiceButton::onTouchCancelled() {
    setScale(1);
    QWidget::onTouchCancelled();
}

void DiceButton::roll() {
    // A second roll in mid-air would take a raised position for home_ and add another spinning
    // picture.
    if (rolling_) return;
    rolling_ = true;
    stopping_ = false;
    home_ = pos();
    std::vector<std::string> faces;
    faces.reserve(kFaces);
    for (int face = 0; face < kFaces; ++face) faces.push_back(Resource::RES_CR_SHAIZI_PRE(face));
    spin_ = add<QImage>(faces.front()).centered();
    spin_->runAction(act::forever(act::frames(kSpin, faces)));
    setOpacity(0);
    // The spinning child must stay visible while the die's own picture has an opacity of 0.
    setCascadeOpacity(false);
    hop();
}

void DiceButton::hop() {
    runAction(
        act::sequence({act::eased(ease::bounceOut, act::jumpBy(kHop, {0, 0}, h() * kHopHeight)), act::call([this] {
                           // A hop and its rest take 0.7 + 0.2 = 0.9 seconds. A stop 0.1 into the
                           // hop ends the roll 0.6 later; one at 0.8, during the rest, waits for
                           // the next hop to land at 1.6.
                           if (!stopping_) {
                               runAction(act::sequence({act::delay(kRest), act::call([this] { hop(); })}));
                               return;
                           }
                           spin_->removeFromParent();
                           setOpacity(255);
                           setPos(home_);
                           // Both flags fall before the callback, so its handler may roll again at
                           // once.
                           rolling_ = stopping_ = false;
                           onStopped();
                       })}));
}

void DiceButton::stop() {
    if (rolling_) stopping_ = true;
}

}  // namespace velmoran
