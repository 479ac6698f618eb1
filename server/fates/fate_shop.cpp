#include "server/fates/fate_palace.h"
#include "server/role/gains.h"
#include "server/role/records.h"

// The fate shop, which exchanges fates for fragments or essence.

namespace velmoran::server {
namespace {

/// A fate is priced in fragments when its row names some, else in essence.
Cost priceOf(const FateRow& row) {
    return row.fragments > 0 ? Cost{.fragments = row.fragments} : Cost{.essence = row.essence};
}

bool onSale(const FateRow& row) {
    return row.fragments > 0 || row.essence > 0;
}

void list(Call& call, const HUNT_SHOP_List_Request& /*request*/) {
    HUNT_SHOP_List_Response reply;
    for (const FateRow& row : gameData().fates) {
        if (!onSale(row)) continue;
        Fate record = showFate(row.id);
        record.count = row.essence;
        reply.fates.push_back(record);
    }
    call.reply(reply);
}

void buy(Call& call, const HUNT_SHOP_BuyRequest& request) {
    const FateRow* row = gameData().fates.find(request.baseId);
    if (!row || !onSale(*row)) return call.refuse("商店里没有这件仙器");
    if (std::ssize(roleOf(call).fateBag) >= roleOf(call).fateBagSize) {
        return call.refuse("仙器背包已满，快去整理一下吧~");
    }
    if (!payOrRefuse(call, priceOf(*row))) return;
    Role& role = roleOf(call);
    role.fateBag.push_back(role.makeFate(row->id));
    call.reply(HUNT_SHOP_BuyResponse{.result = 0, .message = "兑换成功"});
    syncFateBag(call);
}

}  // namespace

void addFateShop(Server& server) {
    server.on<HUNT_SHOP_List_Request>(list);
    server.on<HUNT_SHOP_BuyRequest>(buy);
}

}  // namespace velmoran::server
