/*
 * Runs a list whose positions count from 1 on top of one whose indexes count from 0, and tracks
 * the focus. The focus is kept as a position, not as a row, so a lazy row can hold it while it is
 * not made. `setFocusIndex` gives the look to a row that exists, and `onItemMade` gives it to one
 * made later.
 */
#include "ui/list.h"

namespace velmoran {

void QList::insert(Owned<Node> row, int position) {
    // Without its list a `QListItem` cannot be hit and has no position, so it is linked before it
    // goes in.
    if (auto* listItem = dynamic_cast<QListItem*>(row.get())) listItem->list_ = this;
    // A row may remove itself.
    row->whenCleanedUp(whileAlive([this] { layOutItems(); }));
    insertItem(std::move(row), position - 1);
}

void QList::addLazy(int count, Size size, const std::function<Owned<Node>(int position)>& make) {
    std::vector<LazyItem> rows;
    rows.reserve(size_t(std::max(count, 0)));
    // The count stands still while the rows are gathered: 3 rows added to 5 get positions 6, 7 and
    // 8.
    for (int position = this->count() + 1; position <= this->count() + count; ++position) {
        rows.push_back({size, [make, position] { return make(position); }});
    }
    addLazy(std::move(rows));
}

void QList::onItemMade(Node& row, int index) {
    auto* listItem = dynamic_cast<QListItem*>(&row);
    if (!listItem) return;
    listItem->list_ = this;
    if (index + 1 != focusIndex_) return;
    listItem->setFocus(true);
    listItem->onGotFocus();
}

bool QList::isInView(int position) const {
    const std::optional<Rect> bounds = itemBounds(position - 1);
    if (!bounds) return false;
    // With content 1000 high and a view of 300, an offset of 0 shows 700 to 1000, and an offset of
    // 200 shows 500 to 800.
    const Rect shown{{offset().x, content().h() - h() - offset().y}, size()};
    return bounds->intersection(shown).size.width > 0 && bounds->intersection(shown).size.height > 0;
}

int QList::positionOf(const Node& row) const {
    for (int index = 0; index < count(); ++index) {
        if (item(index) == &row) return index + 1;
    }
    return 0;
}

void QList::setFocusIndex(int position) {
    // The old row loses the focus first, so that selecting the same row again leaves it focused.
    if (QListItem* old = get(focusIndex_)) {
        old->setFocus(false);
        old->onLostFocus();
    }
    QListItem* row = get(position);
    if (!row && !isLazy(position - 1)) return;
    if (row) {
        row->setFocus(true);
        row->onGotFocus();
    }
    focusIndex_ = position;
    onSelected(position);
}

void QList::scrollTo(int position) {
    constexpr Seconds kDelay = 0.01;
    // A made row is followed if rows before it go meanwhile; a lazy one keeps its position.
    runCallFunc(
        [this, position, made = get<Node>(position) != nullptr, row = Handle<Node>(get<Node>(position))] {
            const int at = made ? (row ? positionOf(*row) : 0) : (isLazy(position - 1) ? position : 0);
            const std::optional<Rect> bounds = itemBounds(at - 1);
            if (!bounds) return;
            const bool vertical = direction() == ScrollDirection::Vertical;
            // With a vertical range of 700, a row whose bottom is at 640 needs an offset of 60.
            jumpTo(vertical ? Point{0, range().y - bounds->bottom()} : Point{bounds->left(), offset().y});
        },
        kDelay);
}

}  // namespace velmoran
