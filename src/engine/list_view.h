#pragma once

#include <functional>

#include "engine/scroll_view.h"

namespace velmoran {

/// Makes an item of a list view that is made only while it can be seen.
using ItemMaker = std::function<Owned<Node>()>;

/// An item that the view makes when it comes near what is shown and lets go once it is far from it, so that a long
/// list costs only the items in view. It is laid out by the size given, and may be made many times. The view makes
/// items as it steps, once a frame and only while it is shown, so that a list that changes many times within a frame
/// makes each item in view once.
struct LazyItem {
    Size size;
    ItemMaker make;
};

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
    /// Lays the list out once for all of them.
    void insertLazyItems(std::vector<LazyItem> items, int index);
    void removeItem(int index);
    void removeAllItems();

    int itemCount() const { return static_cast<int>(slots_.size()); }
    /// Null outside the list, and for a lazy item that is not made at the moment.
    Node* item(int index) const;
    bool isLazy(int index) const;
    /// Where an item lies in the content, made or not; nothing outside the list.
    std::optional<Rect> itemBounds(int index) const;

    void setItemsMargin(float gap);
    /// Lines the items up again; needed only after one changed its size or removed itself.
    void layOutItems();

protected:
    /// A lazy item has just been made and placed.
    virtual void onItemMade(Node& /*item*/, int /*index*/) {}
    void onScrolled() override { toRealise_ = true; }
    void update(Seconds elapsed) override;

private:
    struct Slot {
        Handle<Node> item;
        /// Empty for an item that was given made.
        ItemMaker make;
        /// A lazy item's; a made one's is its own.
        Size size;
        /// From the content's start along the direction of the list.
        float start = 0;
    };

    float extentOf(const Slot& slot) const;
    Size sizeOf(const Slot& slot) const { return slot.make ? slot.size : slot.item->size(); }
    void place(const Slot& slot) const;
    /// The slots that lie within `margin` of what is shown, as a range of indices.
    std::pair<int, int> near(float margin) const;
    /// Makes the lazy items near the view and lets go of those far from it.
    void realise();

    std::vector<Slot> slots_;
    float gap_ = 0;
    /// The range within which lazy items may be made at the moment.
    int madeFrom_ = 0;
    int madeTo_ = 0;
    bool toRealise_ = false;
};

}  // namespace velmoran
