/*
 * Keeps the items as an ordered row of slots, each with a node that was given or a maker that can
 * produce one, and derives every position from the sizes. A change to the list runs layOutItems,
 * which drops slots whose node has gone, lines up the rest and raises a flag. Scrolling raises the
 * same flag. The next update while the list is shown then calls realise, which makes and drops
 * lazy items. The content node owns the items; the slots hold only handles.
 */
#include "engine/list_view.h"

namespace velmoran {
namespace {

/// How far beyond what is shown lazy items are made, and how far they are kept, in lengths of the view. Apart, so
/// that a finger that wavers at an edge does not make and drop the same item again and again.
constexpr float kMadeAhead = 0.5f;
// In a view 400 long, items are made up to 200 beyond its edges and let go beyond 600.
constexpr float kKeptAhead = 1.5f;

}  // namespace

void ListView::insertItem(Owned<Node> item, int index) {
    // The handle is taken while `item` still owns the node. An index outside the list is clamped,
    // so -1 inserts at the front.
    slots_.insert(slots_.begin() + std::clamp(index, 0, itemCount()), Slot{.item = *item});
    content().addChild(std::move(item));
    layOutItems();
}

void ListView::insertLazyItems(std::vector<LazyItem> items, int index) {
    std::vector<Slot> added;
    added.reserve(items.size());
    for (LazyItem& lazy : items) added.push_back({.make = std::move(lazy.make), .size = lazy.size});
    slots_.insert(slots_.begin() + std::clamp(index, 0, itemCount()), std::make_move_iterator(added.begin()),
                  std::make_move_iterator(added.end()));
    layOutItems();
}

void ListView::removeItem(int index) {
    if (index >= 0 && index < itemCount()) {
        // The slot goes before the node does, so that exit hooks see the list without it. The
        // parent is checked because a node that has moved elsewhere must stay there.
        Node* found = slots_[size_t(index)].item.get();
        slots_.erase(slots_.begin() + index);
        if (found && found->parent() == &content()) found->removeFromParent();
    }
    layOutItems();
}

void ListView::removeAllItems() {
    // Emptied first, so that hooks of the leaving children find no slots.
    slots_.clear();
    content().removeAllChildren();
    layOutItems();
}

Node* ListView::item(int index) const {
    return index >= 0 && index < itemCount() ? slots_[size_t(index)].item.get() : nullptr;
}

bool ListView::isLazy(int index) const {
    return index >= 0 && index < itemCount() && slots_[size_t(index)].make;
}

std::optional<Rect> ListView::itemBounds(int index) const {
    if (index < 0 || index >= itemCount()) return std::nullopt;
    const Slot& slot = slots_[size_t(index)];
    const Size size = sizeOf(slot);
    const Node& inner = content();
    if (direction() == ScrollDirection::Horizontal) return Rect{{slot.start, (inner.h() - size.height) / 2}, size};
    // The content counts upwards but the list runs down: in a content 300 high, an item 50 high
    // with start 0 has its lower edge at 250.
    return Rect{{(inner.w() - size.width) / 2, inner.h() - slot.start - size.height}, size};
}

void ListView::setItemsMargin(float gap) {
    gap_ = gap;
    layOutItems();
}

float ListView::extentOf(const Slot& slot) const {
    const Size size = sizeOf(slot);
    return direction() == ScrollDirection::Horizontal ? size.width : size.height;
}

void ListView::place(const Slot& slot) const {
    // The index comes from the slot's address, so the slot must be an element of slots_, and its
    // item must be made.
    const std::optional<Rect> bounds = itemBounds(int(&slot - slots_.data()));
    Node& item = *slot.item;
    item.setPos(bounds->center() + item.size().at(item.anchor() - ANCHOR_CENTER));
}

void ListView::layOutItems() {
    // This has to come first: the sizes below are read from the nodes of given items, which must
    // still be there.
    std::erase_if(slots_, [this](Slot& slot) {
        const bool gone = !slot.item || slot.item->parent() != &content();
        // A lazy item that went is made again when it is next in view.
        if (slot.make && gone) slot.item = nullptr;
        return gone && !slot.make;
    });
    // Beginning at minus the gap cancels the one before the first item. Sizes 50 and 30 with a gap
    // of 10 start at 0 and 60, and the length is 90.
    float length = -gap_;
    float widest = 0;
    for (Slot& slot : slots_) {
        slot.start = length + gap_;
        length = slot.start + extentOf(slot);
        widest = std::max(widest, sizeOf(slot).width);
    }
    const bool across = direction() == ScrollDirection::Horizontal;
    setContentSize(across ? Size{length, 0} : Size{direction() == ScrollDirection::Both ? widest : 0, length});
    const auto [keptFrom, keptTo] = near((across ? w() : h()) * kKeptAhead);
    for (int index = 0; index < itemCount(); ++index) {
        Slot& slot = slots_[size_t(index)];
        if (!slot.item) continue;
        if (slot.make && (index < keptFrom || index >= keptTo)) {
            std::exchange(slot.item, nullptr)->removeFromParent();
            continue;
        }
        place(slot);
    }
    // Every lazy item still made lies in the kept range, so that range bounds the search in
    // realise.
    madeFrom_ = keptFrom;
    madeTo_ = keptTo;
    toRealise_ = true;
}

void ListView::update(Seconds elapsed) {
    ScrollView::update(elapsed);
    if (toRealise_ && isShown()) realise();
}

std::pair<int, int> ListView::near(float margin) const {
    const bool across = direction() == ScrollDirection::Horizontal;
    const float from = (across ? offset().x : offset().y) - margin;
    const float to = (across ? offset().x + w() : offset().y + h()) + margin;
    // Starts ascend, so both ends can be found by halving. Touching counts: with items of 50 and
    // no gap, an offset of 100, a view of 100 and a margin of 50, the limits are 50 and 250, and
    // the result is 0 to 6.
    const auto first = std::partition_point(slots_.begin(), slots_.end(),
                                            [&](const Slot& slot) { return slot.start + extentOf(slot) < from; });
    const auto last = std::partition_point(first, slots_.end(), [&](const Slot& slot) { return slot.start <= to; });
    return {int(first - slots_.begin()), int(last - slots_.begin())};
}

void ListView::realise() {
    // Lowered before any maker or hook runs, so that a change they make to the list asks for
    // another pass.
    toRealise_ = false;
    const float length = direction() == ScrollDirection::Horizontal ? w() : h();
    const auto [keptFrom, keptTo] = near(length * kKeptAhead);
    const auto [madeFrom, madeTo] = near(length * kMadeAhead);
    for (int index = madeFrom_; index < std::min(madeTo_, itemCount()); ++index) {
        Slot& slot = slots_[size_t(index)];
        if (slot.make && slot.item && (index < keptFrom || index >= keptTo))
            std::exchange(slot.item, nullptr)->removeFromParent();
    }
    for (int index = madeFrom; index < std::min(madeTo, itemCount()); ++index) {
        if (!slots_[size_t(index)].make || slots_[size_t(index)].item) continue;
        // The maker may change the list; it is held apart from the slots while it runs.
        const ItemMaker make = slots_[size_t(index)].make;
        Owned<Node> made = make();
        // The maker may have shortened the list; the new node is then let go unused.
        if (index >= itemCount()) break;
        Slot& slot = slots_[size_t(index)];
        slot.item = *made;
        content().addChild(std::move(made));
        place(slot);
        onItemMade(*slot.item, index);
    }
    // What is made now lies within the kept range, together with what was kept of before.
    const int keptOldFrom = std::max(madeFrom_, keptFrom);
    const int keptOldTo = std::min(madeTo_, keptTo);
    // The new range must cover both old items that were kept and new ones. Old 0 to 10, kept 4 to
    // 20 and made 8 to 16 give 4 to 16. Without an overlap no old item is left, and the made range
    // is enough.
    if (keptOldFrom < keptOldTo) {
        madeFrom_ = madeFrom < madeTo ? std::min(madeFrom, keptOldFrom) : keptOldFrom;
        madeTo_ = madeFrom < madeTo ? std::max(madeTo, keptOldTo) : keptOldTo;
    } else {
        madeFrom_ = madeFrom;
        madeTo_ = madeTo;
    }
}

}  // namespace velmoran
