/*
 * Replaces a role's whole formation with the one that a client sends as two parallel lists, slot
 * numbers and their occupants. `fault` checks the entire request before `modify` writes anything,
 * so a refused one leaves the old formation standing. The reply then lists all slots in order,
 * with those above the role's level shown as locked.
 */
#include <algorithm>
#include <set>

#include "protocol/team.h"
#include "server/role/gains.h"

// The formation that later fights use.
namespace velmoran::server {
namespace {

/// Why a formation cannot stand, or nothing when it can.
std::optional<std::string> fault(const Role& role, const USER_FormationModifyRequest& request) {
    if (request.slotNumbers.size() != request.values.size()) return "阵型有误";
    if (std::ssize(request.values) > kLargestFormation) return "最多五人出战";
    if (std::ranges::count(request.values, kSlotPlayer) != 1) return "主角必须上阵";
    std::set<int32_t> slots;
    std::set<int32_t> members;
    for (size_t i = 0; i < request.values.size(); ++i) {
        const int32_t slot = request.slotNumbers[i];
        const int32_t value = request.values[i];
        // Slots count from 1. The range must be checked before the next line uses slot - 1 as an
        // index, and a failed insert means that the slot was named twice.
        if (slot < 1 || slot > kFormationSlots || !slots.insert(slot).second) return "阵型有误";
        if (role.level < kSlotOpeningLevels[static_cast<size_t>(slot - 1)]) return "该阵位尚未开启";
        if (value != kSlotPlayer && (value <= 0 || !role.findUnit(value))) return "队伍中没有这位伙伴";
        if (!members.insert(value).second) return "阵型有误";
    }
    return std::nullopt;
}

void modify(Call& call, const USER_FormationModifyRequest& request) {
    Role& role = roleOf(call);
    if (const auto why = fault(role, request)) return call.refuse(*why);
    // Slots that the request leaves out end up empty.
    role.formation.fill(kSlotEmpty);
    for (size_t i = 0; i < request.values.size(); ++i) {
        role.formation.at(static_cast<size_t>(request.slotNumbers[i] - 1)) = request.values[i];
    }
    USER_FormationPutResponse reply;
    for (int slot = 0; slot < kFormationSlots; ++slot) {
        const bool locked = role.level < kSlotOpeningLevels[static_cast<size_t>(slot)];
        reply.slots.push_back(locked ? kSlotLocked : role.formation[static_cast<size_t>(slot)]);
    }
    call.reply(reply);
}

}  // namespace

void addFormation(Server& server) {
    server.on<USER_FormationModifyRequest>(modify);
}

}  // namespace velmoran::server
