#pragma once

#include <optional>

#include "protocol/message_id.h"

namespace velmoran {

/// The ids under which the local server answers; "version/conf" gives the client the same ones.
/// Every other id above 0 is a game server of the server list.
inline constexpr int32_t kAccountCenterId = 1000;
inline constexpr int32_t kServerListId = 1001;

/// The service that answers a module; none for the modules of the game servers.
constexpr std::optional<int32_t> serviceOf(MainType module) {
    if (module == MAIN_ACCOUNTCENTER || module == MAIN_MODULE) return kAccountCenterId;
    if (module == MAIN_IPD) return kServerListId;
    return std::nullopt;
}

/// Where the client looks for the local server unless it is told otherwise.
inline constexpr uint16_t kDefaultPort = 7460;

}  // namespace velmoran
