#pragma once

#include "protocol/gain.h"
#include "server/role/role.h"

namespace velmoran::server {

/// The push that leads a client from one state of its role to another; without entries when it has nothing to say.
USER_GetItem gainPush(const Role& before, const Role& after);

}  // namespace velmoran::server
