/*
 * Builds one stage's marker on a chapter page and passes its taps on to the map. The constructor
 * lays the whole node out once from the stage's progress: an open stage sets icon_, a locked one
 * leaves it empty, and the light and press methods test that handle before they touch the
 * animation. The click handlers keep only the stage's id and look the stage up again on the page
 * shown.
 */
#include "features/story/chapter_map/stage_icon_node.h"

#include "engine/actions.h"
#include "features/story/chapter_map/stage_ui.h"
#include "ui/armature.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/light.h"
#include "ui/panel.h"

namespace velmoran {
namespace {

constexpr float kPressScale = 0.85f;
constexpr Seconds kPressTime = 0.4;
constexpr float kTitleSize = 15;
constexpr int kTitleZ = 40;
constexpr float kBadgeInset = 6;
constexpr float kPlateMargin = 3;
constexpr float kTanhaoScale = 0.6f;
constexpr CtnAnimate kIdle = CtnAnimate::LEFT_WALK;
constexpr CtnAnimate kTapped = CtnAnimate::RIGHT_WALK;

}  // namespace

StageIconNode::StageIconNode(StageUI& map, const StageItems& stage, float pageScale)
    : QWidget(kBox), itemId_(stage.itemId) {
    setAnchor(ANCHOR_BOTTOMCENTER);
    setDefaultEffect();
    const Point middle{kBox.width / 2, kBox.height / 2};
    if (stage.isShow) {
        icon_ = add<QAnimation>(stage.iconName()).at(kBox.width / 2, 0);
        // The tap animation plays through once and falls back to idle. The index check lets the
        // idle loop's own completions pass.
        icon_->onCtnEvent = [this](CtnEventType event) {
            if (event == CtnEventType::LOOP_COMPLETE && icon_->getAnimateIndex() == kTapped)
                icon_->setAnimateIndex(kIdle);
        };
        if (stage.isPass) {
            // The badge is placed from the icon's frame, so the icon must already stand in its
            // place: 6 left of its left edge and 6 above its top.
            const Rect body = icon_->frame();
            add<QImage>(Resource::RES_STAGE_TONGGUAN)
                .z(kTitleZ)
                .at(body.left() - kBadgeInset, body.top() + kBadgeInset, ANCHOR_TOPLEFT);
        }
        if (map.isHighlighted(stage)) startOpenAnimation();
        // A stage without fights has nothing to play.
        setEnableTouch(!stage.stageprogress.empty());
        // The stage reference is a constructor argument, so the handler captures the id instead. A
        // tap that no longer finds the id on the page shown does nothing.
        onClicked = [this, &map, itemId = stage.itemId] {
            if (const velmoran::Stage* chapter = map.nowstage()) {
                if (const StageItems* tapped = chapter->getInstance(itemId)) {
                    stopOpenAnimation();
                    map.tapStage(*tapped);
                    icon_->setAnimateIndex(kTapped);
                }
            }
        };
    } else {
        addLock(map, stage);
    }
    auto& title = add<QLabel>(stage.itemTitle, heading(kTitleSize * pageScale).shadowed({2, -2})).z(kTitleZ).get();
    // Y grows upwards and the title hangs below the box, so foot is the lowest edge. A title from
    // -1 to -19 puts marks 10 high at -20 and foot at -30.
    title.setPos(middle.x, -1);
    title.setAnchor(ANCHOR_TOPCENTER);
    float foot = title.bottom();
    if (stage.isShow) foot = drawProgress(stage, {middle.x, title.bottom() - 1});
    // The pages are bright, so the name and the stars stand on a dark strip.
    const float plateHeight = title.top() - foot + 2 * kPlateMargin;
    // The strip reaches 3 past the text at both ends: for a foot of -30 it is 29 + 6 = 35 high,
    // from 2 down to -33.
    add<QPanel>(Resource::RES_STAGE_NAME_BG, title.w() + 6 * kPlateMargin, plateHeight)
        .z(kTitleZ - 1)
        .at(middle.x, title.top() + kPlateMargin, ANCHOR_TOPCENTER);
}

void StageIconNode::addLock(StageUI& map, const StageItems& stage) {
    const Point middle{kBox.width / 2, kBox.height / 2};
    // An elite map's lock is a plain picture; elsewhere it is a button that reaches
    // tapLockedStage.
    if (map.type() == StageType::TYPE_ELITE) {
        add<QImage>(Resource::RES_STAGE_CLOSESTAGE).z(30).at(middle);
        return;
    }
    auto& lock = add<QButton>(Resource::RES_STAGE_CLOSESTAGE).z(30).at(middle);
    lock.add<QArmature>(Resource::RES_TANHAO).scale(kTanhaoScale).z(10).at(lock.w() - 10, lock.h()).play();
    lock.onClicked = [&map, itemId = stage.itemId] {
        if (const velmoran::Stage* chapter = map.nowstage()) {
            if (const StageItems* locked = chapter->getInstance(itemId)) map.tapLockedStage(*locked);
        }
    };
}

float StageIconNode::drawProgress(const StageItems& stage, Point top) {
    const Size mark = pictureSize(Resource::RES_STAGE_PROGRESS_FIN);
    // Marks are placed by their left edge, so a full row starts 1.5 widths left of the middle,
    // which centres three marks, and any other row starts half a width left, which centres one.
    float x = top.x - (stage.stageprogress.size() == kFightsPerStage ? 1.5f : 0.5f) * mark.width;
    for (const StageProgress& fight : stage.stageprogress) {
        add<QImage>(fight.passed ? Resource::RES_STAGE_PROGRESS_FIN : Resource::RES_STAGE_PROGRESS_GRAY)
            .z(kTitleZ)
            .at(x, top.y, ANCHOR_TOPLEFT);
        x += mark.width;
    }
    return top.y - mark.height;
}

void StageIconNode::startOpenAnimation() {
    // Removing the old light first keeps repeated calls from stacking lights.
    stopOpenAnimation();
    if (icon_) openani_ = add<QLight>().z(-100).at(kBox.width / 2, icon_->h() / 2);
}

void StageIconNode::stopOpenAnimation() {
    if (openani_) openani_->removeFromParent();
}

bool StageIconNode::onTouchBegan(const Touch& touch) {
    if (!icon_ || !QWidget::onTouchBegan(touch)) return false;
    // Press and release both scale the icon, so each stops the other's action before it starts its
    // own.
    icon_->stopAllActions();
    icon_->runAction(act::scaleTo(kPressTime, kPressScale));
    return true;
}

void StageIconNode::onTouchEnded(const Touch& touch) {
    if (icon_) {
        icon_->stopAllActions();
        icon_->runAction(act::scaleTo(kPressTime, 1));
    }
    QWidget::onTouchEnded(touch);
}

}  // namespace velmoran
