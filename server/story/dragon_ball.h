#pragma once

#include <cstdint>

#include "server/server.h"

namespace velmoran::server {

/// Lets the role's kettle fill with what that many minutes away bring, up to what it holds, and tells the client.
void restOffline(Call& call, int32_t minutes);

}  // namespace velmoran::server
