#pragma once

#include "protocol/player_login.h"

namespace velmoran::server {

/// Fills in the parts of the login reply that are the same for every role.
void writeTables(USER_PlayerLoginResponse& reply);

}  // namespace velmoran::server
