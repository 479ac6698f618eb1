/*
 * Lays bag cells out on swiped pages and fills them from a list of stacks. `addPage` appends to
 * the flat `cells_`, so an index finds its cell, and its page by division, without asking the page
 * view. Taps come back through `onSelected` with the cell's own `id`.
 */
#include "ui/bag/bag_grid.h"

#include "ui/paged_grid.h"

namespace velmoran {

// At least one column and one row are kept, since a page without cells would keep the loop below
// from ending.
QBagGrid::QBagGrid(int columns, int rows, int cellCount, float spacing)
    : columns_(std::max(columns, 1)), rows_(std::max(rows, 1)) {
    const float gap = QBagCell::STD_PADDING + spacing;
    // Five columns with a gap of 4 take 76 * 5 + 4 = 384, which leaves a gap at both ends.
    pageview = add<QPageView>((QBagCell::STD_WIDTH + gap) * columns_ + gap, (QBagCell::STD_HEIGHT + gap) * rows_ + gap);
    while (getCellCount() < cellCount) addPage(std::min(cellCount - getCellCount(), columns_ * rows_), gap);
    pagenum = addPageDots(*this, *pageview);
}

void QBagGrid::addPage(int cellCount, float gap) {
    auto& page = pageview->addPage<QWidget>(pageview->size());
    for (int place = 0; place < cellCount; ++place) {
        const int row = place / columns_;
        const Point corner{gap + place % columns_ * (QBagCell::STD_WIDTH + gap),
                           page.h() - gap - row * (QBagCell::STD_HEIGHT + gap)};
        QBagCell& cell = page.add<QBagCell>().at(corner + Point{QBagCell::STD_WIDTH, -QBagCell::STD_HEIGHT} / 2);
        cells_.emplace_back(cell);
        // Taken after the append, so the first cell gets 1.
        cell.id = getCellCount();
        cell.touchArea = pageview;
        cell.onClicked = [this, &cell] { onSelected(cell, cell.id); };
    }
}

QBagCell* QBagGrid::getCell(int index) const {
    return index >= 1 && index <= getCellCount() ? cells_[index - 1].get() : nullptr;
}

std::span<const Handle<QBagCell>> QBagGrid::getItems(int index) const {
    if (!getCell(index)) return {};
    const int perPage = columns_ * rows_;
    // With 20 cells per page, index 25 gives 24 / 20 * 20 = 20, the offset of page two. The last
    // page may hold fewer, hence the `min` below.
    const int first = (index - 1) / perPage * perPage;
    return cells().subspan(first, std::min(perPage, getCellCount() - first));
}

void QBagGrid::refreshBag(int bagSize, std::span<const Stack> stacks) {
    for (int index = 1; index <= std::min(BAG_COUNT, getCellCount()); ++index) {
        QBagCell& cell = *getCell(index);
        cell.setOpened(index <= bagSize);
        if (!cell.opened()) continue;
        // Opened cells past the last stack get an empty one, which clears what they showed before.
        const Stack stack = index <= std::ssize(stacks) ? stacks[index - 1] : Stack{};
        cell.setIcon(stack.iconId);
        cell.setCount(stack.count);
    }
}

}  // namespace velmoran
