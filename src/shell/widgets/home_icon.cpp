#include "shell/widgets/home_icon.h"

#include "engine/actions.h"
#include "engine/ease.h"

namespace velmoran {
namespace {

constexpr Seconds kLightTurn = 1.4;
constexpr Seconds kBounce = 1;
constexpr Seconds kBounceRest = 2;

/// One hop of a quarter of the node's height, and a rest.
Action hop(const Node& node) {
    return act::forever(
        act::sequence({act::eased(ease::bounceOut, act::jumpBy(kBounce, {}, node.h() / 4)), act::delay(kBounceRest)}));
}

}  // namespace

QHomeIconNum::QHomeIconNum(int number) : QImage(Resource::RES_TIP_NUM_BG) {
    num = add<QImageNumber>(Resource::RES_BAG, "0").at(middle());
    setNumber(number);
    setVisible(false);
}

void QHomeIconNum::setNumber(int number) {
    number_ = number;
    setVisible(number > 0);
    num->setVisible(number > 0);
    if (number > 0) num->setNumber(std::to_string(number));
}

void QHomeIconNum::setMark(std::string_view picture) {
    if (mark_) mark_->removeFromParent();
    num->setVisible(false);
    mark_ = add<QImage>(picture).scale(0.7f).at(middle());
    setVisible(true);
}

QHomeIcon::QHomeIcon(std::string_view picture, FunctionId id, Callback<QHomeIcon&> clicked) : funcId(id) {
    setTag(TAG_FUNCTION + id);
    auto& face = add<QButton>(picture, "", ButtonOptions{.swallow = true}).z(20).get();
    setSize(face.size());
    face.setPos(middle());
    face.onClicked = [this, clicked = std::move(clicked)] { clicked(*this); };
    button = face;
    effect = add<QImage>(Resource::RES_HOME_ACTIVE_EFFECT).z(10).at(middle());
    effect->setVisible(false);
    // On the face, so that it shrinks with a press and hops with the face's bounce.
    auto& badge = face.add<QHomeIconNum>().z(30).get();
    badge.setPos(face.w() - badge.w() / 4, face.h() - badge.h() / 4);
    num = badge;
    numPos_ = badge.pos();
    settle();
}

void QHomeIcon::settle() {
    stdPos_ = pos();
    iconPos_ = button->pos();
}

void QHomeIcon::playEffect() {
    playing_ = true;
    playLight();
    button->stopAllActions();
    button->runAction(hop(*button));
}

void QHomeIcon::playLight() {
    effect->setVisible(true);
    effect->stopAllActions();
    effect->runAction(act::forever(act::rotateBy(kLightTurn, 360)));
    effect->runAction(
        act::forever(act::sequence({act::scaleTo(kLightTurn / 2, 0.8f), act::scaleTo(kLightTurn / 2, 1)})));
}

void QHomeIcon::stopEffect() {
    if (!playing_) return;
    playing_ = false;
    effect->stopAllActions();
    effect->setVisible(false);
    button->stopAllActions();
    button->setScale(1);
    num->setVisible(false);
    setPos(stdPos_);
    button->setPos(iconPos_);
}

void QHomeIcon::notify(int number) {
    num->setNumber(number);
    playEffect();
}

void QHomeIcon::runEffect() {
    // A second bounce would otherwise run beside the first for ever.
    stopRunEffect();
    act_ = num->runAction(hop(*num));
}

void QHomeIcon::stopRunEffect() {
    if (!act_.running()) return;
    act_.stop();
    // A bounce stopped in mid-air would leave the badge hanging off its place.
    num->setPos(numPos_);
}

}  // namespace velmoran
