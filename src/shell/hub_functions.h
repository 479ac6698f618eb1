#pragma once

#include "protocol/game_function.h"

namespace velmoran {

/// Whether the player may use a function of the hub. Some are open from the start, whatever the server lists.
bool isHomeFunctionOpened(FunctionId id);

/// Says how a closed function opens.
void showOpenCondition(FunctionId id);

/// Goes to the stage map, by way of the opening of a chapter that the player has just reached.
void gotoXiajie();

}  // namespace velmoran
