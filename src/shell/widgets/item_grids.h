#pragma once

#include "model/game_item.h"
#include "model/prize.h"
#include "ui/bag/bag_grid.h"

namespace velmoran {

/// Shows the items in order, and locks every cell after the first `openCells`.
void showItems(QBagGrid& grid, const ItemList& items, int openCells);

/// The player's bag, five by four to a page. It redraws itself whenever the bag changes.
class PlayerBagGrid : public QBagGrid {
public:
    explicit PlayerBagGrid(float spacing = 0);

    /// Null for an empty or locked cell.
    ItemPtr itemAt(int index) const;

    /// Prices the opening of the locked cells up to `upTo`, asks the player, and sends it once confirmed and paid for,
    /// behind a waiting dialog over `asker`. `unmark` takes the highlight off those cells, whatever the answer.
    static void askToOpen(QWidget& asker, int upTo, const Callback<>& unmark);

private:
    void refresh();
};

/// Prizes in one row of bag cells, `columns` to a page; a tap opens a prize's tip.
class PrizeGrid : public QBagGrid {
public:
    PrizeGrid(std::vector<Prize> prizes, int columns, bool counted = true);
};

}  // namespace velmoran
