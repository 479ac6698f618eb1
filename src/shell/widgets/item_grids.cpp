/*
 * Fills bag grids from the player's items or from a list of prizes. PlayerBagGrid redraws from the
 * player model on every signal it listens to, and itemAt reads that same model, so cells and items
 * match by position. PrizeGrid is filled once and keeps its own prizes for the tips.
 */
#include "shell/widgets/item_grids.h"

#include <fmt/format.h>

#include "model/bag_opening.h"
#include "model/player.h"
#include "model/signals.h"
#include "native/analytics.h"
#include "protocol/bag.h"
#include "shell/requests.h"
#include "shell/widgets/prize_cell.h"
#include "shell/widgets/shortage.h"
#include "ui/dialog.h"

namespace velmoran {
namespace {

constexpr int kBagColumns = 5;
constexpr int kBagRows = 4;

/// A grid has one cell at least.
int cellsFor(const std::vector<Prize>& prizes) {
    return std::max(static_cast<int>(prizes.size()), 1);
}

}  // namespace

void showItems(QBagGrid& grid, const ItemList& items, int openCells) {
    std::vector<QBagGrid::Stack> stacks;
    for (const ItemPtr& item : items) stacks.push_back({item->iconId, item->count});
    grid.refreshBag(openCells, stacks);
}

static_assert(Belongings::kMostInBag == QBagGrid::BAG_COUNT, "the bag keeps what its grid can show");

PlayerBagGrid::PlayerBagGrid(float spacing) : QBagGrid(kBagColumns, kBagRows, BAG_COUNT, spacing) {
    refresh();
    listen(signals().bag, [this] { refresh(); });
    listen(signals().gains, [this] { refresh(); });  // a VIP level opens cells
    listen(signals().loggedIn, [this] { refresh(); });
}

// Cells count from 1 and the bag from 0, so cell 3 holds bag[2]. An open cell past the last item
// gives null.
ItemPtr PlayerBagGrid::itemAt(int index) const {
    const ItemList& bag = player().itemBag;
    const QBagCell* cell = getCell(index);
    return cell && cell->opened() && index <= std::ssize(bag) ? bag[index - 1] : nullptr;
}

void PlayerBagGrid::askToOpen(QWidget& asker, int upTo, const Callback<>& unmark) {
    const auto opening = bagOpening(upTo, player().openCells());
    // Nothing to open, or a price of zero in both currencies, ends here without a question.
    if (!opening || opening->copper + opening->premium == 0) return;
    // The answer comes later, so the price is copied into the callback, and whileAlive guards the
    // asker, which is held by reference.
    const auto confirmed = asker.whileAlive([&asker, opening = *opening, upTo, unmark] {
        unmark();
        // The balances are read on confirmation, not when the question is put, since they may
        // change in between. Too little of either currency shows its dialog and sends no request.
        if (player().currency < opening.premium) return Dialog::showTianbi();
        if (player().money < opening.copper) return void(Dialog::showTongbi());
        CurrencyUses uses;
        const std::string detail = fmt::format("第{}格", upTo);
        if (opening.premium > 0) uses.push_back({currency::kTianbi, "扩充背包", detail, "减少", opening.premium});
        if (opening.copper > 0) uses.push_back({currency::kTongqian, "扩充背包", detail, "减少", opening.copper});
        sendAndWait(USER_ExpandGoodsBagRequest{.cells = static_cast<int8_t>(opening.cells)}, std::move(uses));
        Dialog::openWaiting(asker, "正在开启... ...");
    });
    Dialog::openConfirm(opening->question(), confirmed, asker.whileAlive(unmark));
}

void PlayerBagGrid::refresh() {
    showItems(*this, player().itemBag, player().openCells());
}

// Three prizes with columns at 5 give a page 3 wide; twelve give pages of 5. cellsFor never
// returns less than 1, which keeps the clamp's bounds in order, and an empty list gets one blank
// cell.
PrizeGrid::PrizeGrid(std::vector<Prize> prizes, int columns, bool counted)
    : QBagGrid(std::clamp(columns, 1, cellsFor(prizes)), 1, cellsFor(prizes)) {
    pagenum->setVisible(getPageCount() > 1);
    for (int index = 0; const Prize& prize : prizes) {
        // The index is raised before use because cells count from 1: prizes[0] goes to cell 1.
        QBagCell& cell = *getCell(++index);
        if (prize.companion()) {
            cell.setHeadIcon(prize.companion()->compID);
        } else {
            // A prize that is neither companion nor item is read as a fate.
            cell.setIcon(prize.item() ? prize.item()->iconId : prize.fate()->iconId);
        }
        if (counted) cell.setCount(static_cast<int>(prize.count()));
    }
    // Moves the prizes out, so this has to follow the loop that reads them. The index test ignores
    // taps on blank cells.
    onSelected = [prizes = std::move(prizes)](QBagCell& cell, int index) {
        if (index <= std::ssize(prizes)) showPrizeTip(prizes[index - 1], cell.sel);
    };
}

}  // namespace velmoran
