#include <fmt/format.h>

#include "protocol/equipment.h"
#include "server/role/gains.h"

// Putting pieces on and taking them off. The client moves the piece itself on the reply, so the role is changed
// directly and its new attributes go ahead of the reply.
namespace velmoran::server {
namespace {

bool bagHasRoom(const Role& role) {
    return std::ssize(role.bag) < role.bagSize;
}

void putOn(Call& call, const EQUIPMENT_EquipRequest& request) {
    Role& role = roleOf(call);
    Unit* unit = role.findUnit(request.role);
    auto piece = std::ranges::find(role.bag, request.itemId, &Item::id);
    if (!unit || piece == role.bag.end()) return call.refuse("没有这件装备");
    const ItemRow& row = piece->row();
    if (row.type() != ITEM_TYPE_EQUIP || row.part != request.part) return call.refuse("这件物品不能装备在这里");
    if (!positionOf(row.jobs, role.rowOf(*unit).job)) return call.refuse("职业不符，无法装备");
    if (role.level < row.level) return call.refuse(fmt::format("需要{}级才能装备", row.level));

    std::optional<Item> replaced = std::exchange(unit->equipment.at(static_cast<size_t>(row.part)), *piece);
    role.bag.erase(piece);
    pushAttributes(call, *unit);
    call.reply(EQUIPMENT_EquipResponse{.itemId = request.itemId, .part = row.part, .role = request.role});
    // The client drops what the slot held, and hears of it again as a new item of the bag.
    if (replaced) changeRole(call, [&](Role& changed) { changed.bag.push_back(*replaced); });
}

void takeOff(Call& call, const EQUIPMENT_UnloadRequest& request) {
    Role& role = roleOf(call);
    Unit* unit = role.findUnit(request.role);
    if (!unit || request.part < 0 || request.part >= kEquipSlots) return call.refuse("没有这件装备");
    std::optional<Item>& slot = unit->equipment.at(static_cast<size_t>(request.part));
    if (!slot) return call.refuse("没有这件装备");
    if (!bagHasRoom(role)) return call.refuse(kBagFull);
    role.bag.push_back(*std::exchange(slot, std::nullopt));
    pushAttributes(call, *unit);
    call.reply(EQUIPMENT_UnloadResponse{.role = request.role, .part = request.part});
}

}  // namespace

void addWearing(Server& server) {
    server.on<EQUIPMENT_EquipRequest>(putOn);
    server.on<EQUIPMENT_UnloadRequest>(takeOff);
}

}  // namespace velmoran::server
