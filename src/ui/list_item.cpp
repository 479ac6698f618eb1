/*
 * Gives list rows their skins and their answer to touches. A tap runs `onClicked`, which by
 * default asks the list to select the row, and the list calls `setFocus` back to change the look.
 * The derived rows differ in the panels they put into the shared handles, which `setFocus` then
 * shows or hides.
 */
#include "ui/list_item.h"

#include "ui/audio_manager.h"
#include "ui/line.h"
#include "ui/list.h"

namespace velmoran {
namespace {

Owned<QWidget> pointedSkin(Size size, std::string_view left, std::string_view middle, std::string_view right) {
    constexpr float kEnd = QSkyListItem::ARROW_WIDTH;
    auto skin = make<QWidget>(size);
    skin->add<QImage>(left).at(0, 0, ANCHOR_BOTTOMLEFT).setSize(kEnd, size.height);
    // The middle fills what the two ends leave: 200 - 2 * 41 = 118 for a width of 200.
    skin->add<QImage>(middle).centered().setSize(size.width - 2 * kEnd, size.height);
    skin->add<QImage>(right).at(size.width, 0, ANCHOR_BOTTOMRIGHT).setSize(kEnd, size.height);
    return skin;
}

}  // namespace

QListItem::QListItem(Size size, std::string_view focusSkin, std::string_view unfocusSkin) : QWidget(size) {
    if (!focusSkin.empty()) focus = add<QPanel>(focusSkin, size).z(kFocusZ).hidden().centered();
    if (!unfocusSkin.empty()) unfocus = add<QPanel>(unfocusSkin, size).z(kUnfocusZ).centered();
    setEnableTouch(true);
    onClicked = [this] {
        // The position is looked up at the tap, since rows added or removed earlier may have
        // shifted it.
        if (list_) list_->setFocusIndex(id());
    };
}

int QListItem::id() const {
    return list_ ? list_->positionOf(*this) : 0;
}

void QListItem::setFocus(bool focused) {
    focused_ = focused;
    // Each handle may be empty, as a row need not have every skin.
    if (focus) focus->setVisible(focused);
    if (sel) sel->setVisible(focused);
    if (unfocus) unfocus->setVisible(!focused);
}

bool QListItem::onTouchBegan(const Touch& touch) {
    // The sound comes with the first touch, before it is known whether this will be a tap or a
    // drag.
    AudioManager::playEffect(Resource::RES_SOUND_LISTITEM);
    return QWidget::onTouchBegan(touch);
}

void QListItem::onTouchEnded(const Touch& touch) {
    // `enable_` has to be cleared before `click` runs, for a touch that ends outside the list or
    // on a row without one.
    if (!list_ || !list_->containsWorldPoint(touch.point)) enable_ = false;
    click();
}

void QListItem::onResized() {
    // A row that changes its size moves its neighbours, so the whole list is laid out again.
    if (list_) list_->layOutItems();
}

// Both skins are the same picture, so the plate stays as it is and `sel` alone marks the focus.
QListItemYellow::QListItemYellow(float width, float height)
    : QListItem({width, height}, Resource::RES_BUZHEN_DOWN, Resource::RES_BUZHEN_DOWN) {
    setBorder(Borders::all(10));
    sel = add<QPanelGoldMask>(size()).z(kFocusZ).hidden().centered();
}

QListItemLine::QListItemLine(float width, float height) : QListItem(width, height) {
    constexpr float kLineShortfall = 30;
    onfocus = add<QPanelBlueMask>(size()).z(kFocusZ).hidden().centered();
    add<QLine>(width - kLineShortfall).at(width / 2, 0);
}

QTabItem::QTabItem(bool focused, Size size) : QListItem(size, Resource::RES_TAB_UP, Resource::RES_TAB_DOWN) {
    setBorder({.top = 6, .bottom = 6, .left = 6, .right = 2});
    // Sets the starting look only; the list's focus index does not move with it.
    QListItem::setFocus(focused);
}

QSkyListItem::QSkyListItem(float width, float height) : QListItem(width, height) {
    using namespace Resource;
    // The base was given no skins, so both handles are filled here, and `setFocus` switches these
    // skins like any others.
    focus = add(pointedSkin(size(), RES_SKY_TAB_LEFT_SEL, RES_SKY_TAB_MID_SEL, RES_SKY_TAB_RIGHT_SEL))
                .z(kFocusZ)
                .hidden()
                .centered();
    unfocus = add(pointedSkin(size(), RES_SKY_TAB_LEFT, RES_SKY_TAB_MID, RES_SKY_TAB_RIGHT)).z(kUnfocusZ).centered();
}

}  // namespace velmoran
