/*
 * Draws one bag place and turns its touches into clicks and drag steps. The icon setters meet in
 * `showIcon`, which swaps in the lock while `opened_` is false, and a change of that state empties
 * the cell, so it has to be set before the contents. `press_` lasts from the start of a touch to
 * its end, and a cancelled touch goes through the same end.
 */
#include "ui/bag/bag_cell.h"

#include "ui/audio_manager.h"

namespace velmoran {
namespace {

constexpr int kIconZ = 1;
constexpr int kFrameZ = 2;
constexpr int kCountZ = 3;
constexpr float kCountInset = 4;
constexpr Size kHeadSize{66, 66};

}  // namespace

QBagCell::QBagCell(bool opened, int iconId, int count) : QWidget(STD_WIDTH, STD_HEIGHT), opened_(opened) {
    setEnableTouch(true);
    bg = add<QImage>(Resource::RES_BAG_UNLOCK).centered();
    sel = add<QImage>(Resource::RES_SELECTED_GOLD).z(kFrameZ).hidden().centered();
    num = add<QImageNumber>(Resource::RES_BAG, 0).z(kCountZ).at(w() - kCountInset, kCountInset, ANCHOR_BOTTOMRIGHT);
    setIcon(iconId);
    setCount(count);
}

void QBagCell::setIcon(int iconId) {
    if (icon && (iconId != kNoIcon || !opened_)) icon->removeAllChildren();
    showIcon(iconId, getItemResName(iconId), kIconZ);
}

void QBagCell::setHeadIcon(int figureId) {
    dropIcon();
    showIcon(figureId, Figure(figureId).head(), kIconZ);
    if (icon && opened_) icon->setSize(kHeadSize);
}

void QBagCell::setFaceIcon(int number) {
    showIcon(number, getFaceResName(number), kFrameZ);
}

void QBagCell::showIcon(int iconId, std::string_view picture, int z) {
    // Returns before `iconId_` changes, so `iconId()` keeps the last id while the icon is hidden.
    // A locked cell goes on to show its lock.
    if (opened_ && iconId == kNoIcon) return setIconVisible(false);
    iconId_ = iconId;
    // `z` counts only for a new icon; one that exists keeps its layer.
    if (!icon) icon = add<QImage>().z(z).centered();
    icon->setPicture(opened_ ? picture : Resource::RES_BAG_LOCK.view());
    icon->setVisible(true);
}

void QBagCell::dropIcon() {
    if (icon) icon->removeFromParent();
}

void QBagCell::setIconGray(bool gray) {
    if (!icon) return;
    if (gray) return icon->setGrey(true);
    dropIcon();
    setIcon(kNoIcon);
}

void QBagCell::setIconVisible(bool visible) {
    if (icon) icon->setVisible(visible);
}

void QBagCell::setCount(int count) {
    count = std::max(count, 0);
    // `count_` starts at -1, so the constructor's 0 still gets through and hides the number.
    if (std::exchange(count_, count) == count) return;
    num->setNumber(count);
    num->setVisible(opened_ && count > 0);
}

void QBagCell::setOpened(bool opened) {
    if (std::exchange(opened_, opened) == opened) return;
    setIcon(kNoIcon);
    // This also resets `count_`. Otherwise a count given while locked would make `setCount` skip
    // the same number after the unlock and leave it hidden.
    setCount(0);
}

bool QBagCell::isHit(Point world) const {
    return QWidget::isHit(world) && (!touchArea || touchArea->containsWorldPoint(world));
}

bool QBagCell::onTouchBegan(const Touch& touch) {
    press_ = touch;
    fateBegan(touch);
    return QWidget::onTouchBegan(touch);
}

void QBagCell::onTouchMoved(const Touch& touch) {
    fateMoved(touch);
    isCancelClickEvent(touch);
}

void QBagCell::onTouchEnded(const Touch& touch) {
    // Taking the press out makes a second end of the same touch do nothing.
    if (!std::exchange(press_, std::nullopt)) return;
    fateEnded(touch);
    if (enable_) AudioManager::playEffect(Resource::RES_SOUND_SELECT_ITEM);
    click();
}

void QBagCell::onTouchCancelled() {
    QWidget::onTouchCancelled();
    // The copy is needed because `onTouchEnded` clears `press_` before it passes the touch on.
    if (press_) onTouchEnded(Touch(*press_));
}

}  // namespace velmoran
