/*
 * Shows the guild warehouse beside the player's bag, two grids that move items between them. A tap
 * on an open cell marks it and, if it holds an item, opens a tip to take out or store; a tap on a
 * locked cell marks the locked cells up to it and offers to open them. Moving an item only sends a
 * request: the warehouse grid is redrawn when the bag or gains signal fires. Cells count from 1
 * throughout.
 */
#include "features/social/guild/warehouse.h"

#include "model/player.h"
#include "model/signals.h"
#include "protocol/bag.h"
#include "shell/requests.h"
#include "shell/tips/item_tips.h"
#include "shell/widgets/item_grids.h"
#include "shell/widgets/shortage.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr int kColumns = 5;
constexpr int kRows = 4;
constexpr float kGridTop = 450;
constexpr float kHalfWidth = 400;

}  // namespace

int64_t WareHouse::wareCellsPrice(int cells) {
    // 2i + 10 for the i-th cell of one opening, whatever is open already.
    return int64_t(cells) * cells + 11 * int64_t(cells);
}

WareHouse::WareHouse() : QWindow("帮派仓库") {
    publishAs(inst);
    // The two halves, each 400 wide, are centred 210 to either side of the middle, which leaves 20
    // between them.
    const float leftMiddle = w() / 2 - kHalfWidth / 2 - 10;
    const float rightMiddle = w() / 2 + kHalfWidth / 2 + 10;
    add<QLabel>("仓库", heading(22, COLOR_TITLE).outlined()).at(leftMiddle, h() - 62);
    add<QLabel>("背包", heading(22, COLOR_TITLE).outlined()).at(rightMiddle, h() - 62);

    // The grid gets at least one cell, even while the player's limit is still 0.
    wareGrid_ =
        add<QBagGrid>(kColumns, kRows, std::max<int>(player().bankMax, 1)).at(leftMiddle, kGridTop, ANCHOR_TOPCENTER);
    wareGrid_->onSelected = [this](QBagCell& /*cell*/, int index) { tapWareCell(index); };
    bagGrid_ = add<PlayerBagGrid>().at(rightMiddle, kGridTop, ANCHOR_TOPCENTER);
    bagGrid_->onSelected = [this](QBagCell& /*cell*/, int index) { tapBagCell(index); };

    auto& sort = add<QButtonGreen>("整理").at(rightMiddle, 44);
    sort.onClicked = [this] {
        sendAndWait(USER_SortBagRequest{});
        Dialog::openWaiting(*this, strings::roleinfo_arrange);
    };
    refreshWareHouse();
    listen(signals().bag, [this] { refreshWareHouse(); });
    listen(signals().gains, [this] { refreshWareHouse(); });
}

Node& WareHouse::wareCell(int cell) const {
    // The result is dereferenced unchecked, so the caller must name a cell that the grid has.
    return *wareGrid_->getCell(cell);
}

Node& WareHouse::bagCell(int cell) const {
    return *bagGrid_->getCell(cell);
}

void WareHouse::refreshWareHouse() {
    showItems(*wareGrid_, player().bank, player().bankCurrent);
}

void WareHouse::mark(QBagGrid& grid, std::vector<int>& marked, std::vector<int> cells) {
    // The old marks go out before the new ones are lit, so a cell in both sets ends up lit. Going
    // from 21, 22, 23 to 21 alone darkens all three and lights 21 again.
    for (const int cell : marked) {
        if (QBagCell* lit = grid.getCell(cell)) lit->sel->setVisible(false);
    }
    marked = std::move(cells);
    for (const int cell : marked) {
        if (QBagCell* lit = grid.getCell(cell)) lit->sel->setVisible(true);
    }
}

void WareHouse::tapWareCell(int cell) {
    const int open = player().bankCurrent;
    // Cells open in order, so a tap on 23 with 20 open covers 21, 22 and 23 and asks for three at
    // once.
    if (cell > open) {
        std::vector<int> covered;
        for (int each = open + 1; each <= cell; ++each) covered.push_back(each);
        mark(*wareGrid_, lastSelectWareBag_, std::move(covered));
        return sendOpenNewWareBag(cell);
    }
    mark(*wareGrid_, lastSelectWareBag_, {cell});
    const ItemList& bank = player().bank;
    // Items fill the grid from the first cell without gaps, so a cell past the end of the list is
    // open but empty.
    if (cell > std::ssize(bank)) return;
    // The item is remembered by its id, not its cell, so sorting while the tip is open does not
    // change which item moves.
    ItemTips::showTips(bank[cell - 1], *this, {WAREHOUSE_SCENE}, [id = bank[cell - 1]->id](TipAction action) {
        if (action == TipAction::TakeOut) sendRequest(USER_SwitchItem{id, USER_SwitchItem::ToBag});
    });
}

void WareHouse::tapBagCell(int cell) {
    const int open = player().openCells();
    if (cell > open) {
        std::vector<int> covered;
        for (int each = open + 1; each <= cell; ++each) covered.push_back(each);
        mark(*bagGrid_, lastSelectBag_, std::move(covered));
        return sendOpenNewBag(cell);
    }
    mark(*bagGrid_, lastSelectBag_, {cell});
    // Here the grid says what lies in the cell, so this code does not assume that the cell's
    // number is the item's place in a list.
    const ItemPtr item = bagGrid_->itemAt(cell);
    if (!item) return;
    ItemTips::showTips(item, *this, {WAREHOUSE_BAG_SCENE}, [id = item->id](TipAction action) {
        if (action == TipAction::Store) sendRequest(USER_SwitchItem{id, USER_SwitchItem::ToWarehouse});
    });
}

void WareHouse::hideWareHouseSel() {
    // Only cells beyond the open ones are darkened, which are those a question about opening has
    // marked.
    for (int cell = player().bankCurrent + 1; cell <= wareGrid_->getCellCount(); ++cell) {
        wareGrid_->getCell(cell)->sel->setVisible(false);
    }
    lastSelectWareBag_.clear();
}

void WareHouse::hideBagSel() {
    for (int cell = player().openCells() + 1; cell <= bagGrid_->getCellCount(); ++cell) {
        bagGrid_->getCell(cell)->sel->setVisible(false);
    }
    lastSelectBag_.clear();
}

void WareHouse::sendOpenNewWareBag(int upTo) {
    // Above zero, since the one caller comes here only with a cell beyond the open ones.
    const int cells = upTo - player().bankCurrent;
    const int64_t price = wareCellsPrice(cells);
    Dialog::openConfirm(strings::guild_wareHouseTip1(price, cells), whileAlive([this, cells, price] {
                            // The marks go first, so they vanish whether the player can pay or
                            // not. The price is the one shown in the question, but the currency is
                            // read at the moment of confirming.
                            hideWareHouseSel();
                            if (player().currency < price) return Dialog::showTianbi();
                            // The count travels as an int8_t, so one request can open at most 127
                            // cells.
                            sendAndWait(USER_ExpandGoodsStoreRequest{static_cast<int8_t>(cells)});
                            Dialog::openWaiting(*this, "正在开启... ...");
                        }),
                        whileAlive([this] { hideWareHouseSel(); }));
}

void WareHouse::sendOpenNewBag(int upTo) {
    PlayerBagGrid::askToOpen(*this, upTo, [this] { hideBagSel(); });
}

}  // namespace velmoran
