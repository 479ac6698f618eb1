#include "features/rewards/stores/mystery_shop.h"

#include "content/res_names.h"
#include "features/rewards/stores/list_shop_item.h"
#include "features/rewards/stores/mystery_shop_data.h"
#include "features/rewards/stores/shop_panel.h"
#include "model/player.h"
#include "shell/requests.h"
#include "shell/widgets/shortage.h"
#include "ui/bubble.h"
#include "ui/dialog.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr float kListWidth = 200;
constexpr float kGap = 12;
constexpr Size kBubble{200, 100};
constexpr int kBubbleZ = 1001;

}  // namespace

MysteryShop::MysteryShop() : QWindow(strings::mysteryShop_title) {
    publishAs(inst);
    setEnableTouch(true, true);
    // Goods asked for in vain leave no selection or refresh waiting for them.
    whenUnanswered<STORE_BlocksRequest>(*this, [this] { isClickInfoRequest = false; });
    // The first opening asks for the stores, and so does any later one that finds none, their reply having been lost.
    if (!mysteryShopData().listData) {
        request();
        return;
    }
    initCount = 2;
    init();
}

void MysteryShop::request() {
    sendAndWait(STORE_FrameOpenRequest{});
}

void MysteryShop::init() {
    if (++initCount < 2) return;
    initCount = 0;
    build();
}

void MysteryShop::build() {
    currentPanel = StoreEntry::SCORE_SHOP;
    if (list_) list_->removeFromParent();
    for (auto& [kind, panel] : panelTab) {
        if (panel) panel->removeFromParent();
    }
    panelTab.clear();
    MysteryShopData& data = mysteryShopData();
    if (!data.listData) return;
    const Point top = inner(ANCHOR_TOPLEFT);
    auto& stores = add<QList>(kListWidth, top.y - inner(ANCHOR_BOTTOMLEFT).y).at(top, ANCHOR_TOPLEFT);
    stores.setMargin(6);
    // The rows are made as they come into view, so that a list of thousands of stores opens as fast as one of three,
    // and from the stores as they are then: a selected one has lost its badge.
    stores.addLazy(int(data.listData->size()), pictureSize(Resource::RES_ACTIVE_SELE), [](int position) {
        const StoreEntry* store = mysteryShopData().storeAt(position);
        auto row =
            make<QListShopItem>(store ? store->name : "", store ? store->storeIcon : "", store ? store->num : -1);
        const std::string mark = store ? getNamedResName(Resource::RES_MYSTERY_SHOP, store->hasNew) : "";
        if (!mark.empty()) row->add<QImage>(mark).z(5).at(row->w(), row->h(), ANCHOR_TOPRIGHT);
        return row;
    });
    stores.onSelected = [this](int position) { selectStore(position); };
    list_ = stores;
    if (!data.listData->empty()) stores.setFocusIndex(1);
}

void MysteryShop::selectStore(int position) {
    MysteryShopData& data = mysteryShopData();
    StoreEntry* store = data.storeAt(position);
    if (!store) return;
    store->num = -1;
    if (auto* row = list_->get<QListShopItem>(position)) row->hideBadge();
    clickId = store->type;
    clickIndex = position;
    globalId = store->id;
    if (!data.isLoad[store->type]) {
        // The first store's goods came with the list.
        if (position == 1) return loadRightItemInfo();
        isClickInfoRequest = true;
        return sendAndWait(STORE_BlocksRequest{.storeId = store->id, .mode = STORE_BlocksRequest::View});
    }
    Dialog::openWitingForFunc(strings::sys_pleaseWaiting, [self = Handle<MysteryShop>(this)] {
        if (self) self->loadRightItemInfo();
    });
}

