/*
 * Sells a role the starter piece for one empty equipment slot and puts it on the unit in the same
 * call. All checks come before the payment, so a refused request costs nothing.
 */
#include "protocol/starter_gear.h"

#include <fmt/format.h>

#include "protocol/equipment.h"
#include "server/role/gains.h"
#include "server/role/records.h"

// The starter piece of a free slot, bought for copper and put on at once.
namespace velmoran::server {
namespace {

void buy(Call& call, const EQUIPMENT_BuyRequest& request) {
    Role& role = roleOf(call);
    const Unit* unit = role.findUnit(request.role);
    // The request counts parts from 0, the starter gear tables count slots from 1. The range check
    // on `slot` also guards the `part` index used below.
    const int slot = request.part + 1;
    if (!unit || slot < 1 || slot > kEquipSlots) return call.refuse("没有这个装备位");
    if (unit->equipment.at(static_cast<size_t>(request.part))) return call.refuse("这个装备位已有装备");
    if (starter_gear::itemFor(role.rowOf(*unit).job, slot) != request.itemId) return call.refuse("职业不符，无法装备");
    if (role.level < starter_gear::kLevel) return call.refuse(fmt::format("需要{}级才能装备", starter_gear::kLevel));
    if (!payOrRefuse(call, {.copper = starter_gear::priceOf(slot)})) return;

    // Role and unit are looked up again, so that nothing found before the payment is relied on
    // after it.
    Role& paid = roleOf(call);
    Unit& wearer = *paid.findUnit(request.role);
    Item& piece = wearer.equipment.at(static_cast<size_t>(request.part)).emplace(paid.makeItem(request.itemId));
    pushAttributes(call, wearer);
    call.reply(EQUIPMENT_BuyResponse{.item = recordOf(piece)});
}

}  // namespace

void addStarterGear(Server& server) {
    server.on<EQUIPMENT_BuyRequest>(buy);
}

}  // namespace velmoran::server
