#pragma once

#include <list>

#include "server/role/role.h"

namespace velmoran::server {

/// Those who left the team, as they were, for the recruitment hall to call back.
struct FormerCompanions {
    static constexpr auto section = "former_companions";
    std::list<Unit> units;
    SAVED_FIELDS(units)
};

}  // namespace velmoran::server
