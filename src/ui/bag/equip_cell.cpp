/*
 * Stacks a slot in layers: its picture at the bottom, the worn piece over it, and the gold frame
 * on top, where no icon can cover it.
 */
#include "ui/bag/equip_cell.h"

namespace velmoran {
namespace {

constexpr int kIconZ = 1;
constexpr int kFrameZ = 2;

}  // namespace

QEquipCell::QEquipCell(std::string_view slotPicture, int iconId) : QWidget(STD_WIDTH, STD_HEIGHT) {
    setEnableTouch(true);
    bgIcon = add<QImage>(slotPicture).centered();
    sel = add<QImage>(Resource::RES_SELECTED_GOLD).z(kFrameZ).hidden().centered();
    setIcon(iconId);
}

void QEquipCell::setIcon(int iconId) {
    // With kNoIcon this removal is all that happens.
    if (icon) icon->removeFromParent();
    if (iconId != kNoIcon) icon = add<QImage>(getItemResName(iconId)).z(kIconZ).centered();
}

}  // namespace velmoran
