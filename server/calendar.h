#pragma once

#include <cstdint>
#include <ctime>

#include "core/clock.h"

namespace velmoran::server {

constexpr int64_t kSecondsPerHour = 60 * 60;
constexpr int64_t kSecondsPerDay = 24 * kSecondsPerHour;

inline std::tm localTime(const Clock& clock) {
    return velmoran::localTime(clock.now());
}

/// Seconds since 1970 as the local wall clock counts them, so that a whole day ends at local midnight.
inline int64_t localSeconds(const Clock& clock) {
    const int64_t now = clock.now();
    return now + velmoran::localTime(now).tm_gmtoff;
}

/// Days since 1970. It grows at local midnight, when the daily allowances start afresh, or at the local hour given.
inline int32_t dayNumber(const Clock& clock, int startingHour = 0) {
    return static_cast<int32_t>((localSeconds(clock) - startingHour * kSecondsPerHour) / kSecondsPerDay);
}

}  // namespace velmoran::server
