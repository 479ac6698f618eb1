#include "protocol/item.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "core/lookup.h"

namespace velmoran {

ItemRecord BuyPrice::needItem() const {
    return {.id = itemId, .name = title, .iconId = iconId, .itemId = itemId};
}

int32_t ItemRecord::getSellPrice() const {
    if (!isEquipment()) return price;
    const int64_t cube = int64_t{level} * level * level;
    const int64_t total = price + (cube * 4 + 96) * 3 / 10;
    return static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
}

int ItemRecord::getUpgradeLevel() const {
    return level == 0 ? 0 : (level - 1) % 10 + 1;
}

int32_t ItemRecord::getAttrAdd(AttrId attribute) const {
    const auto* bonus = findBy(attrAdd, attribute, &AttrValue::id);
    return bonus ? bonus->value : -1;
}

// Every item arrives with its count, so there is no count to miss. Digits past the range of a number give the count.
int64_t ItemRecord::getGameItemCount() const {
    const auto digits = desc.find_first_of("0123456789");
    if (type != ITEM_TYPE_RESOUSE || digits == std::string::npos) return count;
    int64_t amount = 0;
    std::from_chars(desc.data() + digits, desc.data() + desc.size(), amount);
    return amount != 0 ? amount : count;
}

}  // namespace velmoran
