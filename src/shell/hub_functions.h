#pragma once

#include "protocol/game_function.h"
#include "shell/route.h"

namespace velmoran {

class QObject;
class Replies;

/// Whether the player may use a function of the hub. Some are open from the start, whatever the server lists.
bool isHomeFunctionOpened(FunctionId id);

/// Says how a closed function opens.
void showOpenCondition(FunctionId id);

/// Keeps, for as long as `owner` lives, the chapter opening that is due: from the login, then from each stage opened.
void followChapterOpenings(QObject& owner);
/// The fight whose chapter opening is due, 0 for none.
PackedProgress dueChapterOpening();

/// Goes to the stage map, by way of the opening of a chapter that the player has just reached.
void gotoXiajie(route::StageMap map = {});

/// Offers to restore stamina: free while today's free restorations last, then for premium currency, and once both
/// are spent, says what a higher VIP level would allow.
void buyPowerRequest();

/// The server's word on stamina bought and on premium currency that falls short.
void addTradeReplies(Replies& replies);

}  // namespace velmoran
