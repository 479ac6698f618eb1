/*
 * Raises one beast of one team member by a single level per request, once the member, the beast
 * number, the level cap, the role's level and the price have all passed.
 */
#include "protocol/deity_beast.h"
#include "server/role/gains.h"

// The divine beasts of each member of the team, raised with beast souls and copper.
namespace velmoran::server {
namespace {

void levelUp(Call& call, const USER_NumenLevelUpRequest& request) {
    Role& role = roleOf(call);
    const Unit* unit = role.findUnit(request.role);
    if (!unit) return call.refuse("队伍中没有这位伙伴");
    if (request.beast < 1 || request.beast > std::ssize(unit->beastLevels)) return call.refuse("没有这只神兽");
    const auto beast = static_cast<size_t>(request.beast - 1);
    const auto& rows = gameData().beastLevels;
    const int level = unit->beastLevels[beast];
    if (level >= std::ssize(rows)) return call.refuse("神兽已达最高等级");
    // The row is picked by the current level, so a beast at level 0 pays by rows[0] to reach level
    // 1, and the table's size is the level cap.
    const BeastLevelRow& next = rows[static_cast<size_t>(level)];
    if (role.level < next.playerLevel) return call.refuse("角色等级不足");
    if (!payOrRefuse(call, {.copper = next.copper, .beastSouls = next.souls})) return;
    changeRole(call, [&](Role& changed) { ++changed.findUnit(request.role)->beastLevels[beast]; });
    call.reply(USER_NumenLevelUpResponse{});
}

}  // namespace

void addBeasts(Server& server) {
    server.on<USER_NumenLevelUpRequest>(levelUp);
}

}  // namespace velmoran::server
