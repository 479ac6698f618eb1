#pragma once

#include <span>

#include "ui/bag/bag_cell.h"
#include "ui/page_view.h"
#include "ui/radio_button.h"

namespace velmoran {

/// Bag cells on pages that a swipe turns, above a row of page dots. Cells count from 1, row by row and page by page.
class QBagGrid : public QWidget {
public:
    /// The cells of the player's bag, locked ones included.
    static constexpr int BAG_COUNT = 90;

    struct Stack {
        int iconId = QBagCell::kNoIcon;
        int count = 0;
    };

    /// `spacing` widens the gaps between cells.
    QBagGrid(int columns, int rows, int cellCount, float spacing = 0);

    int getColumnCount() const { return columns_; }
    int getRowCount() const { return rows_; }
    int getPageCount() const { return pageview->getPageCount(); }
    int getCellCount() const { return static_cast<int>(cells_.size()); }

    /// Null outside the grid.
    QBagCell* getCell(int index) const;
    std::span<const Handle<QBagCell>> cells() const { return cells_; }
    /// The cells on the same page as that one.
    std::span<const Handle<QBagCell>> getItems(int index) const;

    /// Shows the stacks in order, and locks every cell after the first `bagSize`.
    void refreshBag(int bagSize, std::span<const Stack> stacks);
    /// Puts the top of the dots `dy` above the bottom of the pages.
    void setPageMumPosY(float dy) { pagenum->setY(pageview->bottom() + dy); }

    /// A cell was tapped, locked or not; given with its index.
    Callback<QBagCell&, int> onSelected;

    Handle<QPageView> pageview;
    Handle<QRadioButtonGroup> pagenum;

private:
    void addPage(int cellCount, float gap);

    int columns_;
    int rows_;
    std::vector<Handle<QBagCell>> cells_;
};

}  // namespace velmoran
