/*
 * Turns a prize into a picture, a background and a tip, and builds cells and rows from these. A
 * cell's tap goes through showPrizeTip with the cell's own sel as the mark.
 */
#include "shell/widgets/prize_cell.h"

#include "shell/tips/item_tips.h"
#include "ui/screen_stack.h"

namespace velmoran {

// Quality 3 has no case of its own and shares the default with values outside 0 to 5.
std::string getCellBg(int quality) {
    switch (quality) {
        case 0:
        case 1: return Resource::RES_BEAUTY_GREY;
        case 2: return Resource::RES_BEAUTY_GREEEN;
        case 4: return Resource::RES_BEAUTY_PURPLE;
        case 5: return Resource::RES_BEAUTY_ORANGE;
        default: return Resource::RES_BAG_UNLOCK;
    }
}

std::string pictureOf(const Prize& prize) {
    if (prize.companion()) return Figure(prize.companion()->compID).head();
    return getItemResName(prize.item() ? prize.item()->iconId : prize.fate()->iconId);
}

void showPrizeTip(const Prize& prize, Handle<Node> mark) {
    if (mark) mark->setVisible(true);
    ItemTips::showTips(prize, findParent(), {}, [mark = std::move(mark)] {
        // Tested again, because the marked node may be gone by the time the tip closes.
        if (mark) mark->setVisible(false);
    });
}

PrizeCell::PrizeCell(const Prize& prize, const PrizeCellOptions& options)
    : QActivityCell(pictureOf(prize), options.counted ? prize.count() : 0,
                    {.background = options.background.value_or(getCellBg(prize.quality())),
                     .glowQuality = options.glowing ? prize.quality() : 0}) {
    // The prize is copied, so the cell does not depend on the caller's list.
    onClicked = [this, prize] { showPrizeTip(prize, sel); };
}

PrizeRow::PrizeRow(const std::vector<Prize>& prizes, const PrizeCellOptions& options, float gap, float most) {
    float left = 0;
    for (const Prize& prize : prizes) {
        auto made = make<PrizeCell>(prize, options);
        // With cells 80 wide, a gap of 10 and most at 250, the third would end at 180 + 80 = 260,
        // so the row stops at two.
        if (left + made->w() > most) break;
        const PrizeCell& cell = add(std::move(made)).at(left, 0, ANCHOR_BOTTOMLEFT);
        setSize(cell.right(), cell.h());
        left = cell.right() + gap;
    }
}

}  // namespace velmoran
