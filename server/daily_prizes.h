#pragma once

#include <cstdint>

namespace velmoran::server {

class Server;

/// Counts today as signed in for that role, whose sign-in window otherwise opens by itself at its first login of the
/// day.
void signToday(Server& server, int32_t roleId);

}  // namespace velmoran::server
