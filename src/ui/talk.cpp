/*
 * Plays a list of lines one at a time. The constructor builds the strips and the hint and shows
 * the first line; from then on `next` moves the dialogue, called by a tap or by the line's own
 * timer. `showTalk` picks the drawing by the line's type and starts two waits: `revealing_`, which
 * holds `next` off during a fade, and `advancing_`, which calls it. After the last line, `hide`
 * slides the strips out and ends the dialogue.
 */
#include "ui/talk.h"

#include "engine/actions.h"
#include "ui/audio_manager.h"

namespace velmoran {
namespace {

constexpr Seconds kSlideTime = 0.1;
constexpr Seconds kFirstFadeTime = 0.02;

constexpr int kLineZ = 1;
constexpr int kSubtitleZ = 2;
constexpr int kCaptionZ = 3;
constexpr int kHintZ = 10;

constexpr float kHandInset = 60;
constexpr float kTipGap = 10;
constexpr float kSubtitleTop = 105;
constexpr float kSubtitleHeight = 300;

}  // namespace

QTalk& QTalk::show(Node& parent, std::vector<TalkItem> lines) {
    if (!inst) inst = parent.add<QTalk>(std::move(lines)).z(ZORDER_GUIDE);
    return *inst;
}

QTalk::QTalk(std::vector<TalkItem> lines) : lines_(std::move(lines)) {
    setEnableTouch(true, true);
    onClicked = [this] { next(); };

    topEdge = addStrip(true);
    bottomEdge = addStrip(false);
    slideStrips(1);

    hand =
        add<QFrameAnimate>(Resource::RES_FINGER_PRE, 1, 2).z(kHintZ).scale(0.5f).at(w() - kHandInset, h() - kHandInset);
    // The width is that of the unscaled picture: one 120 wide at a scale of 0.5 reaches 30 to the
    // left of its centre.
    const float handLeft = hand->x() - hand->w() * hand->scaleX() / 2;
    tip = add<QLabel>(">>点击继续", heading(24)).z(kHintZ).at(handLeft - kTipGap, hand->y(), ANCHOR_RIGHTCENTER);

    if (!lines_.empty()) showTalk(kFirstFadeTime, lines_.front());
}

/// Just out of view.
QWidget& QTalk::addStrip(bool top) {
    const Size tile = pictureSize(Resource::RES_TALK_BG);
    // Rounded up so that no gap is left at the right: a width of 1000 takes four tiles of 300, and
    // the strip overhangs by 200.
    const int count = static_cast<int>(std::ceil(w() / tile.width));
    auto& strip = add<QWidget>(tile.width * count, tile.height).at(0, top ? h() : -tile.height, ANCHOR_BOTTOMLEFT);
    if (!top) strip.add<QLayer>(kBlack, strip.size());
    for (int i = 0; i < count; ++i) {
        strip.add<QImage>(Resource::RES_TALK_BG).at(tile.width * i, 0, ANCHOR_BOTTOMLEFT).setFlippedY(top);
    }
    return strip;
}

/// By `inwards` times their height.
void QTalk::slideStrips(float inwards) {
    topEdge->runAction(act::eased(ease::sineOut, act::moveBy(kSlideTime, {0, -inwards * topEdge->h()})));
    bottomEdge->runAction(act::eased(ease::sineOut, act::moveBy(kSlideTime, {0, inwards * bottomEdge->h()})));
}

void QTalk::showTalk(Seconds fadeTime, const TalkItem& line) {
    // Only the caption goes here, as its black sheet would cover the new line. A speaker stays
    // until the next speaker's line, and a subtitle until the next subtitle.
    if (captionScreen_) captionScreen_->removeFromParent();
    switch (line.type) {
        case TalkItem::TYPE_CAPTION: showCaption(line); break;
        case TalkItem::TYPE_BOTTOM: showSubtitle(fadeTime, line); break;
        default: showSpeaker(fadeTime, line); break;
    }
    // A caption has no fade, so it can be tapped away at once.
    if (line.type != TalkItem::TYPE_CAPTION) revealing_ = runAction(act::delay(fadeTime));
    AudioManager::playEffect(line.voice);
    // A timer shorter than the fade would call `next` while it still refuses, and the line would
    // then wait for a tap. A line without a time waits for one anyway.
    if (line.voicetime) advancing_ = runCallFunc([this] { next(); }, std::max<Seconds>(*line.voicetime, fadeTime));
}

void QTalk::showSpeaker(Seconds fadeTime, const TalkItem& line) {
    if (speaker_) speaker_->setVisible(false);
    // A reference into the map, so the panel made below is kept and used again when the same
    // portrait speaks later.
    Handle<TalkPanel>& panel = panels_[line.iconId];
    if (!panel) panel = add<TalkPanel>(line).z(kLineZ).at(w() / 2, 0, ANCHOR_BOTTOMCENTER);
    speaker_ = panel;
    speaker_->setVisible(true);
    speaker_->showText(fadeTime, line.content);
}

void QTalk::showCaption(const TalkItem& line) {
    captionScreen_ = add<QLayer>(kBlack).z(kCaptionZ);
    QLabel& words = captionScreen_->add<QLabel>(line.content, plain(40)).centered();
    // Short captions keep their own width and so stay centred; on a screen 960 wide, wrapping
    // starts above 640.
    if (const float room = w() * 2 / 3; words.w() > room) words.setWrapWidth(room);
}

void QTalk::showSubtitle(Seconds fadeTime, const TalkItem& line) {
    if (subtitle_) subtitle_->removeFromParent();
    subtitle_ =
        add<QText>(Size{w() / 2, kSubtitleHeight}, plain(27)).z(kSubtitleZ).at(w() / 2, kSubtitleTop, ANCHOR_TOPCENTER);
    subtitle_->setText(line.content);
    subtitle_->setOpacity(fadeTime > 0 ? 0 : 255);
    subtitle_->runAction(act::eased(ease::sineIn, act::fadeIn(fadeTime)));
}

void QTalk::next() {
    if (closing_ || revealing_.running()) return;
    // `index_` still names the line that is being left, so this has to come before the increment.
    // The bounds check is for an empty list.
    if (index_ < lines_.size() && !lines_[index_].voice.empty()) AudioManager::stopAllEffects();
    // After a tap the old line's timer would otherwise still fire, and skip the line that follows.
    advancing_.stop();
    if (++index_ >= lines_.size()) return hide();
    showTalk(0, lines_[index_]);
}

void QTalk::hide() {
    // The flag also makes `next` refuse, so taps during the slide do nothing and the end is
    // scheduled once.
    if (std::exchange(closing_, true)) return;
    slideStrips(-1);
    if (speaker_) speaker_->fade(kSlideTime);
    if (subtitle_) subtitle_->removeFromParent();
    const auto end = [this] {
        removeFromParent();
        onFinished();
    };
    // The wait is as long as the slide, so the strips are out of view before the node goes.
    runCallFunc(end, kSlideTime);
}

}  // namespace velmoran
