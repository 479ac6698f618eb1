#include "ui/guide_highlight.h"

#include "engine/actions.h"
#include "engine/clip_node.h"
#include "ui/armature.h"
#include "ui/camera_frame.h"
#include "ui/hand_tip.h"
#include "ui/image.h"
#include "ui/label.h"

namespace velmoran {
namespace {

constexpr float kHoleMargin = 90;
constexpr int kMaskOpacity = 140;
constexpr Seconds kDarkenTime = 0.5;
constexpr Point kHandOffset{0, -10};
constexpr float kTipGap = 10;

/// The side of the target on which the tip stands: the one that the arrow points away from.
Point tipSide(GuideContent::ArrowDir arrow) {
    switch (arrow) {
        case GuideContent::ARROW_DIR_UP: return ANCHOR_BOTTOMCENTER;
        case GuideContent::ARROW_DIR_LEFT: return ANCHOR_RIGHTCENTER;
        case GuideContent::ARROW_DIR_DOWN: return ANCHOR_TOPCENTER;
        default: return ANCHOR_LEFTCENTER;
    }
}

Owned<QImage> stretched(std::string_view picture, const Rect& area) {
    auto image = make<QImage>(picture);
    Placing(*image).at(area.center()).setSize(area.size);
    return image;
}

}  // namespace

QGuide& QGuide::show(const Node& control, GuideContent::ArrowDir arrow, std::string_view tip, Mask mask) {
    // The box as drawn, scale and all: a scaled control's unscaled size would leave its hole and brackets beside it.
    inst = findGuideParent().add<QGuide>(control.worldBounds(), arrow, tip, mask).z(ZORDER_GUIDE);
    return *inst;
}

void QGuide::close() {
    if (inst) inst->removeFromParent();
}

QGuide::QGuide(const Rect& target, GuideContent::ArrowDir arrow, std::string_view tip, Mask mask) {
    if (mask == Mask::On) darkenAround(target);
    add<CameraFrame>(target.size).at(target.center());
    const TappingHand& hand = add<TappingHand>().at(target.center() + kHandOffset);
    // A target as large as the screen has no outside for the words: they go beside the hand instead.
    const bool screenWide = target.size.width >= w() && target.size.height >= h();
    addTip(screenWide ? hand.frame() : target, arrow, tip);
    add<QArmature>(Resource::RES_GUIDE_CIRCLE).at(target.center() + kHandOffset).play();
}

void QGuide::darkenAround(const Rect& target) {
    const Point margin{kHoleMargin, kHoleMargin};
    const Rect hole = Rect::between(target.origin - margin, target.at(ANCHOR_TOPRIGHT) + margin);
    auto& outside = add<StencilNode>(stretched(Resource::RES_GUIDE_MASK, hole), StencilNode::Keep::Outside).get();
    const Action darken = act::fadeTo(kDarkenTime, kMaskOpacity);
    outside.add(stretched(Resource::RES_GUIDE_MASK, bounds())).opacity(0)->runAction(darken);
    add(stretched(Resource::RES_GUIDE_CLIP, hole)).opacity(0)->runAction(darken);
}

void QGuide::addTip(const Rect& target, GuideContent::ArrowDir arrow, std::string_view tip) {
    const auto placeOn = [&target](Point side) {
        const Point outwards = side * 2 - Point{1, 1};
        return target.at(side) + outwards * kTipGap + pictureSize(Resource::RES_GUIDE_TIP).at(outwards / 2);
    };
    const Point side = tipSide(arrow);
    QLabel& words = add<QLabel>(tip, plain(28)).at(placeOn(side));
    const auto spill = [&words, this] {
        return std::max(-words.left(), 0.0f) + std::max(words.right() - w(), 0.0f) + std::max(-words.bottom(), 0.0f) +
               std::max(words.top() - h(), 0.0f);
    };
    // Beside a control at the screen's edge, the words go to the other side, so as to cover neither the screen's
    // edge nor the control.
    if (const float before = spill(); before > 0) {
        words.setPos(placeOn(Point{1, 1} - side));
        if (spill() >= before) words.setPos(placeOn(side));
    }
    words.moveBy({std::max(-words.left(), 0.0f) - std::max(words.right() - w(), 0.0f),
                  std::max(-words.bottom(), 0.0f) - std::max(words.top() - h(), 0.0f)});
}

}  // namespace velmoran
