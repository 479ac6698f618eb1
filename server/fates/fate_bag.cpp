/*
 * Moves fates between the role's bag and the slots of its units, and sorts, merges and makes room
 * in the bag. A fate is in one place at a time: each move copies it to the new place and then
 * erases the old entry. Wearing or taking off also pushes the unit's new attributes. Handlers that
 * alter the bag's fates send the whole bag last, after their own reply.
 */
#include <algorithm>

#include "server/fates/fate_palace.h"
#include "server/role/gains.h"
#include "server/role/privileges.h"
#include "server/role/records.h"

// The fate bag: wearing fates, sorting, merging two, and opening cells.

namespace velmoran::server {
namespace {

// Level 25 opens slots 1 and 2, up to kFateSlots at most.
constexpr int kLevelsASlot = 10;
constexpr int16_t kBagCells = 25;

// Compares the kinds of attribute only; their values play no part.
bool sharesAttribute(const OwnedFate& a, const OwnedFate& b) {
    for (const AttrValue& attr : a.row().attributes.list()) {
        for (const AttrValue& other : b.row().attributes.list()) {
            if (attr.id == other.id) return true;
        }
    }
    return false;
}

// Gives the end of the bag when the fate is not there, so callers compare before they use it.
std::list<OwnedFate>::iterator inBag(Role& role, int32_t fateId) {
    return std::ranges::find(role.fateBag, fateId, &OwnedFate::id);
}

void hangUp(Call& call, const HUNTFATE_HungUpRequest& request) {
    Role& role = roleOf(call);
    Unit* unit = role.findUnit(request.roleId);
    const auto fate = inBag(role, request.fateId);
    if (!unit || fate == role.fateBag.end()) return call.refuse("没有这件仙器");
    // A companion that trails the team opens its slots by its own level.
    const bool open = request.slot >= 1 && request.slot <= std::min(kFateSlots, role.levelOf(*unit) / kLevelsASlot);
    if (!open || unit->fates.contains(request.slot)) return call.reply(HUNTFATE_HungUpResponse{.result = -2});
    // No two fates on one unit may share an attribute. Other units are not looked at.
    for (const auto& [slot, worn] : unit->fates) {
        if (sharesAttribute(worn, *fate)) return call.reply(HUNTFATE_HungUpResponse{.result = -1});
    }
    // Copied before the erase, which destroys the entry that the iterator points to.
    unit->fates[request.slot] = *fate;
    role.fateBag.erase(fate);
    pushAttributes(call, *unit);
    call.reply(HUNTFATE_HungUpResponse{});
    syncFateBag(call);
}

void hangDown(Call& call, const HUNTFATE_HungDownRequest& request) {
    Role& role = roleOf(call);
    Unit* unit = role.findUnit(request.roleId);
    if (!unit) return call.refuse("没有这个角色");
    const auto worn = unit->fates.find(request.slot);
    // Slot and fate must both match, so a request based on an outdated view takes nothing off.
    if (worn == unit->fates.end() || worn->second.id != request.fateId) return call.refuse("这里没有这件仙器");
    if (std::ssize(role.fateBag) >= role.fateBagSize) {
        return call.reply(HUNTFATE_HungDownResponse{HUNTFATE_HungDownResponse::kBagFull});
    }
    role.fateBag.push_back(worn->second);
    unit->fates.erase(worn);
    pushAttributes(call, *unit);
    call.reply(HUNTFATE_HungDownResponse{});
    syncFateBag(call);
}

/// The best first: by quality, then level, then kind.
void sort(Call& call, const HUNTFATE_ZhengliRequest& /*request*/) {
    // Quality, level and experience are negated to put the highest first: quality 4 becomes -4 and
    // comes before -3. The kind stays ascending, and full ties keep their order because a list
    // sort is stable.
    roleOf(call).fateBag.sort([](const OwnedFate& a, const OwnedFate& b) {
        return std::tuple(-a.row().quality, -a.level, -a.exp, a.baseId) <
               std::tuple(-b.row().quality, -b.level, -b.exp, b.baseId);
    });
    syncFateBag(call);
}

void devourOne(Call& call, const HUNTFATE_DevourOneRequest& request) {
    Role& role = roleOf(call);
    const auto fate = inBag(role, request.fateId);
    const auto food = inBag(role, request.foodId);
    // A fate cannot eat itself; absorb would add its own worth and the erase would then remove it.
    if (fate == role.fateBag.end() || food == role.fateBag.end() || fate == food) {
        return call.refuse("这两件仙器无法炼化");
    }
    absorb(*fate, *food);
    role.fateBag.erase(food);
    call.reply(HUNTFATE_DevourOneResponse{recordOf(*fate)});
    syncFateBag(call);
}

void unfold(Call& call, const HUNTFATE_UnfoldBagRequest& request) {
    Role& role = roleOf(call);
    // The smaller of the bag's full size and what the VIP level allows.
    const int32_t limit = std::min<int32_t>(kBagCells, vipCounter(role, VIP_ID_FATEBAG_SIZE).payCount);
    const int32_t wanted = role.fateBagSize + request.cells;
    if (request.cells <= 0 || wanted > limit) return call.refuse("VIP等级不足，无法开启更多格子");
    int64_t cost = 0;
    // Each cell has its own price by its number: going from 10 cells to 12 costs the prices of
    // cells 11 and 12.
    for (int32_t cell = role.fateBagSize + 1; cell <= wanted; ++cell) cost += vipPrice(VIP_ID_FATEBAG_SIZE, cell);
    if (!payOrRefuse(call, {.premium = cost})) return;
    changeRole(call, [&](Role& changed) {
        changed.fateBagSize = int16_t(wanted);
        // Called with the larger size already set, so the new cells count as room.
        deliverWaiting(changed);
    });
    // The narrowing is harmless, since wanted is at most 25 here.
    call.reply(HUNTFATE_UnfoldBagResponse{int8_t(wanted)});
}

}  // namespace

void addFateBag(Server& server) {
    server.on<HUNTFATE_HungUpRequest>(hangUp);
    server.on<HUNTFATE_HungDownRequest>(hangDown);
    server.on<HUNTFATE_ZhengliRequest>(sort);
    server.on<HUNTFATE_DevourOneRequest>(devourOne);
    server.on<HUNTFATE_UnfoldBagRequest>(unfold);
}

}  // namespace velmoran::server
