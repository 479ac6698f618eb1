#pragma once

#include "protocol/quest.h"
#include "server/server.h"

// The quests: a main line through the common stages and a side line through the elite ones.

namespace velmoran::server {

/// The quests that the role has now, the main line's first.
std::vector<TaskRecord> presentQuests(Call& call);

/// Whether the first quest that the quest window shows has been won, so that its button hands it in.
bool isFirstQuestWon(Call& call);

}  // namespace velmoran::server
