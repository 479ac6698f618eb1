#pragma once

#include "ui/widget.h"

namespace velmoran {

/// A place of a ranking in big yellow digits, the first three marked: the first by a turning crown.
void addPlaceMark(QWidget& row, int place, Point at);

}  // namespace velmoran
