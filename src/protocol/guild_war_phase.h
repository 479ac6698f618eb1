#pragma once

#include <cstdint>
#include <ctime>

namespace velmoran {

enum class GuildWarPhase : int8_t { None = -1, Approaching = 1, Preparing = 2, Fighting = 3 };

/// The war is announced on Friday at noon and fought on Saturday evening, in the second half of four hours.
constexpr GuildWarPhase guildWarPhaseAt(const std::tm& time) {
    constexpr int kFriday = 5;
    constexpr int kSaturday = 6;

    if (time.tm_wday == kFriday && time.tm_hour >= 12) return GuildWarPhase::Approaching;
    if (time.tm_wday != kSaturday || time.tm_hour >= 22) return GuildWarPhase::None;
    if (time.tm_hour < 18) return GuildWarPhase::Approaching;
    return time.tm_min < 30 ? GuildWarPhase::Preparing : GuildWarPhase::Fighting;
}

}  // namespace velmoran
