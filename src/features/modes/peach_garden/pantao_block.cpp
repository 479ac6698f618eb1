/*
 * Draws one field as a diamond of ground with whatever stands on it, and takes taps only inside
 * that diamond. refreshData compares the new field with the widgets already present and adds or
 * removes just the difference, so it can be called for every reply. It relies on a handle testing
 * false once its widget is removed; the countdown, speed-up mark and harvest are children of the
 * tree and go with it.
 */
#include "features/modes/peach_garden/pantao_block.h"

#include <cmath>

#include "content/resource.h"
#include "model/player.h"
#include "ui/hour_glass.h"
#include "ui/label.h"

namespace velmoran {
namespace {

constexpr int kLevelBlock = 9;
constexpr int32_t kLevelBlockOpens = 50;
constexpr float kBarScaleX = 0.15f;
constexpr float kBarScaleY = 0.6f;
/// The countdown lies under the tree, on the field before its foot.
constexpr Point kCountdown{0.5f, 0};
constexpr float kCountdownDrop = 16;
/// The speed-up mark and the harvest hang at the crown's right.
constexpr Point kMark{0.86f, 0.36f};

std::string treePicture(const Field& field, int grade) {
    return field.plantid == FarmPlant::MoneyTree ? Resource::RES_PANTAO_MONEYTREE_PRE(grade)
                                                 : Resource::RES_PANTAO_PANTAOTREE_PRE(grade);
}

}  // namespace

Block::Block(int index, const Field& field) : QWidget(kGround.size), index_(index), field_(field) {
    setEnableTouch(true);
    setDefaultEffect();
    add<QImage>(Resource::RES_PANTAO_BLOCK_OPEN, kGround).at({}, ANCHOR_BOTTOMLEFT);
    // The closed picture lies over the open one, so hiding or showing it alone switches the
    // ground. It must exist before refreshData, which uses it unchecked.
    grass_ = add<QImage>(Resource::RES_PANTAO_BLOCK_CLOSE, kGround).z(1).at({}, ANCHOR_BOTTOMLEFT);
    if (index_ == kLevelBlock && player().level < kLevelBlockOpens) showLevelTip();
    refreshData(field);
}

void Block::showLevelTip() {
    openLevelTip_ = add<QLabel>("50级开启", heading(22, COLOR_YELLOW).outlined()).z(6).at(w() / 2, h() * 0.3f);
}

Seconds Block::time() const {
    // 0 stands for no countdown as well as for one that has run out.
    return labelTime_ ? labelTime_->restTime() : 0;
}

void Block::refreshData(const Field& field) {
    // Stored first because addTree picks its picture from field_, not from the argument.
    field_ = field;
    if (openLevelTip_ && player().level >= kLevelBlockOpens) openLevelTip_->removeFromParent();
    if (field.canbuy) {
        grass_->setVisible(false);
        // Added only when absent, so repeated refreshes do not stack marks.
        if (!kekaiken_) kekaiken_ = add<QImage>(Resource::RES_PANTAO_PLANT_KEKAIKEN).z(3).at(w() / 2, h() * 0.55f);
    } else if (kekaiken_) {
        kekaiken_->removeFromParent();
    }
    if (field.candig) {
        grass_->setVisible(false);
        removeTree();
    } else if (field.isplanted) {
        grass_->setVisible(false);
        if (!treeImg_) {
            addTree();
            // Runs only when a tree appears where none stood; refreshing a standing tree stays
            // quiet.
            if (onPlanted) onPlanted();
        }
        // A countdown already running is kept, not restarted, when another reply arrives.
        if (field.time > 0 && !labelTime_) {
            auto& bar = treeImg_->add<QWidget>().at(treeImg_->size().at(kCountdown) - Point{0, kCountdownDrop});
            bar.add<QImage>(Resource::RES_SEPERATOR_TITLE).scale(kBarScaleX, kBarScaleY);
            labelTime_ = bar.add<QHourGlass>(std::floor(Seconds(field.time) / 1000),
                                             HourGlassOptions{.withIcon = true, .color = {0, 255, 0}});
            timeImg_ = bar;
            if (shouHuo_) shouHuo_->removeFromParent();
            jiaSu_ = treeImg_->add<QImage>(Resource::RES_PANTAO_PLANT_ADDSPEED).at(treeImg_->size().at(kMark));
        } else if (field.time <= 0 && !shouHuo_) {
            // A ripe tree shows its harvest alone, as a ripe field is drawn, not beside a stopped countdown.
            if (timeImg_) timeImg_->removeFromParent();
            if (jiaSu_) jiaSu_->removeFromParent();
            shouHuo_ = treeImg_->add<QImage>(Resource::RES_PANTAO_PLANT_SHOUHUO).at(treeImg_->size().at(kMark));
        }
    } else if (!field.canbuy) {
        // Locked.
        grass_->setVisible(true);
        removeTree();
    }
}

void Block::addTree() {
    // Picture grades start at 1 and plantlevel at 0, so levels 0 to 4 use pictures 1 to 5. The
    // tree's foot stands on the middle of the block's top edge.
    treeImg_ = add<QImage>(treePicture(field_, field_.plantlevel + 1))
                   .z(4)
                   .at(size().at(ANCHOR_TOPCENTER), ANCHOR_BOTTOMCENTER);
}

void Block::removeTree() {
    // The countdown, the speed-up mark and the harvest go with the tree.
    if (treeImg_) treeImg_->removeFromParent();
}

void Block::stopTimer() {
    if (labelTime_) labelTime_->setTime(labelTime_->restTime());
}

// Each test is one edge of the diamond joining the middles of the rectangle's sides. In a block of
// 100 by 50, the point 10, 10 fails the last test, as the lower left edge is at 25 - 5 = 20 there.
// The upper edges count as inside and the lower ones do not, so a point on an edge shared by two
// neighbours belongs to one of them.
bool Block::insideDiamond(Point local, Size size) {
    const float slope = size.height / size.width;
    const float x = local.x;
    const float y = local.y;
    if (y > size.height / 2 + x * slope) return false;
    if (y > 3 * size.height / 2 - x * slope) return false;
    if (y <= x * slope - size.height / 2) return false;
    return y > size.height / 2 - x * slope;
}

bool Block::isHit(Point world) const {
    // The rectangles of neighbouring blocks overlap at their corners, so the rectangle test alone
    // would let a block take its neighbour's taps.
    return QWidget::isHit(world) && insideDiamond(toLocal(world), size());
}

}  // namespace velmoran
