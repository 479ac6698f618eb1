/*
 * Shows a message on a plate that rises, rests and rises again. Movement and fading are separate
 * actions running side by side on the plate, while a timer on the toast itself calls end(), which
 * a caller may also do sooner.
 */
#include "ui/popups/toast.h"

#include "engine/actions.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/text.h"

namespace velmoran {
namespace {

constexpr float kPadding = 30;
constexpr Point kRise{0, 40};
constexpr Seconds kEnterTime = 0.3;
constexpr Seconds kFadeInTime = 0.5;
constexpr Seconds kLeaveTime = 0.5;
constexpr Seconds kFadeOutTime = 0.6;

Owned<Node> makeWords(std::string_view text) {
    // Wrapped to the screen, where a line of any length would leave its ends out of sight.
    const float room = sw() - 2 * kPadding;
    // Text with a colour tag needs the rich text class; other text gets a plain label, wrapped
    // only when wider than the room.
    if (text.find("<c") != std::string_view::npos) return make<QText>(text, room, plain(26));
    auto label = make<QLabel>(text, plain(30));
    if (label->w() > room) label->setWrapWidth(room);
    return label;
}

}  // namespace

Toast::Toast(std::string_view text, Seconds hold, const Callback<>& onDone) : onDone_(onDone) {
    Owned<Node> words = makeWords(text);
    auto& plate = add<QPanelPopUp>(words->w() + kPadding, words->h() + kPadding).opacity(0).at(middle() - kRise);
    // Lets the words fade with their plate, as the fades run on the plate alone.
    plate.setCascadeOpacity(true);
    plate.add(std::move(words)).centered();

    plate.runAction(act::sequence({act::moveBy(kEnterTime, kRise), act::delay(hold), act::moveBy(kLeaveTime, kRise)}));
    plate.runAction(act::fadeIn(kFadeInTime));
    plate.runAction(act::sequence({act::delay(kEnterTime + hold), act::fadeOut(kFadeOutTime)}));
    // Timed to the end of the second rise: a hold of 2 gives 0.3 + 2 + 0.5 = 2.8 seconds.
    runCallFunc([this] { end(); }, kEnterTime + hold + kLeaveTime);
}

void Toast::end() {
    // Called before the removal, which may destroy the toast and this callback with it.
    onDone_();
    removeFromParent();
}

}  // namespace velmoran
