#pragma once

#include "core/subscription.h"
#include "model/gain_report.h"

namespace velmoran {

/// Lets a gain rise over the screen, unless what is up shows gains in its own way.
void showGainNotice(const GainNotice& notice);

/// For a window that names its prizes itself: drops the rising texts that their push queued already, and keeps
/// further ones back until the result is dropped.
Subscription quietGains();

/// Shows what a gain push brought, and then tells the open screens.
void presentGains(const GainReport& report);

}  // namespace velmoran
