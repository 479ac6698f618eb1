/*
 * Sells whole stacks from the bag, tidies it and opens more cells. The item id in a sale names one
 * stack in the bag, not a kind of item. Costs and proceeds are worked out in full before the role
 * is changed.
 */
#include "protocol/bag.h"

#include "protocol/bag_prices.h"
#include "server/role/gains.h"
#include "server/role/records.h"

// Selling from the bag, tidying it up and opening its cells.
namespace velmoran::server {
namespace {

void sell(Call& call, const GAMEITEM_SellItemRequest& request) {
    const Item* item = findBy(roleOf(call).bag, request.itemId, &Item::id);
    if (!item) return call.refuse("没有这件物品");
    // Widened before multiplying, so a large stack does not overflow. It is computed ahead of the
    // change because removing the stack leaves the item pointer dangling.
    const int64_t copper = int64_t{item->row().price} * item->count;
    changeRole(call, [&](Role& role) {
        role.bag.remove_if([&](const Item& each) { return each.id == request.itemId; });
        role.copper += copper;
    });
}

/// Equipment first, then by quality, then by kind; stacks of a kind are filled up.
void tidy(std::list<Item>& items) {
    std::list<Item> merged;
    for (const Item& item : items) {
        // With a limit of 99, stacks of 60 and 70 become 99 and 31: the second gives 39 to the
        // first and stays with the rest. A stack that is used up entirely disappears, and its id
        // with it.
        const int32_t limit = item.row().stackLimit();
        int32_t left = item.count;
        for (Item& stack : merged) {
            if (stack.itemId != item.itemId || stack.count >= limit || left == 0) continue;
            const int32_t moved = std::min(left, limit - stack.count);
            stack.count += moved;
            left -= moved;
        }
        if (left > 0) merged.push_back(item), merged.back().count = left;
    }
    merged.sort([](const Item& a, const Item& b) {
        const ItemRow& first = a.row();
        const ItemRow& second = b.row();
        const auto key = [](const ItemRow& row, const Item& item) {
            // False sorts before true, which puts equipment in front. The item's own id comes
            // last, so equal stacks still have a fixed order.
            return std::tuple(row.type() != ITEM_TYPE_EQUIP, -row.quality, row.type(), row.id, item.id);
        };
        return key(first, a) < key(second, b);
    });
    items = std::move(merged);
}

// Only the bag is tidied; the bank is sent as it is.
void sort(Call& call, const USER_SortBagRequest& /*request*/) {
    Role& role = roleOf(call);
    tidy(role.bag);
    call.reply(USER_SortBagResponse{.bag = recordsOf(role.bag), .bank = recordsOf(role.bank)});
}

void openCells(Call& call, const USER_ExpandGoodsBagRequest& request) {
    const int16_t from = roleOf(call).bagSize;
    const int to = from + request.cells;
    // Tested as an int, before the narrowing to the stored size below.
    if (request.cells <= 0 || to > kBagCells) return call.refuse("背包已经不能再扩充了");
    Cost cost;
    // One request may cross kLastCopperBagCell: cells up to it add to the copper, later ones to
    // the premium, and both are paid together.
    for (int cell = from + 1; cell <= to; ++cell) {
        (cell <= kLastCopperBagCell ? cost.copper : cost.premium) += getPlayGirdCost(cell);
    }
    if (!payOrRefuse(call, cost)) return;
    Role& role = roleOf(call);
    role.bagSize = static_cast<int16_t>(to);
    call.reply(USER_ExpandGoodsBagResponse{.bagSize = role.bagSize, .openedNum = 0, .allNum = kBagCells});
}

}  // namespace

void addBag(Server& server) {
    server.on<GAMEITEM_SellItemRequest>(sell);
    server.on<USER_SortBagRequest>(sort);
    server.on<USER_ExpandGoodsBagRequest>(openCells);
}

}  // namespace velmoran::server
