#include "server/social/guilds.h"

namespace velmoran::server {

std::string championName(Server& /*server*/) {
    return {};
}

bool hasWarPrizes(Server& /*server*/, int32_t /*guildId*/) {
    return false;
}

}  // namespace velmoran::server
