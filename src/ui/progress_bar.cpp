/*
 * Draws a fill that grows from the left, with an optional background, marks and moving head. A
 * stretched panel cannot shrink below its corners, so a fill shorter than its picture is drawn as
 * the picture itself, slid left behind a stencil of the same shape. setPercent() chooses between
 * the two and moves the head.
 */
#include "ui/progress_bar.h"

#include "engine/actions.h"
#include "engine/clip_node.h"

namespace velmoran {

QProgressBar::QProgressBar(std::string_view fill, std::string_view background, float width, float inset,
                           double fraction)
    : QWidget(width, pictureSize(background.empty() ? fill : background).height) {
    setCascadeOpacity(true);
    if (!background.empty()) add<QPanel>(background, size()).centered();
    // The inset counts only inside a background: width 200 and inset 5 leave 190, but 200 without
    // one.
    const float start = background.empty() ? 0 : inset;
    fullLength_ = width - 2 * start;

    bar_ = add<QPanel>(fill).at(start, h() / 2, ANCHOR_LEFTCENTER);
    // Placed while the bar still has its picture's size; setPercent() resizes it later.
    clip_ = add<StencilNode>(make<Sprite>(fill)).at(bar_->center());
    circle_ = clip_->add<QImage>(fill);
    setPercent(fraction);
}

void QProgressBar::setPercent(double fraction) {
    percent_ = std::isfinite(fraction) ? fraction : 0;
    // Zero, negative and non-finite fractions all end as a length of 1, which keeps the panel's
    // size positive.
    const float length = percent_ > 0 ? static_cast<float>(fullLength_ * percent_) : 1;
    const bool isShort = length < circle_->w();
    clip_->setVisible(isShort);
    // At length 12 a picture 30 wide moves to -18, leaving its last 12 inside the stencil.
    circle_->setX(length - circle_->w());
    bar_->setVisible(!isShort);
    // Resized even while hidden, since the head is placed by the bar's right edge.
    bar_->setSize(length, bar_->h());
    if (head_) head_->setPos(bar_->right(), h() / 2);
}

void QProgressBar::setHead(Owned<Node> head) {
    head_ = add(std::move(head)).at(bar_->right(), h() / 2);
}

void QProgressBar::setCurve(std::string_view picture, int parts) {
    // Marks fall between parts, not at the ends: 4 parts get 3.
    for (int mark = 1; mark < parts; ++mark) add<QImage>(picture).at(mark * fullLength_ / parts, h() / 2);
}

QLoadingHead::QLoadingHead() : QWidget(10, 10) {
    constexpr Seconds kPulse = 0.5;
    setAnchor(ANCHOR_BOTTOMLEFT);
    // The picture is the glow's top left quarter.
    for (const Point anchor : {ANCHOR_BOTTOMRIGHT, ANCHOR_BOTTOMLEFT, ANCHOR_TOPRIGHT, ANCHOR_TOPLEFT}) {
        QImage& quarter = add<QImage>(Resource::RES_LOADING_HEAD).at({}, anchor);
        // An anchor with x 0 puts the quarter right of the centre, and one with y 1 below it, so
        // those are mirrored.
        quarter.setFlippedX(anchor.x == 0);
        quarter.setFlippedY(anchor.y == 1);
    }
    runAction(act::forever(act::sequence({act::scaleTo(kPulse, 1.5f), act::scaleTo(kPulse, 1)})));
}

}  // namespace velmoran
