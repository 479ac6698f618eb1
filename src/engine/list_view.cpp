#include "engine/list_view.h"

namespace velmoran {

void ListView::insertItem(Owned<Node> item, int index) {
    items_.insert(items_.begin() + std::clamp(index, 0, itemCount()), *item);
    content().addChild(std::move(item));
    layOutItems();
}

void ListView::removeItem(int index) {
    if (Node* found = item(index)) found->removeFromParent();
    layOutItems();
}

void ListView::removeAllItems() {
    content().removeAllChildren();
    layOutItems();
}

Node* ListView::item(int index) const {
    return index >= 0 && index < itemCount() ? items_[index].get() : nullptr;
}

void ListView::setItemsMargin(float gap) {
    gap_ = gap;
    layOutItems();
}

void ListView::layOutItems() {
    std::erase_if(items_, [this](const Handle<Node>& item) { return !item || item->parent() != &content(); });
    const bool across = direction() == ScrollDirection::Horizontal;
    float length = -gap_;
    float widest = 0;
    for (const Handle<Node>& item : items_) {
        length += (across ? item->w() : item->h()) + gap_;
        widest = std::max(widest, item->w());
    }
    setContentSize(across ? Size{length, 0} : Size{direction() == ScrollDirection::Both ? widest : 0, length});

    float passed = 0;
    for (const Handle<Node>& item : items_) {
        const Point center = across ? Point{passed + item->w() / 2, content().h() / 2}
                                    : Point{content().w() / 2, content().h() - passed - item->h() / 2};
        item->setPos(center + item->size().at(item->anchor() - ANCHOR_CENTER));
        passed += (across ? item->w() : item->h()) + gap_;
    }
}

}  // namespace velmoran
