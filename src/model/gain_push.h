#pragma once

#include "model/gain_report.h"
#include "protocol/gain.h"

namespace velmoran {

/// Changes the player as the push says. It shows and emits nothing: the caller presents the report's events and then
/// hands it to `announceGains`.
[[nodiscard]] GainReport apply(const USER_GetItem& push);

/// Emits the report's chat lines, then `bag` and `gains`.
void announceGains(const GainReport& report);

}  // namespace velmoran
