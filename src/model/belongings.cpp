/*
 * Searches, counts, splits and removes the items that nobody wears. Lookups go through
 * `firstWith`, a linear search in arrival order that compares one member, either `id` for a single
 * stack or `itemId` for its template. The lists must hold no null pointers, as the methods read
 * the items unchecked.
 */
#include "model/belongings.h"

#include <algorithm>
#include <iterator>

#include "core/lookup.h"

namespace velmoran {
namespace {

ItemPtr firstWith(const ItemList& items, int32_t ItemRecord::*member, int32_t value) {
    const ItemPtr* found = findBy(items, value, member);
    return found ? *found : nullptr;
}

ItemPtr takeOut(ItemList& items, int32_t id) {
    ItemPtr item = firstWith(items, &ItemRecord::id, id);
    // Compares pointers, so just the found object goes. After a miss `item` is null and matches
    // nothing in the list.
    std::erase(items, item);
    return item;
}

}  // namespace

ItemPtr Belongings::findItem(int32_t id) const {
    return firstWith(itemBag, &ItemRecord::id, id);
}

ItemPtr Belongings::findItemInBank(int32_t id) const {
    return firstWith(bank, &ItemRecord::id, id);
}

ItemPtr Belongings::removeItem(int32_t id) {
    return takeOut(itemBag, id);
}

void Belongings::removeItemInBank(int32_t id) {
    takeOut(bank, id);
}

ItemPtr Belongings::getItemByKind(int32_t itemId) const {
    return firstWith(itemBag, &ItemRecord::itemId, itemId);
}

ItemPtr Belongings::findStoneItemId(int32_t itemId) const {
    return firstWith(gemstoneBag, &ItemRecord::itemId, itemId);
}

int Belongings::findAllItemCount(int32_t itemId) const {
    int count = 0;
    for (const ItemPtr& item : itemBag) {
        // Stacks of 5 and 3 of one template give 8.
        if (item->itemId == itemId) count += item->count;
    }
    return count;
}

ItemList Belongings::gameAnEquipBag() const {
    ItemList pieces;
    // The list is new but shares its items with the bag: removing one here leaves the bag alone,
    // while changing an item shows in both.
    std::ranges::copy_if(itemBag, std::back_inserter(pieces), &ItemRecord::isEquipment);
    return pieces;
}

ItemList Belongings::gameItemPropBag() const {
    ItemList others;
    std::ranges::remove_copy_if(itemBag, std::back_inserter(others), &ItemRecord::isEquipment);
    return others;
}

int Belongings::getAnEquipItemIndex(const ItemRecord& item) const {
    // Counts among the equipment only: in a bag of potion, sword, shield the shield is 2. A
    // missing piece gives the same 1 as the first.
    return positionOf(gameAnEquipBag(), item.id, &ItemRecord::id).value_or(1);
}

}  // namespace velmoran
