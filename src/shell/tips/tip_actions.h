#pragma once

#include "shell/tips/tip_subjects.h"

// Which buttons a tip gets, in their order. A scene without a rule for the subject gives none.
namespace velmoran {

std::vector<TipAction> actionsFor(const GameItem& item, const TipContext& context);
std::vector<TipAction> actionsFor(const Fate& fate, const TipContext& context);
std::vector<TipAction> actionsFor(const PlayerCard& other, const TipContext& context);
std::vector<TipAction> actionsFor(const TotalPlayerInfo& convoy, const TipContext& context);

}  // namespace velmoran
