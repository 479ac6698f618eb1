#pragma once

#include <map>

#include "protocol/companion.h"
#include "ui/icon_label.h"

namespace velmoran {

/// The counters of the jade tokens, each under its colour.
using TokenCounters = std::map<JadeColor, Handle<QIconLabel>>;

/// The player's jade tokens in a row at the screen's top left, a counter for each colour that has come.
TokenCounters addTokenCounters(Node& screen);

/// The present counts, with a flash on those that have changed.
void showTokens(const TokenCounters& counters);

/// An amount, flashed when it has changed.
void showAmount(QIconLabel& counter, const std::string& text);
void showAmount(QLabel& counter, const std::string& text);

}  // namespace velmoran