void MysteryShop::loadRightItemInfo() {
    MysteryShopData& data = mysteryShopData();
    const StoreEntry* store = data.storeAt(clickIndex);
    if (!store) return;
    currentPanel = clickId;
    Handle<ShopPanel>& kept = panelTab[clickId];
    if (kept) kept->removeFromParent();
    if (bubble) bubble->removeFromParent();
    const float left = inner(ANCHOR_TOPLEFT).x + kListWidth + kGap;
    const Size area{inner(ANCHOR_TOPRIGHT).x - left, inner(ANCHOR_TOPLEFT).y - inner(ANCHOR_BOTTOMLEFT).y};
    kept = add<ShopPanel>(*this, *store, area).at(left, inner(ANCHOR_BOTTOMLEFT).y, ANCHOR_BOTTOMLEFT);
    data.isLoad[clickId] = true;
    setPanelVisible(clickId);
    if (clickId != StoreEntry::VIP_SHOP) refreshBubble();
}

void MysteryShop::setPanelVisible(int32_t kind) {
    for (auto& [shown, panel] : panelTab) {
        if (panel) panel->setVisible(shown == kind);
    }
}

void MysteryShop::setBuyGray(int32_t storeId, int32_t goodsId) {
    for (auto& [kind, panel] : panelTab) {
        if (panel && panel->storeId == storeId) panel->setBuyGray(goodsId);
    }
}

void MysteryShop::refreshAllScore() {
    const auto found = panelTab.find(currentPanel);
    if (currentPanel == StoreEntry::SCORE_SHOP && found != panelTab.end() && found->second) {
        found->second->refreshAllScore();
    }
}

void MysteryShop::refreshBubble() {
    MysteryShopData& data = mysteryShopData();
    const StoreEntry* store = data.storeAt(clickIndex);
    const auto panel = panelTab.find(currentPanel);
    if (currentPanel == StoreEntry::VIP_SHOP || !store || panel == panelTab.end() || !panel->second) return;
    const int lines = std::min<int>(store->contentLength, int(store->contents.size()));
    int line = 0;
    if (store->model == StoreEntry::InTurn) line = data.getSelectContentIndex(lines);
    if (store->model == StoreEntry::AtRandom) line = MysteryShopData::getRandomIndex(lines);
    if (line == 0) return;
    if (bubble) bubble->removeFromParent();
    const QImage& head = *panel->second->tip;
    auto& said = add<QBubble>(kBubble.width, QBubble::Style::Shout, plain(18, kWhite)).z(kBubbleZ).get();
    said.setText(store->contents[size_t(line - 1)]);
    // A bubble is drawn left of the point that it speaks from, so this one ends at the head picture's right edge, at
    // its middle height.
    const float headBottom = panel->second->top() - head.h() * head.scaleY();
    const float headRight = head.x() + head.w() * head.scaleX() / 2;
    said.setPosXY(panel->second->left() + headRight, headBottom + head.h() * head.scaleY() / 2);
    bubble = said;
}

void MysteryShop::buy(const StoreGoods& goods) {
    const Player& self = player();
    const bool score = clickId == StoreEntry::SCORE_SHOP;
    const int8_t money = score ? int8_t(StoreGoods::Score) : goods.moneyType;
    if (goods.vipLevel != StoreGoods::kNoVip && self.vipLevel < goods.vipLevel) {
        return Dialog::openErrorMessage("VIP等级不足");
    }
    // The score that the window shows is the current one: purchases lower it after the last goods reply.
    if (money == StoreGoods::Score && goods.currCost > mysteryShopData().localAllScore) {
        return Dialog::openErrorMessage("积分不足");
    }
    if (money == StoreGoods::Copper && goods.currCost > self.money) {
        Dialog::showTongbi();
        return;
    }
    const bool premium = money == StoreGoods::Premium || money == StoreGoods::PremiumToo;
    if (premium && goods.currCost > self.currency) return Dialog::showTianbi();
    sendAndWait(STORE_BuyRequest{.storeId = globalId, .goodsId = goods.itemId});
}

void MysteryShop::refreshGoods() {
    if (player().currency < mysteryShopData().localNextCost) return Dialog::showTianbi();
    isClickInfoRequest = true;
    sendAndWait(STORE_BlocksRequest{.storeId = globalId, .mode = STORE_BlocksRequest::PaidRefresh});
}

}  // namespace velmoran
