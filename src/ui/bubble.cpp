/*
 * Fits a speech bubble around its text and sets it beside the point it speaks from. setText packs
 * the text, gives the box and the background that size plus the style's space, and moves the tail
 * to the new bottom edge. setPosXY reads the height and direction of the moment, so the text and
 * direction have to be set before it; a later change does not place the bubble again.
 */
#include "ui/bubble.h"

namespace velmoran {
namespace {

struct Look {
    const TableText& background;
    /// How much wider and higher the bubble is than its text.
    float space;
    float textShift;
};

constexpr float kTailOverlap = 10;

Look lookOf(QBubble::Style style) {
    if (style == QBubble::Style::Shout) return {Resource::RES_BUBBLE_SHOUT, 96, 5};
    return {Resource::RES_BUBBLE_COMMON, 40, 0};
}

}  // namespace

QBubble::QBubble(float textWidth, Style style, TextStyle textStyle, float lineGap) : style_(style) {
    const Look look = lookOf(style);
    background_ = add<QPanel>(look.background);
    if (style == Style::Common)
        tail_ = add<QImage>(Resource::RES_BUBBLE_COMMON_TAIL).hidden().at(0, 0, ANCHOR_TOPCENTER);
    text_ = add<QText>(Size{textWidth, 0}, std::move(textStyle), lineGap).at(look.textShift, 0);
}

void QBubble::setText(std::string_view markup) {
    text_->setText(markup);
    text_->pack();
    const float space = getSpaceBetweenBgAndText();
    setSize(text_->w() + space, text_->h() + space);
    background_->setSize(size());
    // The tail follows the new height, which it would otherwise leave inside the bubble or apart from it.
    placeTail();
}

void QBubble::placeTail() {
    // In a bubble 100 high the bottom edge is at -50 and the tail's top at -40, so the two overlap
    // by 10 and no gap shows.
    if (tail_) tail_->setY(kTailOverlap - h() / 2);
}

void QBubble::setDirection(Direction direction) {
    direction_ = direction;
    if (!tail_) return;
    tail_->setVisible(direction != Direction::None);
    tail_->setFlippedX(direction == Direction::Left);
    placeTail();
}

float QBubble::getSpaceBetweenBgAndText() const {
    return lookOf(style_).space;
}

float QBubble::getPosXShifting() const {
    return lookOf(style_).textShift;
}

float QBubble::getIntersectSpaceSize() {
    return kTailOverlap;
}

QBubble::Pictures QBubble::getResByName(Style style) {
    if (style == Style::Common) return {lookOf(style).background, Resource::RES_BUBBLE_COMMON_TAIL};
    return {lookOf(style).background, {}};
}

void QBubble::setPosXY(float x, float y) {
    setPos(x, y + h() / 2);
    if (direction_ == Direction::None) return;
    // A tail 20 wide and 30 high gives an offset of 10 and 20. Pointing left, the bubble moves
    // right by 10 and up by 20, which puts the tail's left edge at x and its foot at y.
    const Point offset = tail_ ? Point{tail_->w() / 2, tail_->h() - kTailOverlap} : Point{w() / 2, 0};
    moveBy({direction_ == Direction::Left ? offset.x : -offset.x, offset.y});
}

}  // namespace velmoran
