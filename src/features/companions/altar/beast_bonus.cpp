/*
 * Holds the fixed table of the four beasts and turns a beast's level into its bonus amounts and
 * the row of its next level. The factors in the table scale the raw entries of the bonus items.
 */
#include "features/companions/altar/beast_bonus.h"

#include <cmath>

#include "content/resource.h"
#include "content/strings.h"

namespace velmoran::altar {

const std::vector<Beast>& beasts() {
    static const std::vector<Beast> table{
        {TYPE_QINGLONG, Resource::RES_SHENSHOU_QINGLONG, Resource::RES_SHENSHOU_QINGLONG_TITLE,
         &strings::roleinfo_magicDef, 0.5, 1.4},
        {TYPE_BAIHU, Resource::RES_SHENSHOU_BAIHU, Resource::RES_SHENSHOU_BAIHU_TITLE, &strings::roleinfo_forceDef, 0.5,
         1.4},
        {TYPE_ZHUQUE, Resource::RES_SHENSHOU_ZHUQUE, Resource::RES_SHENSHOU_ZHUQUE_TITLE,
         &strings::fengshen_firstStrike, 0.019, 0.7},
        {TYPE_XUANWU, Resource::RES_SHENSHOU_XUANWU, Resource::RES_SHENSHOU_XUANWU_TITLE, nullptr, 0, 3.5},
    };
    return table;
}

Bonus bonusAt(const Beast& beast, const std::vector<DeityBeastDataItem>& items, int level) {
    // The value at level L is entry L of an item's list, counted from 1.
    const auto entry = [level](const DeityBeastDataItem& item) -> std::optional<int32_t> {
        if (level < 1 || level > std::ssize(item.percentLevel)) return std::nullopt;
        return item.percentLevel[static_cast<size_t>(level - 1)];
    };
    if (items.empty()) return {};
    // The last item gives life and the first the second bonus; a single item serves both. Without
    // a life entry both amounts stay 0. Results round down: an entry of 13 with factors 1.4 and
    // 0.5 gives 18 and 6.
    const auto life = entry(items.back());
    if (!life) return {};
    Bonus bonus{.life = static_cast<int>(std::floor(*life * beast.lifeFactor))};
    if (const auto second = entry(items.front()); second && beast.second) {
        bonus.second = static_cast<int>(std::floor(*second * beast.secondFactor));
    }
    return bonus;
}

std::optional<DeityBeastInfo> nextLevel(const std::vector<DeityBeastInfo>& rows, int level) {
    if (level < 0 || level >= std::ssize(rows)) return std::nullopt;
    // Rows count from 0, unlike the bonus entries: with three rows, level 0 takes the first, level
    // 2 the last, and level 3 has none.
    return rows[static_cast<size_t>(level)];
}

}  // namespace velmoran::altar
