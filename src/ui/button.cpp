/*
 * Carries a button through a press. onTouchBegan takes the lock that pressRules names, masks the
 * parent and shows the held look; the end or the cancelling of the touch undoes this through
 * letGo. Without a zoom the click follows at once on release, and with one it is left to the
 * scaling back. held_ tells that a finger is down, while enable_ tells that the press may still
 * lead to a click.
 */
#include "ui/button.h"

#include "ui/layer.h"
#include "ui/toolkit.h"

namespace velmoran {
namespace {

constexpr float CLICK_SCALE_ZOOMOUT = 1.2f;
constexpr float CLICK_SCALE_ZOOMIN = 0.85f;
constexpr Seconds CLICK_SCALE_DURATION = 0.4;

// Behind whatever is added to the button.
constexpr int kFaceZ = -2;
constexpr int kTitleZ = -1;
constexpr int kMaskZ = 100000;
constexpr float kTitleRise = 2;
constexpr float kTitleMargin = 10;

class PressMask : public QLayer, public Transient {};

}  // namespace

QButton::QButton() {
    setEnableTouch(true, true);
    setCascadeOpacity(true);
    // A button that leaves the scene while held has to give its lock back, or the buttons that
    // share it would go on refusing presses. onTouchCancelled returns early when nothing is held,
    // so enable_ is cleared here as well.
    whenExiting([this] {
        onTouchCancelled();
        enable_ = false;
    });
}

QButton::QButton(std::string_view picture, std::string_view text, const ButtonOptions& options) : QButton() {
    setEnableTouch(true, options.swallow);
    keepsFaceSize_ = options.faceSize.has_value();
    pushup = add<QPanel>(picture).z(kFaceZ);
    if (options.faceSize) pushup->setSize(*options.faceSize);
    setSize(options.size.value_or(pushup->size()));
    // A face 60 high in a button 84 high has its middle at 84 - 30 = 54, which leaves 24 free
    // below it.
    pushup->setPos(w() / 2, h() - pushup->h() / 2);
    title = add<QLabel>(text, options.title.outlined()).z(kTitleZ).at(pushup->pos() + Point{0, kTitleRise});
}

void QButton::fixSize() {
    // A face 100 wide takes a title of up to 90. A title of 96 widens it to 96 + 20 = 116.
    if (title->w() <= pushup->w() - kTitleMargin) return;
    keepsFaceSize_ = true;
    setSize(title->w() + 2 * kTitleMargin, pushup->h());
    for (const Handle<QPanel>& face : {pushup, pushdown}) {
        if (face) Placing(*face).centered().setSize(size());
    }
    title->setPos(middle() + Point{0, kTitleRise});
}

void QButton::putTitleOnRim() {
    constexpr float kRimRow = 4;
    title->setPos(pushup->x(), pushup->bottom() + kRimRow);
}

void QButton::setColor(Color color, Color outline) {
    title->setTextColor(color);
    title->setOutline(outline, title->style().outlineWidth);
}

void QButton::setPushUpImage(std::string_view picture) {
    if (keepsFaceSize_) return pushup->setSkin(picture);
    pushup->setPicture(picture);
}

void QButton::setPushDownImage(std::string_view picture, std::optional<Size> size) {
    // Replacing the picture during a press keeps the held face in view.
    const bool shown = pushdown && pushdown->isVisible();
    if (pushdown) pushdown->removeFromParent();
    pushdown = add<QPanel>(picture).z(kFaceZ).visible(shown).at(pushup->center());
    if (size) pushdown->setSize(*size);
    keepsFaceSize_ = keepsFaceSize_ || size;
}

QButton::PressRules QButton::pressRules() const {
    return {.lock = toolkit().heldPlainButton, .sound = Resource::RES_SOUND_BUTTON};
}

bool QButton::takesPresses() const {
    return (enabled_ || !pressRules().refusesWhenDisabled) && QWidget::takesPresses();
}

bool QButton::onTouchBegan(const Touch& /*touch*/) {
    const PressRules rules = pressRules();
    // The first test refuses a new press until the last one is done with, the second while another
    // button holds the same lock.
    if (enable_ || rules.lock || (rules.refusesWhenDisabled && !enabled_)) return false;

    rules.lock = this;
    held_ = enable_ = true;
    if (parent()) {
        QLayer& mask = parent()->add<PressMask>().z(kMaskZ).at(rules.maskOffset);
        mask.setEnableTouch(true, true);
        mask_ = mask;
    }
    // Taken at the first press only: a later press may come while the button is still scaling
    // back, and would take a passing scale for the resting one.
    if (!oldScale) oldScale = std::abs(scaleY());
    AudioManager::playEffect(rules.sound);
    showHeld(true);
    return true;
}

void QButton::onTouchEnded(const Touch& /*touch*/) {
    if (!held_) return;
    // Has to come before letGo, since showHeld reads enable_ to decide whether the zoom back ends
    // in a click.
    if (pressRules().refusesWhenDisabled && !enabled_) enable_ = false;
    letGo();
    if (!zooms()) click();
}

void QButton::onTouchCancelled() {
    if (!held_) return;
    enable_ = false;
    letGo();
}

void QButton::letGo() {
    held_ = false;
    pressRules().lock = nullptr;
    if (mask_) mask_->removeFromParent();
    showHeld(false);
}

void QButton::showHeld(bool held) {
    if (pushdown && (effect_ == ClickEffect::ChangeImage || effect_ == ClickEffect::ChangeImageAndZoomIn)) {
        pushdown->setVisible(held);
        pushup->setVisible(!held);
    }
    if (!zooms()) return;
    const float zoom = effect_ == ClickEffect::ZoomOut ? CLICK_SCALE_ZOOMOUT : CLICK_SCALE_ZOOMIN;
    // From a resting scale of 1, ZoomIn shrinks to 0.85 and release returns to 1. The last
    // argument is true only for a release that may still click.
    scaleTo(CLICK_SCALE_DURATION, *oldScale * (held ? zoom : 1), !held && enable_);
}

// It has no pushdown face, so the default effect changes only the scale.
QArmatureButton::QArmatureButton(std::string_view file, int movement) {
    arm = add<QArmature>(file);
    setSize(arm->size());
    Placing(*arm).centered().play(movement);
}

}  // namespace velmoran
