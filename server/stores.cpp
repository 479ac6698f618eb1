/*
 * Serves the store window from a data table and a saved record of stock and score. Each request
 * reaches a store's stock through stockOf, which draws the goods anew once their period is over,
 * so that listing, showing and buying agree on what is on offer. The table's rows are never
 * written; whatever changes lies in StoreRecord. A purchase checks the offer, the stock, the VIP
 * level and the room before it takes payment, and counts the sale last.
 */
#include <algorithm>

#include <fmt/format.h>

#include "protocol/store.h"
#include "server/calendar.h"
#include "server/role/gains.h"
#include "server/role/records.h"

// The stores window's three stores: the mystery store draws its goods anew every few hours or for premium currency,
// which also earns store score; the VIP store sells to VIP levels; the score store sells for that score. Each good
// has its stock until the next drawing or the next day.
namespace velmoran::server {
namespace {

// One good as the data lists it. `orig` only goes to the client, while `price` is what buy
// charges. In a score store `money` plays no part in the payment, as the price comes off the
// score.
struct GoodsRow {
    int32_t id = 0;
    std::optional<ItemCount> item;
    std::optional<int32_t> fate;
    int8_t money = StoreGoods::Copper;
    int32_t orig = 0;
    int32_t price = 0;
    // With kNoVip anyone may buy; another value is the lowest VIP level that may.
    int8_t vip = StoreGoods::kNoVip;
    int32_t stock = 1;
    std::string special;

    // Item and fate don't exclude each other: a row with both grants both, though showGoods then
    // sends only the item.
    Prize prize() const {
        Prize prize;
        if (item) prize.items.push_back(*item);
        if (fate) prize.fates.push_back(*fate);
        return prize;
    }

    SAVED_FIELDS(id, item, fate, money, orig, price, vip, stock, special)
};

// `type` picks the rules: a MYSTERY_SHOP changes its goods by the hours and can be refreshed for
// payment, a SCORE_SHOP charges the score, and every other type charges copper or premium
// currency.
struct StoreRow {
    int32_t id = 0;
    int32_t type = StoreEntry::MYSTERY_SHOP;
    std::string name;
    std::string icon;
    std::string mark;
    std::optional<int32_t> badge;  // none: the unsold goods
    int8_t model = StoreEntry::InTurn;
    int32_t gap = 0;
    std::vector<std::string> lines;
    int32_t shown = 0;  // goods drawn from the list; 0 for all
    std::vector<GoodsRow> goods;

    SAVED_FIELDS(id, type, name, icon, mark, badge, model, gap, lines, shown, goods)
};

// refreshHours is a divisor in periodOf and sendGoods, so the data must keep it above zero.
struct StoreTable {
    int32_t refreshHours = 6;
    int32_t refreshPrice = 20;
    int32_t refreshScore = 20;
    std::vector<StoreRow> stores;

    SAVED_FIELDS(refreshHours, refreshPrice, refreshScore, stores)
};

// Loaded at the first call and kept from then on, so pointers to its rows stay valid between
// calls.
const StoreTable& table() {
    static const StoreTable rows = loadData<StoreTable>("stores");
    return rows;
}

/// A store's goods since its last drawing or the day's start, and what of them has been sold.
struct StoreStock {
    // Matches no period counted up from zero, so a new record gets its first drawing in stockOf.
    int32_t period = -1;
    // Ids of goods; one that the table no longer has is skipped when the goods are shown or
    // counted.
    std::vector<int32_t> drawn;
    std::map<int32_t, int32_t> sold;  // by good

    SAVED_FIELDS(period, drawn, sold)
};

// One score for all stores: paid refreshes add to it and the score store takes from it.
struct StoreRecord {
    static constexpr auto section = "stores";
    int32_t score = 0;
    std::map<int32_t, StoreStock> stores;  // by store

