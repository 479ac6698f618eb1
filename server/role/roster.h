#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/role/role.h"
#include "server/server.h"

// Who plays here: the accounts' roles and the bots. A lookup gives null for nobody.

namespace velmoran::server {

/// An account has one role on each game server.
struct Seat {
    int32_t accountId = 0;
    int32_t serverId = 0;
};

/// What the player chooses for a new role. The caller has checked it.
struct RoleChoice {
    std::string name;
    int32_t job = 1;  // 1 to 3
    int8_t sex = kMale;
};

/// Makes and saves a newcomer, or a veteran on a server that was started for them.
Role& createRole(Server& server, Seat seat, const RoleChoice& choice);
/// Saves a ready-made role under a new id.
Role& enrol(Server& server, Seat seat, Role role);

Role* findRoleAt(Server& server, Seat seat);
/// A player or a bot.
const Role* findAnyRole(Server& server, int32_t roleId);
const Role* findRoleNamed(Server& server, std::string_view name);
/// Why a name cannot be a role's for what it holds: a blank, a control character, one of the marks that the game's
/// texts use as separators and markup, or nothing visible at all. Nothing when it can. A new role and a rename go by
/// the same rule.
std::optional<std::string> forbiddenInName(std::string_view name);

/// The strongest first. They never change.
const std::vector<Role>& bots();
bool isBot(int32_t roleId);
/// A bot is always about; a player while connected.
bool isOnline(const Server& server, int32_t roleId);

}  // namespace velmoran::server
