#pragma once

#include <cstdint>

namespace velmoran::server {

class Server;

/// Counts today's notice as shown to that role, which otherwise sees it at its first login of the day.
void skipNotice(Server& server, int32_t roleId);

}  // namespace velmoran::server
