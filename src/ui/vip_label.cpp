/*
 * Shows a level as an animated badge followed by one or two digit pictures. The left digit stays
 * and changes its picture, while the right one is removed and made anew at each change.
 */
#include "ui/vip_label.h"

namespace velmoran {
namespace {

constexpr int kTopLevel = 19;
constexpr float kDigitOverlap = 3;

}  // namespace

QVipLabel::QVipLabel(int level) {
    QArmature& badge = add<QArmature>(Resource::RES_VIP_ARM).get();
    badge.setPos(badge.size().center());
    badge.play();
    leftLevel_ = add<QImage>(Resource::RES_VIP_NEWNUMBER(1)).at(badge.right(), badge.y(), ANCHOR_LEFTCENTER);
    setSize(leftLevel_->right(), badge.h());
    changeLevel(level);
}

void QVipLabel::changeLevel(int level) {
    level = std::clamp(level, 0, kTopLevel);
    caption_ = format("VIP%d", level);
    // Level 7 shows 7 alone; level 14 shows 1 here and 14 - 10 = 4 on the right.
    leftLevel_->setPicture(Resource::RES_VIP_NEWNUMBER(level < 10 ? level : 1));
    // Otherwise going from 14 to 15 would leave the 4 under the 5.
    if (rightLevel_) rightLevel_->removeFromParent();
    if (level < 10) return;
    rightLevel_ = add<QImage>(Resource::RES_VIP_NEWNUMBER(level - 10))
                      .at(leftLevel_->right() - kDigitOverlap, h() / 2, ANCHOR_LEFTCENTER);
    setSize(rightLevel_->right(), h());
}

}  // namespace velmoran
