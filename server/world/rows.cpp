/*
 * Derives an item's type and stack size from its row, and reads values from step tables.
 */
#include "server/world/rows.h"

namespace velmoran::server {

ItemType ItemRow::type() const {
    static const std::map<std::string, ItemType> kTypes{
        {"equipment", ITEM_TYPE_EQUIP},  {"design", ITEM_TYPE_PAPER_MAP}, {"material", ITEM_TYPE_MATERIAL},
        {"gem", ITEM_TYPE_STONE},        {"resource", ITEM_TYPE_RESOUSE}, {"box", ITEM_TYPE_BOX},
        {"gift", ITEM_TYPE_PRESENT_BAG}, {"purse", ITEM_TYPE_MONEY_BAG},  {"rename", ITEM_TYPE_CHANGE_NAME},
    };
    // Throws for a kind not listed, so a new kind in the data needs an entry above.
    return kTypes.at(kind);
}

int32_t ItemRow::stackLimit() const {
    constexpr int32_t kFullStack = 99;
    return type() == ITEM_TYPE_EQUIP ? 1 : kFullStack;
}

int32_t stepAt(const Steps& steps, int32_t key) {
    // With steps {1: 5, 4: 10}, key 3 gives 5, key 4 gives 10 and key 0 gives 0.
    const auto above = steps.upper_bound(key);
    return above == steps.begin() ? 0 : std::prev(above)->second;
}

}  // namespace velmoran::server