    SAVED_FIELDS(score, stores)
};

/// The mystery store's drawings follow each other every few hours; the others' stock lasts the day.
int32_t periodOf(Call& call, const StoreRow& store) {
    if (store.type != StoreEntry::MYSTERY_SHOP) return dayNumber(call.server.clock);
    // With 6 hours the periods begin at 00:00, 06:00, 12:00 and 18:00 local time: 13:30 is 48600
    // seconds into its day, and 48600 / 21600 gives the third period, number 2.
    return int32_t(localSeconds(call.server.clock) / (table().refreshHours * kSecondsPerHour));
}

// Clears the sold counts along with the goods, so a good that was sold out can be bought again.
// The period is left to the caller.
void draw(Call& call, const StoreRow& store, StoreStock& stock) {
    stock.drawn.clear();
    stock.sold.clear();
    for (const GoodsRow& goods : store.goods) stock.drawn.push_back(goods.id);
    // Shuffling and then cutting picks goods without repeats: 10 listed with `shown` 4 leaves 4
    // different ones. A `shown` of 0, or one that reaches the list's length, keeps the whole list
    // unshuffled.
    if (store.shown > 0 && store.shown < std::ssize(stock.drawn)) {
        call.server.random.shuffle(stock.drawn);
        stock.drawn.resize(size_t(store.shown));
        // The drawn goods keep the list's order.
        std::ranges::sort(stock.drawn);
    }
}

// The entry is created at first use. Since the period is stored with the drawing, goods change
// once a period, at whichever request comes first, and no timer is needed.
StoreStock& stockOf(Call& call, const StoreRow& store) {
    StoreStock& stock = call.state<StoreRecord>().stores[store.id];
    const int32_t period = periodOf(call, store);
    if (stock.period != period) {
        stock.period = period;
        draw(call, store, stock);
    }
    return stock;
}

// A good without a sold entry still has its full stock; a stock of 3 with 1 sold leaves 2.
int32_t leftOf(const StoreStock& stock, const GoodsRow& goods) {
    const auto sold = stock.sold.find(goods.id);
    return goods.stock - (sold == stock.sold.end() ? 0 : sold->second);
}

StoreGoods showGoods(const StoreStock& stock, const GoodsRow& goods) {
    // isBought is 1 while the good can still be bought and 0 once it is sold out.
    StoreGoods shown{.moneyType = goods.money,
                     .origCost = goods.orig,
                     .currCost = goods.price,
                     .isBought = int8_t(leftOf(stock, goods) > 0 ? 1 : 0),
                     .specialPic = goods.special,
                     .itemId = goods.id,
                     .vipLevel = goods.vip};
    if (goods.item) {
        shown.item = showItem(*goods.item);
        if (goods.item->count > 1) shown.count = goods.item->count;
    } else if (goods.fate) {
        shown.type = PrizeKind::Fate;
        shown.fate = showFate(*goods.fate);
    }
    return shown;
}

void sendGoods(Call& call, const StoreRow& store) {
    const StoreStock& stock = stockOf(call, store);
    STORE_BlocksResponse reply{.storeId = store.id, .allScore = call.state<StoreRecord>().score};
    for (const int32_t id : stock.drawn) {
        if (const GoodsRow* goods = findBy(store.goods, id, &GoodsRow::id))
            reply.goods.push_back(showGoods(stock, *goods));
    }
    if (store.type == StoreEntry::MYSTERY_SHOP) {
        const int64_t length = table().refreshHours * kSecondsPerHour;
        const int64_t local = localSeconds(call.server.clock);
        // The first multiple of the length after now: at 13:30 with 6 hours, (2 + 1) * 21600 =
        // 64800, which is 18:00. Exactly on a boundary it gives the following one, in step with
        // periodOf.
        const int64_t next = (local / length + 1) * length;
        // In milliseconds, less those already gone of the current second.
        reply.restTime = (next - local) * 1000 - call.server.clock.nowMs() % 1000;
        // The remainder by the day shows midnight as 00:00 and not as 24:00.
        reply.nextTime = fmt::format("{:02}:00", next % kSecondsPerDay / kSecondsPerHour);
        reply.nextCost = table().refreshPrice;
    }
    call.reply(reply);
}

StoreEntry entryOf(Call& call, const StoreRow& store) {
    const StoreStock& stock = stockOf(call, store);
    // Counts goods, not pieces: one with 3 left adds 1. The sum is sent only when the table sets
    // no badge.
    int32_t unsold = 0;
    for (const int32_t id : stock.drawn) {
        const GoodsRow* goods = findBy(store.goods, id, &GoodsRow::id);
        unsold += goods && leftOf(stock, *goods) > 0 ? 1 : 0;
    }
    return {.id = store.id,
            .type = store.type,
            .storeIcon = store.icon,
            .model = store.model,
            .gapTime = store.gap,
            .contentLength = int32_t(store.lines.size()),
            .contents = store.lines,
            .hasNew = store.mark,
            .num = store.badge.value_or(unsold),
            .name = store.name};
}

void open(Call& call, const STORE_FrameOpenRequest&) {
    STORE_FrameOpenResponse list{.scoreStoreState = 1};
    for (const StoreRow& store : table().stores) list.stores.push_back(entryOf(call, store));
    call.reply(list);
    // The first store's goods follow the list unasked, so the window has something to show at
    // once.
    if (!table().stores.empty()) sendGoods(call, table().stores.front());
}

void showStore(Call& call, const STORE_BlocksRequest& request) {
    const StoreRow* store = findBy(table().stores, request.storeId, &StoreRow::id);
    if (!store) return call.refuse("商店已关闭");
    if (request.mode == STORE_BlocksRequest::PaidRefresh) {
        if (store->type != StoreEntry::MYSTERY_SHOP) return call.refuse("这家商店不能刷新");
        // Payment comes first, so that a role that can't pay keeps its goods and gains no score.
        if (!payOrRefuse(call, {.premium = table().refreshPrice})) return;
        call.state<StoreRecord>().score += table().refreshScore;
        // stockOf brings the period up to date, and draw leaves it alone. The paid goods therefore
        // last until the next timed drawing, not for a full interval.
        draw(call, *store, stockOf(call, *store));
    }
    sendGoods(call, *store);
}

void buy(Call& call, const STORE_BuyRequest& request) {
    const StoreRow* store = findBy(table().stores, request.storeId, &StoreRow::id);
    if (!store) return call.refuse("商店已关闭");
    StoreStock& stock = stockOf(call, *store);
    const GoodsRow* goods = findBy(store->goods, request.goodsId, &GoodsRow::id);
    // The client may still show an earlier drawing, so being in the table is not enough: the good
    // must be in the present one.
    if (!goods || std::ranges::find(stock.drawn, goods->id) == stock.drawn.end()) {
        return call.refuse("商品已下架，请刷新后再试");
    }
    if (leftOf(stock, *goods) <= 0) return call.refuse("该商品已售罄");
    if (goods->vip != StoreGoods::kNoVip && roleOf(call).vipLevel() < goods->vip) return call.refuse("VIP等级不足");
    const Prize prize = goods->prize();
    if (!roomOrRefuse(call, prize)) return;
    // A reference, so the answer below carries the score after the price has come off.
    int32_t& score = call.state<StoreRecord>().score;
    if (store->type == StoreEntry::SCORE_SHOP) {
        if (score < goods->price) return call.refuse("积分不足");
        score -= goods->price;
        grant(call, prize);
    } else {
        const bool copper = goods->money == StoreGoods::Copper;
        const Cost cost = copper ? Cost{.copper = goods->price} : Cost{.premium = goods->price};
        // The prize goes along with the cost here, so this branch has no grant of its own.
        if (!payOrRefuse(call, cost, prize)) return;
    }
    // Counted only once the payment has gone through. The answer then includes this sale: the last
    // piece gives `left` 0.
    ++stock.sold[goods->id];
    call.reply(STORE_BuyResponse{.left = int8_t(leftOf(stock, *goods) > 0 ? 1 : 0), .score = score});
}

}  // namespace

void addStores(Server& server) {
    server.on<STORE_FrameOpenRequest>(open);
    server.on<STORE_BlocksRequest>(showStore);
    server.on<STORE_BuyRequest>(buy);
}

}  // namespace velmoran::server
