#pragma once

#include <vector>

#include "protocol/game_function.h"
#include "protocol/guide.h"
#include "server/server.h"

// The tutorial's guides, from data/guides.json. A role gets each once: at its first login, with the function that it
// introduces, with its quest, or after its first use of a function that another guide left it to use alone. Below
// level 12 the way back to the present quest is shown again at each login from the login screen past the first level.

namespace velmoran::server {

/// The guides to send along with a quest that the caller has just been given.
std::vector<TaskGuideRecord> takeGuidesOfQuest(Call& call, int32_t questId);

/// Leads the player from the hub through the quest window back to the quest's stage, after a fight of it that leaves
/// more to fight: the map keeps no stage across a fight.
void leadBackToQuest(Call& call);

/// The caller has used a function for the first time since its guide: the guide that leads on from it, if any, comes
/// a while later with the present quest.
void leadOnFromUse(Call& call, FunctionId function);

/// Counts every guide as sent to that role.
void skipGuides(Server& server, int32_t roleId);

}  // namespace velmoran::server
