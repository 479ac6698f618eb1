#pragma once

#include "server/server.h"

// The quests: a main line through the common stages and a side line through the elite ones.

namespace velmoran::server {

/// Whether the first quest that the quest window shows has been won, so that its button hands it in.
bool isFirstQuestWon(Call& call);

}  // namespace velmoran::server
