/*
 * Shows the player's bag and turns taps on its cells into requests. A tap on an open cell lights
 * it and shows the tips of its item, whose chosen action comes back through act() to be sold, used
 * or put on; a tap on a closed cell lights the range up to it and asks to open it. The lit cells
 * are remembered in lastSelectBag_, so the next tap can put them out. The role is read from the
 * shared tabs whenever it is needed, so the view follows the selection.
 */
#include "features/growth/role_info/bag_view.h"

#include <fmt/format.h>

#include "content/amount.h"
#include "content/resource.h"
#include "content/strings.h"
#include "native/analytics.h"
#include "protocol/bag.h"
#include "protocol/equipment.h"
#include "protocol/shop.h"
#include "shell/requests.h"
#include "shell/tips/item_tips.h"
#include "shell/widgets/role_tabs.h"
#include "ui/audio_manager.h"
#include "ui/dialog.h"
#include "ui/label.h"

namespace velmoran {
namespace {

// The grid hangs down from 430 in a view 470 high, which leaves the top 40 to the title.
constexpr float kGridTop = 430;
constexpr float kButtonRow = 24;

}  // namespace

// The tabs are kept by reference, so they must outlive this view.
BagView::BagView(RoleTabs& tabs) : tabs_(tabs) {
    setSize(400, 470);
    add<QLabel>("背包", heading(22, COLOR_TITLE).outlined()).at(w() / 2, h() - 20);
    pageview = add<PlayerBagGrid>().at(w() / 2, kGridTop, ANCHOR_TOPCENTER);
    pageview->onSelected = [this](QBagCell& /*cell*/, int index) { tapCell(index); };
    arrangeButton = add<QButtonGreen>(strings::roleinfo_arrange_btn).at(w() / 2 - 90, kButtonRow);
    arrangeButton->onClicked = [this] { arrange(); };
    shopButton = add<QButtonGreen>(strings::roleinfo_shop_btn).at(w() / 2 + 90, kButtonRow);
    shopButton->onClicked = [] { sendAndWait(SHOP_ListRequest{}); };
}

void BagView::tapCell(int cell) {
    for (const int lit : lastSelectBag_) pageview->getCell(lit)->sel->setVisible(false);
    lastSelectBag_.clear();
    const int open = player().openCells();
    // Cells count from 1, and closed ones can only be opened as a run from the first. With 40
    // open, a tap on 43 lights 41, 42 and 43 and asks to open up to 43.
    if (cell > open) {
        std::vector<int> covered;
        for (int each = open + 1; each <= cell; ++each) covered.push_back(each);
        highlight(std::move(covered));
        return sendOpenNewBag(cell);
    }
    highlight({cell});
    const ItemPtr item = pageview->itemAt(cell);
    if (!item) return;
    const TipContext context{.scene = ITEM_BAG_SCENE, .jobId = tabs_.role().jobId};
    // The item is captured by value, because the action is chosen after this function has
    // returned.
    ItemTips::showTips(item, *this, context, [this, item](TipAction action) { act(item, action); });
}

// Cells lit before are not put out here: tapCell() does that first, or they would stay lit with no
// record of them.
void BagView::highlight(std::vector<int> cells) {
    lastSelectBag_ = std::move(cells);
    for (const int lit : lastSelectBag_) pageview->getCell(lit)->sel->setVisible(true);
}

void BagView::hideBagSel() {
    // Starts after the last open cell, so the highlight of an open cell is not touched.
    for (int cell = player().openCells() + 1; cell <= QBagGrid::BAG_COUNT; ++cell) {
        pageview->getCell(cell)->sel->setVisible(false);
    }
    lastSelectBag_.clear();
}

void BagView::sendOpenNewBag(int upTo) {
    PlayerBagGrid::askToOpen(*this, upTo, [this] { hideBagSel(); });
}

void BagView::act(const ItemPtr& item, TipAction action) {
    switch (action) {
        case TipAction::Sell: return sell(item);
        case TipAction::Use: return use(item);
        case TipAction::PutOn:
            // The piece goes to the role selected when the action is chosen.
            sendAndWait(EQUIPMENT_EquipRequest{.itemId = item->id, .role = tabs_.roleId(), .part = item->part});
            Dialog::openWaiting(*this, "正在装备... ...");
            return;
        default: return;
    }
}

void BagView::sell(const ItemPtr& item) {
    // The cast comes before the multiplication, so a large stack is worked out in 64 bits. A price
    // of 30 and a count of 99 give 2970.
    const int64_t amount = static_cast<int64_t>(item->price) * item->count;
    const std::string question = fmt::format("卖出 {} 将获得 {} 铜钱，是否卖出？", item->name, returnResNum(amount));
    Dialog::openConfirm(question, [id = item->id, amount] {
        // The figure in full: its short form would round the gain away.
        TALKING_GAME::onUse({currency::kTongqian, "出售物品", fmt::format("物品ID{}", id), "增加", amount});
        sendRequest(GAMEITEM_SellItemRequest{.itemId = id});
        AudioManager::playEffect(Resource::RES_SOUND_SELL_BUY_ITEM);
    });
}

void BagView::use(const ItemPtr& item) {
    switch (item->type) {
        case ITEM_TYPE_BOX: return send(GAMEITEM_UseAwardInfoRequest{.itemId = item->id});
        case ITEM_TYPE_CHANGE_NAME:
            // No request is sent here: the card's id is handed to the owner, and without a
            // listener nothing happens.
            if (onRename) onRename(item->id);
            return;
        case ITEM_TYPE_PRESENT_BAG:
            // The required level itself is enough: for a pack of level 30, a player at 29 gets the
            // message and one at 30 sends the request.
            if (player().level < item->originLevel) {
                return Dialog::openErrorMessage(fmt::format("需要{}级才能使用", item->originLevel));
            }
            return send(GAMEITEM_GiftPacksRequest{.itemId = item->id});
        case ITEM_TYPE_MONEY_BAG: return send(USER_AccChargeBoxRequest{.itemId = item->id});
        default: return;  // a task item does nothing
    }
}

void BagView::arrange() {
    sendAndWait(USER_SortBagRequest{});
    Dialog::openWaiting(*this, strings::roleinfo_arrange);
    AudioManager::playEffect(Resource::RES_SOUND_SORT_BAG);
}

}  // namespace velmoran
