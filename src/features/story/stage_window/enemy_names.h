#pragma once

#include <string>
#include <vector>

#include "ui/label_style.h"
#include "ui/widget.h"

namespace velmoran {

/// Writes a stage's enemies on one line of a window's panel, each 20 after the one before, from `x` on: as many as
/// fit within the panel, however many the server names.
void addEnemyNames(QWidget& panel, const std::vector<std::string>& names, float x, float y, const LabelStyle& style);

}  // namespace velmoran
