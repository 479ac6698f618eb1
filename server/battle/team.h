#pragma once

#include <span>

#include "protocol/battle.h"
#include "server/role/role.h"

namespace velmoran::server {

// What a buff raises, or a debuff lowers.
constexpr BuffId kBuffAttack = 1;
constexpr BuffId kBuffDefence = 2;
constexpr BuffId kBuffCritical = 3;

/// A row of data/skills.json, found by the name that a fighter's row gives.
struct SkillRow {
    std::string name;
    int32_t look = 0;  // the client's row of effects
    AttackBound bound = ATTACK_BOUND_SINGLE;
    int32_t power = 0;  // per cent
    bool heals = false;
    bool ranged = false;
    int32_t stun = 0;  // per cent
    BuffId boosts = 0;
    bool rallies = false;  // the whole side shares the boost
    BuffId weakens = 0;

    SAVED_FIELDS(name, look, bound, power, heals, ranged, stun, boosts, rallies, weakens)
};

const std::vector<SkillRow>& skills();

struct Fighter {
    /// Its slot, its looks, and the hit points and rage with which it starts.
    FormationUnit unit;
    bool isMage = false;
    Attributes attributes;
    SkillRow skill;
};

/// One side of a fight, in slot order.
using Team = std::vector<Fighter>;

/// Those who stand in the formation of a player or a bot.
Team teamOf(const Role& role);
/// The chosen members instead, as many as a formation holds; ids that are not in the team are passed over.
Team teamOf(const Role& role, std::span<const RoleId> chosen);
/// Monsters, or companions met as foes, the leader first. `strength` scales their hit points, attack and defence.
Team enemyTeam(std::span<const int32_t> enemies, int32_t level, double strength = 1);

}  // namespace velmoran::server
