/*
 * Changes a label's text, at once or after a tinted flash, and refits it to the maximum width each
 * time. The flash and the endless glint are separate actions with a handle each, so one can be
 * stopped without the other. Both change tint and visibility, which is why ending either makes the
 * text visible again.
 */
#include "ui/label.h"

#include "engine/actions.h"

namespace velmoran {
namespace {

constexpr Color kFallTint{255, 0, 0};
constexpr Color kRiseTint{0, 255, 0};
constexpr Seconds kTintTime = 0.05;
constexpr Seconds kFlashTime = 0.7;
constexpr int kFlashBlinks = 3;

constexpr Color kGlintOrange{255, 78, 0};
constexpr Seconds kGlintPhase = 1;

}  // namespace

Owned<QBitmapFontLabel> QLabel::createWithBMF(const Words& words, std::string_view fontFile) {
    return make<QBitmapFontLabel>(words, fontFile);
}

void QLabel::setString(const Words& words) {
    if (flash_.running()) endFlash();
    Label::setString(words.text);
    fit();
}

void QLabel::setMaxWidth(float width) {
    maxWidth_ = width;
    fit();
}

void QLabel::fit() {
    // With a limit of 150, a text 200 wide is scaled to 0.75, and a later one 100 wide goes back
    // to 1.
    if (maxWidth_ > 0) setScale(w() > maxWidth_ ? maxWidth_ / w() : 1);
}

void QLabel::setGlintString(const Words& words, Glint glint, Callback<> shown) {
    if (glint == Glint::None) {
        setString(words);
        return shown();
    }
    coming_ = words.text;
    // A running flash reads `coming_` when it ends, so storing the text is enough. This call's
    // `shown` is then not kept, nor is it called for an unchanged text.
    if (flash_.running() || coming_ == getString()) return;
    const auto show = [this, shown = std::move(shown)] {
        endFlash();
        Label::setString(coming_);
        fit();
        shown();
    };
    flash_ = runAction(act::sequence({act::tintTo(kTintTime, glint == Glint::Up ? kRiseTint : kFallTint),
                                      act::blink(kFlashTime, kFlashBlinks), act::call(show)}));
}

void QLabel::endFlash() {
    flash_.stop();
    setTint(kWhite);
    setVisible(true);
}

void QLabel::setGlint(const Words& words) {
    setString(words);
    const Action blink = act::blink(kGlintPhase, 1);
    stopGlint();
    glint_ = runAction(
        act::forever(act::sequence({act::tintTo(0, COLOR_YELLOW), blink, act::tintTo(0, kGlintOrange), blink})));
}

void QLabel::stopGlint() {
    if (!glint_.running()) return;
    glint_.stop();
    // A blink stopped halfway may have left the text hidden.
    setVisible(true);
}

QEdgeLabel::QEdgeLabel(const Words& words, TextStyle style) : QLabel(words, std::move(style)) {
    // While the base is being constructed a virtual call cannot reach this class, so an empty
    // first text is handled here.
    QEdgeLabel::onResized();
}

void QEdgeLabel::onResized() {
    if (getString().empty() && size() != Size{}) setSize({});
}

}  // namespace velmoran
