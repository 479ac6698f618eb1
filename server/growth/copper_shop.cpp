/*
 * Answers two requests from one table of goods: one lists the table, the other sells from it. The
 * table is loaded once, on first use, and a purchase names its good by its index there, so buying
 * relies on the order in which the list was sent. A purchase checks for room before any copper is
 * taken.
 */
#include "protocol/shop.h"
#include "server/role/gains.h"
#include "server/role/ledger.h"
#include "server/role/records.h"

// The character window's shop, which sells items for copper.
namespace velmoran::server {
namespace {

struct Goods {
    int32_t id = 0;
    int32_t count = 1;
    int32_t price = 0;  // copper

    SAVED_FIELDS(id, count, price)
};

struct ShopFile {
    std::vector<Goods> goods;

    SAVED_FIELDS(goods)
};

const std::vector<Goods>& goods() {
    static const ShopFile file = loadData<ShopFile>("shop");
    return file.goods;
}

/// A good is a store offer: its template goes as a price in copper.
ItemRecord recordOf(const Goods& good) {
    ItemRecord record = showItem({good.id, good.count});
    record.itemId = kStoreOffer;
    record.price = good.price;
    record.prices = {{.type = STOREITEM_PRIZE_MONEY, .count = good.price}};
    return record;
}

void list(Call& call, const SHOP_ListRequest& request) {
    if (request.shopId != kCopperShop) return call.refuse("商店暂未开放");
    SHOP_ListResponse reply;
    for (const Goods& good : goods()) reply.goods.push_back(recordOf(good));
    call.reply(reply);
}

void buy(Call& call, const SHOP_BuyRequest& request) {
    if (request.shopId != kCopperShop || request.position < 0 || request.position >= std::ssize(goods()) ||
        request.count < 1) {
        return call.refuse("没有这件商品");
    }
    const Goods& good = goods()[static_cast<size_t>(request.position)];
    // Each unit asked for is a whole bundle: a good of count 5 at price 200, asked for 3 times,
    // gives 15 items for 600 copper.
    const Prize bought{.items = {{good.id, good.count * request.count}}};
    if (!roomOrRefuse(call, bought)) return;
    if (!payOrRefuse(call, {.copper = int64_t{good.price} * request.count}, bought)) return;
    call.reply(SHOP_BuyResponse{.message = "购买成功"});
}

}  // namespace

void addCopperShop(Server& server) {
    server.on<SHOP_ListRequest>(list);
    server.on<SHOP_BuyRequest>(buy);
}

}  // namespace velmoran::server
