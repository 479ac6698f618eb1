#pragma once

#include <vector>

#include "protocol/guide.h"
#include "server/server.h"

// The tutorial's guides, from data/guides.json. A role gets each once: at its first login, with the function that it
// introduces, or with its quest.

namespace velmoran::server {

/// The guides to send along with a quest that the caller has just been given.
std::vector<TaskGuideRecord> takeGuidesOfQuest(Call& call, int32_t questId);

/// Leads the player from the hub through the quest window back to the quest's stage, after a fight of it that leaves
/// more to fight: the map keeps no stage across a fight.
void leadBackToQuest(Call& call);

/// Counts every guide as sent to that role.
void skipGuides(Server& server, int32_t roleId);

}  // namespace velmoran::server
