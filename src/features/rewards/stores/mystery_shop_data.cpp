/*
 * Stores the server's replies about stores and goods, and serves them by list position or store
 * id. A list reply marks each store kind as not loaded; a goods reply keeps the goods and updates
 * the figures on show. The count-down is then lowered locally by tick.
 */
#include "features/rewards/stores/mystery_shop_data.h"

#include "core/random.h"
#include "core/runtime.h"
#include "model/model.h"

namespace velmoran {

void MysteryShopData::loadListData(STORE_FrameOpenResponse reply) {
    isLoad.clear();
    for (const StoreEntry& store : reply.stores) isLoad[store.type] = false;
    listData = std::move(reply.stores);
    scoreStoreState = reply.scoreStoreState;
}

void MysteryShopData::loadItemData(STORE_BlocksResponse reply) {
    std::vector<StoreGoods> goods;
    for (StoreGoods& offer : reply.goods) {
        if (offer.exists()) goods.push_back(std::move(offer));
    }
    itemData.value().put(reply.storeId, std::move(goods));
    restTime = reply.restTime;
    nextTime = reply.nextTime;
    nextCost = reply.nextCost;
    allScore = reply.allScore;
    // Milliseconds become whole seconds, rounded down: 90500 is held as 90.
    if (restTime > 0) localRestTime = restTime / 1000;
    if (!nextTime.empty()) localNextTime = nextTime;
    if (nextCost > 0) localNextCost = nextCost;
    if (allScore > 0) localAllScore = allScore;
}

StoreEntry* MysteryShopData::storeAt(int position) {
    if (!listData || position < 1 || position > std::ssize(*listData)) return nullptr;
    // The pointer leads into listData, so it must not be kept past the next loadListData.
    return &(*listData)[size_t(position - 1)];
}

std::vector<StoreGoods>* MysteryShopData::goodsOf(int32_t storeId) {
    return itemData ? itemData->find(storeId) : nullptr;
}

int MysteryShopData::getSelectContentIndex(int lines) {
    if (lines <= 0) return 0;
    // The index moves before it is used: from its initial 1, a store of three lines gives 2, 3, 1.
    // An index left high by a longer store also restarts at 1.
    if (++selectContentIndex > lines) selectContentIndex = 1;
    return selectContentIndex;
}

int MysteryShopData::getRandomIndex(int lines) {
    return lines <= 0 ? 0 : runtime().random.between(1, lines);
}

void MysteryShopData::tick() {
    if (localRestTime && *localRestTime > 0) --*localRestTime;
}

}  // namespace velmoran
