#pragma once

#include <cstdint>

namespace velmoran {

/// The ids under which the local server answers; "version/conf" gives the client the same ones.
/// Every other id above 0 is a game server of the server list.
inline constexpr int32_t kAccountCenterId = 1000;
inline constexpr int32_t kServerListId = 1001;

/// Where the client looks for the local server unless it is told otherwise.
inline constexpr uint16_t kDefaultPort = 7460;

}  // namespace velmoran
