#include "ui/list.h"

namespace velmoran {

void QList::insert(Owned<Node> row, int position) {
    if (auto* listItem = dynamic_cast<QListItem*>(row.get())) listItem->list_ = this;
    // A row may remove itself.
    row->whenCleanedUp(whileAlive([this] { layOutItems(); }));
    insertItem(std::move(row), position - 1);
}

int QList::positionOf(const Node& row) const {
    for (int index = 0; index < count(); ++index) {
        if (item(index) == &row) return index + 1;
    }
    return 0;
}

void QList::setFocusIndex(int position) {
    if (QListItem* old = get(focusIndex_)) {
        old->setFocus(false);
        old->onLostFocus();
    }
    QListItem* row = get(position);
    if (!row) return;
    row->setFocus(true);
    row->onGotFocus();
    focusIndex_ = position;
    onSelected(position);
}

void QList::scrollTo(int position) {
    constexpr Seconds kDelay = 0.01;
    runCallFunc(
        [this, row = Handle<Node>(get<Node>(position))] {
            if (!row) return;
            const bool vertical = direction() == ScrollDirection::Vertical;
            jumpTo(vertical ? Point{0, range().y - row->bottom()} : Point{row->left(), offset().y});
        },
        kDelay);
}

}  // namespace velmoran
