#include "features/rewards/stores/mystery_shop.h"
#include "features/rewards/stores/mystery_shop_data.h"
#include "shell/requests.h"
#include "shell/shell.h"
#include "ui/dialog.h"

namespace velmoran {
namespace {

/// The stores' second: the count-down to the refresh, window or not, and the keeper's timed lines.
class StoreClock : public QObject {
public:
    StoreClock() {
        tick_ = scheduleFunc([](Seconds) { tick(); }, 1);
    }

private:
    static void tick() {
        MysteryShopData& data = mysteryShopData();
        data.tick();
        MysteryShop* shop = MysteryShop::inst.get();
        const StoreEntry* store = data.storeAt(shop ? shop->clickIndex : 0);
        if (!store) return;
        ++data.contentTime;
        // After a change of store the count may already be past the new store's gap.
        if (store->gapTime > 0 && data.contentTime >= store->gapTime) {
            data.contentTime = 0;
            shop->refreshBubble();
        }
    }

    Timer tick_;
};

void takeList(STORE_FrameOpenResponse reply) {
    mysteryShopData().loadListData(std::move(reply));
    if (MysteryShop* shop = MysteryShop::inst.get()) shop->init();
    Dialog::close();
}

void takeGoods(STORE_BlocksResponse reply) {
    MysteryShopData& data = mysteryShopData();
    if (!data.itemData) data.itemData.emplace();
    data.loadItemData(std::move(reply));
    if (MysteryShop* shop = MysteryShop::inst.get()) {
        std::exchange(shop->isClickInfoRequest, false) ? shop->loadRightItemInfo() : shop->init();
    }
    Dialog::close();
}

void takeSale(const STORE_BuyResponse& reply, const Sent<STORE_BuyRequest>& sale) {
    MysteryShopData& data = mysteryShopData();
    if (reply.score >= 0) data.localAllScore = reply.score;
    MysteryShop* shop = MysteryShop::inst.get();
    // The good is the one that was asked for, whatever the store's list has become since. It is marked sold also when
    // the window has closed meanwhile, or the next opening would offer a good that the server no longer sells.
    if (reply.left == 0 && sale) {
        if (std::vector<StoreGoods>* goods = data.goodsOf(sale->request.storeId)) {
            const auto found = std::ranges::find(*goods, sale->request.goodsId, &StoreGoods::itemId);
            if (found != goods->end()) found->isBought = 0;
        }
        if (shop) shop->setBuyGray(sale->request.storeId, sale->request.goodsId);
    }
    if (shop) shop->refreshAllScore();
    Dialog::close();
}

}  // namespace

void addStores(Shell& shell) {
    shell.own<StoreClock>();
    shell.routes.add<route::MysteryShop>([] { return make<MysteryShop>(); });
    shell.replies.answer<STORE_FrameOpenRequest, STORE_FrameOpenResponse>(takeList);
    shell.replies.answer<STORE_BlocksRequest, STORE_BlocksResponse>(takeGoods);
    shell.replies.answer<STORE_BuyRequest, STORE_BuyResponse>(takeSale);
}

}  // namespace velmoran
