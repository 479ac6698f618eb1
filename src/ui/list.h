#pragma once

#include "engine/list_view.h"
#include "ui/list_item.h"

namespace velmoran {

/// A scrolling list of rows, counted from 1, of which one may have the focus. Only a `QListItem` can take it, but any
/// node can be a row.
class QList : public QWidget, public ListView {
public:
    explicit QList(Size size, ScrollDirection direction = ScrollDirection::Vertical) : ListView(size, direction) {}
    QList(float width, float height, ScrollDirection direction = ScrollDirection::Vertical)
        : ListView({width, height}, direction) {}

    /// Appends a row: `auto& row = list.add<QListItemYellow>(300, 80);`
    template <std::derived_from<Node> T, class... Args>
    T& add(Args&&... args) {
        return add(make<T>(std::forward<Args>(args)...));
    }
    template <class T>
    T& add(Owned<T> row) {
        T& added = *row;
        insert(std::move(row), count() + 1);
        return added;
    }

    /// Appends rows that the list makes only while they are in view or near it, each of the size given, so that a
    /// long list costs no more than a short one. A row may be made, dropped and made again as the list scrolls; one
    /// made while it has the focus is given its look by `setFocus` and `onGotFocus`.
    void addLazy(std::vector<LazyItem> rows) { insertLazyItems(std::move(rows), count()); }
    void addLazy(Size size, ItemMaker make) { addLazy({{size, std::move(make)}}); }
    /// `count` rows alike in size; `make` is given each row's position as it was added.
    void addLazy(int count, Size size, const std::function<Owned<Node>(int position)>& make);

    // None of these moves `focusIndex`.
    void insert(Owned<Node> row, int position);
    void remove(int position) { removeItem(position - 1); }
    void removeFirst() { remove(1); }
    void removeLast() { remove(count()); }
    void clear() { removeAllItems(); }

    int count() const { return itemCount(); }
    /// Null outside the list, for a row of another class, and for a lazy row that is not made at the moment.
    template <class T = QListItem>
    T* get(int position) const {
        return dynamic_cast<T*>(item(position - 1));
    }
    /// The rows of a class that are made, in order.
    template <class T = QListItem>
    std::vector<T*> getItems() const {
        std::vector<T*> rows;
        for (int position = 1; position <= count(); ++position) {
            if (T* row = get<T>(position)) rows.push_back(row);
        }
        return rows;
    }
    /// 0 for a node that is no row of this list.
    int positionOf(const Node& row) const;
    /// Whether a row is at least partly in view.
    bool isInView(int position) const;
    void setMargin(float gap) { setItemsMargin(gap); }

    /// 0 until a row has been selected.
    int getFocusIndex() const { return focusIndex_; }
    /// Selects a row, even the selected one, whether or not it is made. Without a row there, the old one only loses
    /// the look of the focus.
    void setFocusIndex(int position);
    /// A moment later, brings a row to the bottom of the view, or to its left.
    void scrollTo(int position);

    /// Given the row's position.
    Callback<int> onSelected;

protected:
    void onItemMade(Node& row, int index) override;

private:
    // The list's own listener scrolls it; see `setDraggable`.
    using QWidget::setEnableTouch;
    // These count from 0.
    using ListView::insertItem, ListView::insertLazyItems, ListView::item, ListView::pushItem, ListView::removeItem;

    int focusIndex_ = 0;
};

}  // namespace velmoran
