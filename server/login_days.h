#pragma once

#include <cstdint>

#include "server/archive.h"

namespace velmoran::server {

struct Call;

/// On how many days the role has played, the one of today included.
struct LoginDays {
    static constexpr auto section = "login_days";
    int32_t count = 0;
    int32_t lastDay = 0;  // of `dayNumber`

    SAVED_FIELDS(count, lastDay)
};

/// Counts today, if it has not been counted yet.
LoginDays& loginDays(Call& call);

/// The hook that runs when a day begins for a role that is logged in, and at its login, for what each day renews.
struct DayBegun {};

}  // namespace velmoran::server
