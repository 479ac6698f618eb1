/*
 * Handles two requests about teams: one moves a companion from the role's team to its
 * `FormerCompanions` state, the other describes the team of any role that can be found, with the
 * spirit nodes of each unit.
 */
#include "protocol/team.h"

#include <fmt/format.h>

#include "server/growth/former_companions.h"
#include "server/growth/spirit_nodes.h"
#include "server/role/gains.h"
#include "server/role/records.h"
#include "server/role/roster.h"

// Companions who leave the team, and the look at another player's team, bots included.
namespace velmoran::server {
namespace {

void leave(Call& call, const USER_CompanionLeaveRequest& request) {
    Role& role = roleOf(call);
    // The player's own unit counts as not found, so it can't be sent away.
    const Unit* unit = request.petId == kPlayerRole ? nullptr : role.findUnit(request.petId);
    if (!unit) return call.reply(USER_CompanionLeaveResponse{.petId = -1, .message = "队伍中没有这位伙伴"});
    // The name and the unit are copied first, because `remove_if` destroys the element that `unit`
    // points to.
    const std::string name = role.rowOf(*unit).name;
    call.state<FormerCompanions>().units.push_back(*unit);
    role.team.remove_if([&](const Unit& each) { return each.id == request.petId; });
    // Positions count from 1, hence the `- 1`. The formation goes out only if the companion stood
    // in it, and before the reply about the leaving.
    if (const auto slot = positionOf(role.formation, request.petId)) {
        role.formation.at(static_cast<size_t>(*slot - 1)) = kSlotEmpty;
        call.reply(USER_FormationPutResponse{.slots = {role.formation.begin(), role.formation.end()}});
    }
    call.reply(USER_CompanionLeaveResponse{.petId = request.petId, .message = fmt::format("{}已离队", name)});
}

void look(Call& call, const USER_LookPlayerInfoRequest& request) {
    const Role* other = findAnyRole(call.server, request.playerId);
    if (!other) return call.refuse("找不到这位玩家");
    USER_LookPlayerInfoResponse reply;
    for (const Unit& unit : other->team) {
        reply.team.push_back(recordOf(*other, unit));
        // Each unit adds one entry to both lists, so equal indexes belong to the same unit.
        reply.refining.push_back(refiningRecord(call.server, *other, unit));
    }
    call.reply(reply);
}

}  // namespace

void addTeam(Server& server) {
    server.on<USER_CompanionLeaveRequest>(leave);
    server.on<USER_LookPlayerInfoRequest>(look);
}

}  // namespace velmoran::server
