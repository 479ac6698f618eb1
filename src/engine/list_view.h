#pragma once

#include "engine/scroll_view.h"

namespace velmoran {

/// A scroll view that lines its items up by their sizes, downwards or rightwards, centred across. They count from 0.
class ListView : public ScrollView {
public:
    using ScrollView::ScrollView;

    template <class T>
    T& pushItem(Owned<T> item) {
        T& added = *item;
        insertItem(std::move(item), itemCount());
        return added;
    }
    void insertItem(Owned<Node> item, int index);
    void removeItem(int index);
    void removeAllItems();

    int itemCount() const { return static_cast<int>(items_.size()); }
    /// Null outside the list.
    Node* item(int index) const;

    void setItemsMargin(float gap);
    /// Lines the items up again; needed only after one changed its size or removed itself.
    void layOutItems();

private:
    std::vector<Handle<Node>> items_;
    float gap_ = 0;
};

}  // namespace velmoran
