#pragma once

#include <cstdint>
#include <ctime>

#include "core/clock.h"

namespace velmoran::server {

/// Days since 1970. It grows at local midnight, when the daily allowances start afresh, or at the local hour given.
inline int32_t dayNumber(const Clock& clock, int startingHour = 0) {
    constexpr int kSecondsPerHour = 60 * 60;
    constexpr int kSecondsPerDay = 24 * kSecondsPerHour;
    const std::time_t now = clock.now();
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int32_t>((now + local.tm_gmtoff - startingHour * kSecondsPerHour) / kSecondsPerDay);
}

}  // namespace velmoran::server
