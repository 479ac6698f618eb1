#include "ui/talk_panel.h"

#include "engine/actions.h"

namespace velmoran {
namespace {

constexpr float kPortraitScale = 1.2f;
constexpr float kNameDrop = 8;
constexpr float kTextGap = 5;
/// Between the words and the side of the screen, and between them and the portrait.
constexpr float kMargin = 28;

}  // namespace

TalkPanel::TalkPanel(const TalkItem& line) : QWidget(STD_DESIGN_SIZE.width, STD_HEIGHT) {
    const Point corner = line.isOnLeft() ? ANCHOR_BOTTOMLEFT : ANCHOR_BOTTOMRIGHT;
    portrait_ = add<QImage>(Figure(line.iconId).portrait()).scale(kPortraitScale).at(size().at(corner), corner);
    portrait_->setFlippedX(line.isOnLeft());

    const float taken = portrait_->w() * kPortraitScale;
    const float left = (line.isOnLeft() ? taken : 0) + kMargin;
    name_ = add<QLabel>(line.name, heading(26).outlined(kBlack, 1)).at(left, 0, ANCHOR_BOTTOMLEFT);
    text_ = add<QText>(Size{w() - taken - 2 * kMargin, 0}, plain(27)).at(left, 0, ANCHOR_TOPLEFT);
}

void TalkPanel::showText(Seconds fadeTime, std::string_view markup) {
    text_->setText(markup);
    text_->pack();
    // A long speech lifts the name rather than run off the screen.
    text_->setY(std::max(h() - kNameDrop - name_->h() - kTextGap, text_->h()));
    name_->setY(text_->y() + kTextGap);

    for (Node* part : std::initializer_list<Node*>{portrait_.get(), text_.get()}) {
        part->setOpacity(fadeTime > 0 ? 0 : 255);
        part->runAction(act::eased(ease::sineIn, act::fadeIn(fadeTime)));
    }
}

void TalkPanel::fade(Seconds time) {
    portrait_->runAction(act::eased(ease::sineOut, act::fadeOut(time)));
    name_->runAction(act::fadeOut(time));
    text_->clear();
}

}  // namespace velmoran
