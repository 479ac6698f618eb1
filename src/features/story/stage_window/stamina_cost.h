#pragma once

#include "ui/widget.h"

namespace velmoran {

/// Ends a stage window's title line on the right: "需要", a bun and " X 5", the stamina that a fight takes. The mark of
/// an activity that runs on the stage stands just left of it, once: the mark is used up.
void addStaminaCost(QWidget& panel, float line);

}  // namespace velmoran
