#pragma once

#include <string_view>

#include "model/game_item.h"
#include "ui/activity_cell.h"

namespace velmoran {

/// An item's icon on the cell of its quality, with a selection frame that starts hidden.
class ItemCell : public QActivityCell {
public:
    explicit ItemCell(const ItemRecord& item, int64_t count = 0);
};

/// The piece that buys a free slot, as the workshop shows it: `originLevel` 10, enhancement 1, the slot's price.
GameItem starterPiece(int32_t job, int slot);
/// Its price as the buying panel writes it.
std::string_view starterPriceText(int slot);

}  // namespace velmoran
