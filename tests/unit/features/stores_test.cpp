/*
 * Checks that a shop fed with goods of ever new stores keeps a fixed number of stores, drops the
 * one loaded longest ago and counts a reload as new.
 */
#include <gmock/gmock.h>

#include "features/rewards/stores/mystery_shop_data.h"
#include "protocol/message.h"
#include "support/memory.h"

namespace velmoran {
namespace {

TEST(MysteryShopData, GoodsOfEverNewStoresKeepOnlyTheLatestStores) {
    // Each reply of goods for another store was kept for the whole run.
    STORE_BlocksResponse reply;
    for (int32_t good = 1; good <= 1'000; ++good) reply.goods.push_back({.item = {.name = "药草"}, .itemId = good});
    const Segment wire = createSegment(reply);

    MysteryShopData shop;
    shop.itemData.emplace();
    const long before = residentKb();
    for (int32_t store = 1; store <= 500; ++store) {
        STORE_BlocksResponse goods = decode<STORE_BlocksResponse>(wire).value();
        goods.storeId = store;
        shop.loadItemData(std::move(goods));
    }
    // Half a million goods pass through in all, so keeping every store would show here.
    EXPECT_LT(residentKb() - before, 100 * 1024 + kSanitizerSlackKb);
    EXPECT_EQ(shop.itemData->size(), MysteryShopData::kMostStores);
    ASSERT_NE(shop.goodsOf(500), nullptr);
    EXPECT_EQ(shop.goodsOf(500)->size(), 1'000u);
    // The first store beyond the bound: the one numbered one higher is the oldest still kept.
    EXPECT_EQ(shop.goodsOf(500 - MysteryShopData::kMostStores), nullptr);

    // A store seen again counts as the latest.
    STORE_BlocksResponse again = decode<STORE_BlocksResponse>(wire).value();
    // With a bound of three, stores 498 to 500 are held. Loading 498 again leaves 499 the oldest,
    // so 501 pushes out 499. A larger bound would push out an earlier store and need other numbers
    // here.
    again.storeId = 498;
    shop.loadItemData(std::move(again));
    shop.loadItemData({.storeId = 501});
    EXPECT_NE(shop.goodsOf(498), nullptr);
    EXPECT_EQ(shop.goodsOf(499), nullptr);
}

}  // namespace
}  // namespace velmoran
