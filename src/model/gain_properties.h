#pragma once

#include "model/gain_report.h"
#include "protocol/gain.h"

namespace velmoran {

/// The part of the gain push that changes one figure of the player, and adds to the report what is to be shown of it.
void applyProperty(const PropertyChange& change, GainReport& report);

}  // namespace velmoran
