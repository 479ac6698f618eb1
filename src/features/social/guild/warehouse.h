#pragma once

#include <vector>

#include "ui/window.h"

namespace velmoran {

class PlayerBagGrid;
class QBagGrid;

/// The guild warehouse, beside the bag: a tap on an item offers to store it or take it out, and a tap on a locked
/// cell to open every locked cell up to it. The server's item pushes move the items and redraw both grids.
class WareHouse : public QWindow {
public:
    static inline Handle<WareHouse> inst;

    WareHouse();

    void refreshWareHouse();
    void hideWareHouseSel();
    void hideBagSel();

    /// Cells of the two grids, from 1.
    Node& wareCell(int cell) const;
    Node& bagCell(int cell) const;

    /// Premium currency for opening that many warehouse cells at once.
    static int64_t wareCellsPrice(int cells);

private:
    void tapWareCell(int cell);
    void tapBagCell(int cell);
    void sendOpenNewWareBag(int upTo);
    void sendOpenNewBag(int upTo);
    static void mark(QBagGrid& grid, std::vector<int>& marked, std::vector<int> cells);

    Handle<QBagGrid> wareGrid_;
    Handle<PlayerBagGrid> bagGrid_;
    std::vector<int> lastSelectWareBag_;
    std::vector<int> lastSelectBag_;
};

}  // namespace velmoran
