#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "content/table.h"
#include "protocol/deity_beast.h"

// What each divine beast adds, and what its next level takes.
namespace velmoran::altar {

enum BeastType : int8_t { TYPE_QINGLONG = 1, TYPE_BAIHU = 2, TYPE_ZHUQUE = 3, TYPE_XUANWU = 4 };

struct Beast {
    BeastType type;
    const TableText& background;
    const TableText& title;
    /// The caption of the second bonus line; Xuanwu has only the life line.
    const TableText* second;
    double secondFactor;
    double lifeFactor;
};

const std::vector<Beast>& beasts();

struct Bonus {
    int life = 0;
    int second = 0;
};

/// The bonus of a beast at `level` with its bonus items: none at level 0 or past the items' levels.
Bonus bonusAt(const Beast& beast, const std::vector<DeityBeastDataItem>& items, int level);
/// The row that leads from `level` to the next; none at the last level.
std::optional<DeityBeastInfo> nextLevel(const std::vector<DeityBeastInfo>& rows, int level);

}  // namespace velmoran::altar
