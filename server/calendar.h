#pragma once

#include <cstdint>
#include <ctime>

#include "core/clock.h"

namespace velmoran::server {

/// Days since 1970. It grows at local midnight, when the daily allowances start afresh.
inline int32_t dayNumber(const Clock& clock) {
    constexpr int kSecondsPerDay = 24 * 60 * 60;
    const std::time_t now = clock.now();
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int32_t>((now + local.tm_gmtoff) / kSecondsPerDay);
}

}  // namespace velmoran::server
