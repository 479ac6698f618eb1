/*
 * Opens boxes, gift packs and money bags from the role's bag. Each handler finds the item by its
 * id and type, and then open trades one of it for the contents listed in its row. A box can also
 * be shown first, which spends nothing.
 */
#include "protocol/bag.h"
#include "server/role/gains.h"
#include "server/role/ledger.h"
#include "server/role/records.h"

// What is opened from the bag: boxes in two steps, gift packs and money bags.
namespace velmoran::server {
namespace {

/// Null when the bag holds no such item of that kind.
const Item* usable(Call& call, int32_t instanceId, ItemType type) {
    // The type must match as well as the id, so a gift pack cannot pass as a box and slip by its
    // level check.
    const Item* item = findBy(roleOf(call).bag, instanceId, &Item::id);
    return item && item->row().type() == type ? item : nullptr;
}

/// Spends one of the item for its contents.
bool open(Call& call, const Item& item) {
    const Prize& contents = item.row().contents;
    // Room is checked first, so a full bag does not cost the item. On false the refusal has
    // already gone out, and callers send nothing more.
    return roomOrRefuse(call, contents) && payOrRefuse(call, {.items = {{item.itemId, 1}}}, contents);
}

void showBox(Call& call, const GAMEITEM_UseAwardInfoRequest& request) {
    const Item* box = usable(call, request.itemId, ITEM_TYPE_BOX);
    if (!box) return call.refuse("没有这个宝箱");
    GAMEITEM_UseAwardInfoResponse reply;
    // The contents come from the item's row, so what is shown is what opening grants.
    for (ItemRecord& award : showItems(box->row().contents)) reply.awards.push_back({std::move(award)});
    call.reply(reply);
}

void openBox(Call& call, const GAMEITEM_TurnOverBoxAwardRequest& request) {
    const Item* box = usable(call, request.itemId, ITEM_TYPE_BOX);
    if (!box) return call.refuse("没有这个宝箱");
    if (open(call, *box)) call.reply(GAMEITEM_TurnOverBoxAwardReponse{});
}

void openGift(Call& call, const GAMEITEM_GiftPacksRequest& request) {
    const Item* gift = usable(call, request.itemId, ITEM_TYPE_PRESENT_BAG);
    if (!gift) return call.refuse("没有这个礼包");
    // The level is the gift's own requirement; boxes and purses have no such check here.
    if (roleOf(call).level < gift->row().level) return call.refuse("等级不足，无法使用");
    if (open(call, *gift)) call.reply(GAMEITEM_GiftPacksResponse{});
}

void openPurse(Call& call, const USER_AccChargeBoxRequest& request) {
    const Item* purse = usable(call, request.itemId, ITEM_TYPE_MONEY_BAG);
    if (!purse) return call.refuse("没有这个钱袋");
    // Read before opening, because spending the last purse may remove the item that the pointer
    // leads to.
    const auto copper = static_cast<int32_t>(purse->row().contents.copper);
    if (open(call, *purse)) call.reply(USER_AccChargeBoxResponse{.amount = copper});
}

}  // namespace

void addBoxes(Server& server) {
    server.on<GAMEITEM_UseAwardInfoRequest>(showBox);
    server.on<GAMEITEM_TurnOverBoxAwardRequest>(openBox);
    server.on<GAMEITEM_GiftPacksRequest>(openGift);
    server.on<USER_AccChargeBoxRequest>(openPurse);
}

}  // namespace velmoran::server
