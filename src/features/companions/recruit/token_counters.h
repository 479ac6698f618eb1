#pragma once

#include <vector>

#include "ui/icon_label.h"

namespace velmoran {

/// The player's jade tokens in a row at the screen's top left, a counter for each colour that has come.
std::vector<Handle<QIconLabel>> addTokenCounters(Node& screen);

/// The present counts, with a flash on those that have changed.
void showTokens(const std::vector<Handle<QIconLabel>>& counters);

/// An amount, flashed when it has changed.
void showAmount(QIconLabel& counter, const std::string& text);

}  // namespace velmoran
