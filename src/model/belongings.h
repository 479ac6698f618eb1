#pragma once

#include <cstdint>
#include <utility>

#include "model/game_item.h"

namespace velmoran {

/// The items and fates that the player owns and nobody wears, in arrival order. A lookup gives null for none.
struct Belongings {
    /// The cells of the bag's grid: a gain beyond them is not kept, for it could never be shown.
    static constexpr size_t kMostInBag = 90;
    /// Ten pages of the gem bag's grid.
    static constexpr size_t kMostGems = 120;

    ItemList itemBag;
    ItemList bank;  // the guild warehouse
    ItemList gemstoneBag;
    FateList fateInBag;
    FateList fateInPalace;  // what the login left in the palace's grid, until the palace takes it

    /// Keeps a fate in the bag while it holds fewer than `cells`.
    void keepInBag(FatePtr fate, size_t cells) {
        if (fateInBag.size() < cells) fateInBag.push_back(std::move(fate));
    }
    /// Hands the palace what the login left in its grid, once.
    FateList takePalaceFates() { return std::exchange(fateInPalace, {}); }

    ItemPtr findItem(int32_t id) const;
    ItemPtr findItemInBank(int32_t id) const;
    /// Takes an item out of the bag and gives it.
    ItemPtr removeItem(int32_t id);
    void removeItemInBank(int32_t id);

    /// The bag's first stack of a template.
    ItemPtr getItemByKind(int32_t itemId) const;
    /// The gem bag's first stack of a template.
    ItemPtr findStoneItemId(int32_t itemId) const;
    /// How many of a template the bag holds, over all stacks.
    int findAllItemCount(int32_t itemId) const;

    /// The bag's equipment, and everything else in it.
    ItemList gameAnEquipBag() const;
    ItemList gameItemPropBag() const;
    /// The place of a piece in `gameAnEquipBag`, counted from 1; 1 when it is not there.
    int getAnEquipItemIndex(const ItemRecord& item) const;
};

}  // namespace velmoran
