#pragma once

#include "ui/bag/bag_cell.h"
#include "ui/label.h"

namespace velmoran {

/// Bag cells at places of one's choice, each with room for labels at its right. They count from 1, and start locked.
class QButtonPanel : public QWidget {
public:
    QButtonPanel(const std::vector<Point>& positions, Size size);

    /// Null outside the panel.
    QBagCell* getCell(int index) const;
    /// All the cells, in the order of their positions.
    std::vector<QBagCell*> getCellItems() const;

    /// Leaves the cell empty, or with a plain lock.
    void setBtnOpenStateByIndex(int index, bool open);
    /// Greys the lock of a cell that cannot be opened yet.
    void setBtnColorGrayByIndex(int index, bool gray);
    /// Opens the cell and shows an item, with its name and attribute in the colour of its quality.
    void setBtnIconAndAttriByIndex(int index, int iconId, std::string_view name, int quality,
                                   std::string_view attribute);
    /// Shows a hint in place of the name.
    void setBtnTipsForUnlock(int index, std::string_view text);
    /// Hides the icon and removes the labels.
    void resetBtnIconByIndex(int index);
    /// The sign that what is in the cell can be upgraded.
    void setBtnIconFlagForUpdating(int index, bool visible);

    /// A cell was tapped, locked or not; given with its index.
    Callback<QBagCell&, int> onSelected;

private:
    struct Socket {
        Handle<QBagCell> cell;
        Handle<QLabel> name;
        Handle<QLabel> attribute;
        Handle<QImage> upgradeSign;
    };

    Socket& socketAt(int index) { return sockets_.at(index - 1); }
    void replaceLabel(Handle<QLabel>& label, std::string_view text, const LabelStyle& style, Point place, Point anchor);

    std::vector<Socket> sockets_;
};

}  // namespace velmoran
