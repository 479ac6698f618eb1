#pragma once

#include "protocol/player_login.h"
#include "server/role/role.h"

namespace velmoran::server {

/// The first fight of that type that the role has not won; the last one when it has won them all.
PackedProgress nextFight(const Role& role, StageType type);
/// Whether the role has won a fight of any type.
bool hasWon(const Role& role, PackedProgress fight);
/// The next fight and the passed stages, as messages carry them.
StageState stageState(const Role& role, StageType type);

}  // namespace velmoran::server
