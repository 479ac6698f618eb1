#pragma once

#include "server/role/role.h"
#include "server/server.h"

namespace velmoran::server {

/// A role's share of won challenges, in percent, as the arena shows it.
int32_t arenaWinRate(Call& call, const Role& role);

}  // namespace velmoran::server
