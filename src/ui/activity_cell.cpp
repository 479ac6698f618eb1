/*
 * Assembles a reward slot from layered children, and shows or hides them as its contents change.
 * The constructor makes the nodes first and then goes through `setIcon` and `setCount`, so later
 * updates follow the same rules. `opened_` decides in `setIcon` between the picture and the lock.
 */
#include "ui/activity_cell.h"

#include "content/amount.h"
#include "ui/armature.h"

namespace velmoran {
namespace {

constexpr float STD_PADDING = 4;
constexpr Point kCountInset{5, 2};
constexpr int kPurple = 4;
constexpr int kGold = 5;

}  // namespace

QActivityCell::QActivityCell(std::string_view picture, int64_t count, const ActivityCellOptions& options)
    : QWidget(STD_SIZE), opened_(options.opened) {
    bg = add<QImage>(options.background).centered();
    bg->setSize(size());
    icon = add<QImage>().centered();
    if (const int quality = options.glowQuality; quality == kPurple || quality == kGold) {
        add<QArmature>(quality == kGold ? Resource::RES_ITEM_EFFECT_GOLD : Resource::RES_ITEM_EFFECT_PURPLE)
            .centered()
            .play();
    }
    num = add<QLabel>("", plain().outlined(CLR_EDGE, 1)).at(w() - kCountInset.x, kCountInset.y, ANCHOR_BOTTOMRIGHT);
    sel = add<QPanelGoldMask>(size()).hidden().centered();
    setIcon(picture);
    setCount(count);
    setEnableTouch(true);
}

void QActivityCell::setIcon(std::string_view picture) {
    const float room = w() - 2 * STD_PADDING;
    icon->removeAllChildren();
    icon->setPicture(opened_ ? picture : Resource::RES_BAG_LOCK.view());
    // This only shrinks: the room is 72 - 2 * 4 = 64, so an icon 128 wide is halved and one 40
    // wide keeps scale 1.
    icon->setScale(room / std::max(icon->w(), room));
    icon->setVisible(!icon->picture().empty());
}

void QActivityCell::setCount(int64_t count) {
    num->setString(returnResNum(count));
    num->setVisible(count > 0);
}

void QActivityCell::setOpened(bool opened) {
    if (std::exchange(opened_, opened) == opened) return;
    // `opened_` already holds the new state here, so the empty name hides the icon of an opened
    // cell and brings up the lock on a closed one.
    setIcon({});
    if (!opened) num->setVisible(false);
}

}  // namespace velmoran
