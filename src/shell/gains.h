#pragma once

#include "core/geometry.h"
#include "core/subscription.h"
#include "model/gain_report.h"

namespace velmoran {

/// Lets a gain rise over the screen, unless what is up shows gains in its own way.
void showGainNotice(const GainNotice& notice);

/// For a screen that shows something in the middle as a gain comes: further rising texts start at `from` instead,
/// until the result is dropped.
Subscription gainsBeside(Point from);

/// Shows what a gain push brought, and then tells the open screens.
void presentGains(const GainReport& report);

}  // namespace velmoran
