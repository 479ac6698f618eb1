#pragma once

#include "core/geometry.h"
#include "core/subscription.h"
#include "model/gain_report.h"

namespace velmoran {

/// Lets a gain rise over the screen, unless what is up shows gains in its own way.
void showGainNotice(const GainNotice& notice);

/// For a window that names its prizes itself: drops the rising texts that their push queued already, and keeps
/// further ones back until the result is dropped.
Subscription quietGains();

/// For a screen that shows something in the middle as a gain comes: further rising texts start at `from` instead,
/// until the result is dropped.
Subscription gainsBeside(Point from);

/// Shows what a gain push brought, and then tells the open screens.
void presentGains(const GainReport& report);

}  // namespace velmoran
