/*
 * Turns a list of positions into numbered sockets, each holding a cell, a hidden upgrade sign and
 * room for two labels. The cells and signs are made once in the constructor, while labels come on
 * demand and are swapped by replaceLabel. Callers name a socket by an index from 1, and a tap
 * reports the same index through onSelected. Apart from getCell, the methods that take an index go
 * through socketAt, whose at() throws for an index out of range.
 */
#include "ui/bag/button_panel.h"

#include "content/util.h"

namespace velmoran {
namespace {

constexpr Point kLabelGap{2, 0};

}  // namespace

QButtonPanel::QButtonPanel(const std::vector<Point>& positions, Size size) : QWidget(size) {
    for (const Point position : positions) {
        QBagCell& cell = add<QBagCell>(false).at(position);
        QImage& sign =
            add<QImage>(Resource::RES_LEVELUP_SIGN).z(1).hidden().at(cell.topLeft() + kLabelGap, ANCHOR_LEFTCENTER);
        sockets_.push_back({.cell = cell, .upgradeSign = sign});
        // Read after the push, so the first cell gets 1, which socketAt maps back to element 0.
        cell.id = static_cast<int>(sockets_.size());
        cell.touchArea = this;
        cell.onClicked = [this, &cell] { onSelected(cell, cell.id); };
    }
}

QBagCell* QButtonPanel::getCell(int index) const {
    // With three sockets, 1 to 3 give a cell, while 0, 4 and negative numbers give null;
    // std::ssize is signed, so the comparison holds for negatives too.
    return index >= 1 && index <= std::ssize(sockets_) ? sockets_[index - 1].cell.get() : nullptr;
}

std::vector<QBagCell*> QButtonPanel::getCellItems() const {
    std::vector<QBagCell*> cells;
    cells.reserve(sockets_.size());
    for (const Socket& socket : sockets_) cells.push_back(socket.cell.get());
    return cells;
}

void QButtonPanel::setBtnOpenStateByIndex(int index, bool open) {
    QBagCell& cell = *socketAt(index).cell;
    cell.setIconGray(false);
    cell.setOpened(open);
}

void QButtonPanel::setBtnColorGrayByIndex(int index, bool gray) {
    QBagCell& cell = *socketAt(index).cell;
    // A fresh lock, greyed or not; only locked sockets are ever greyed, so an item is never turned into one.
    cell.setIconGray(false);
    if (gray) cell.setIconGray(true);
}

void QButtonPanel::setBtnIconAndAttriByIndex(int index, int iconId, std::string_view name, int quality,
                                             std::string_view attribute) {
    // This also takes off the grey that a locked cell may have had.
    setBtnOpenStateByIndex(index, true);
    Socket& socket = socketAt(index);
    socket.cell->setIcon(iconId);
    const LabelStyle style = plain(22, Util::getQualityColor(quality));
    replaceLabel(socket.name, name, style, socket.cell->topRight(), ANCHOR_TOPLEFT);
    replaceLabel(socket.attribute, attribute, style, socket.cell->bottomRight(), ANCHOR_BOTTOMLEFT);
}

void QButtonPanel::setBtnTipsForUnlock(int index, std::string_view text) {
    Socket& socket = socketAt(index);
    replaceLabel(socket.name, text, plain(20, CLR_ITEM_GREEN), socket.cell->topRight(), ANCHOR_TOPLEFT);
    // Y grows upwards, so the hint hangs lower than a name would, by its own height: one 24 high
    // drops by 24.
    socket.name->moveBy({0, -socket.name->h()});
}

void QButtonPanel::resetBtnIconByIndex(int index) {
    const Socket& socket = socketAt(index);
    socket.cell->setIconVisible(false);
    // Either label may never have been made, hence the test. The upgrade sign and the open state
    // stay as they were.
    for (const Handle<QLabel>& label : {socket.name, socket.attribute}) {
        if (label) label->removeFromParent();
    }
}

void QButtonPanel::setBtnIconFlagForUpdating(int index, bool visible) {
    socketAt(index).upgradeSign->setVisible(visible);
}

void QButtonPanel::replaceLabel(Handle<QLabel>& label, std::string_view text, const LabelStyle& style, Point place,
                                Point anchor) {
    if (label) label->removeFromParent();
    label = add<QLabel>(text, style.shadowed()).at(place + kLabelGap, anchor);
}

}  // namespace velmoran
