#pragma once

#include "server/server.h"

namespace velmoran::server {

/// The caller's place on the board of a tab, from 1; 0 when it is not among the places shown.
int32_t boardPlace(Call& call, int32_t tab);

}  // namespace velmoran::server
