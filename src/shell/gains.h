#pragma once

#include "core/subscription.h"
#include "model/gain_report.h"

namespace velmoran {

/// Lets a gain rise over the screen, unless what is up shows gains in its own way.
void showGainNotice(const GainNotice& notice);

/// Shows what a gain push brought, and then tells the open screens.
void presentGains(const GainReport& report);

}  // namespace velmoran
