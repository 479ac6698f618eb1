/*
 * Builds a hint from an effect and, except for the glow, a hand that taps forever. The size given
 * to the constructor decides whether the hint takes touches and so can be tapped away.
 */
#include "ui/hand_tip.h"

#include "engine/actions.h"
#include "ui/armature.h"

namespace velmoran {
namespace {

constexpr int kPlantZ = 9;
constexpr int kHandZ = 10;
constexpr Point kGlowPlace{0.5, 0.3};

Action tapping() {
    constexpr Seconds kBeat = 0.3;
    constexpr Point kReach{-5, 5};
    // Each press goes out and back by the same distance, so the hand does not drift from its
    // place. Two presses of 0.6 s and a 0.3 s rest make a 1.5 s cycle.
    const Action press = act::sequence({act::spawn({act::moveBy(kBeat, kReach), act::scaleTo(kBeat, 0.9f)}),
                                        act::spawn({act::moveBy(kBeat, -kReach), act::scaleTo(kBeat, 1)})});
    return act::forever(act::sequence({press, press, act::delay(kBeat)}));
}

}  // namespace

TappingHand::TappingHand() : QImage(Resource::RES_GUIDE_HAND) {
    setAnchor(ANCHOR_TOPLEFT);
    runAction(tapping());
}

HandTip& HandTip::over(Node& target, Look look) {
    return target.add<HandTip>(target.size(), look).z(kZ).centered();
}

HandTip& HandTip::beside(const Node& target, Node& parent, Look look) {
    return parent.add<HandTip>(Size{}, look).z(kZ).at(target.pos());
}

HandTip::HandTip(Size size, Look look) : QWidget(size) {
    setEnableTouch(!size.empty());
    onClicked = [this] { removeFromParent(); };
    if (look == Look::Glow) {
        add<QArmature>(Resource::RES_PANTAO_GARDEN_EFFECT).at(size.at(kGlowPlace)).play();
        return;
    }
    add<QArmature>(Resource::RES_GUIDE_CIRCLE).centered().play();
    if (look == Look::HandOverPlant) add<QImage>(Resource::RES_PANTAO_PLANT_PLANT).z(kPlantZ).centered();
    add<TappingHand>().z(kHandZ).at(middle());
}

}  // namespace velmoran
